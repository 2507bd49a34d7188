#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP (a desktop logout, a closed terminal) into the Received signal,
// emitted from the event loop, so that the program can close normally and keep the player's
// settings. One instance at a time; the signals' previous handling comes back when it is
// destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier* notifier_ = nullptr;
};
