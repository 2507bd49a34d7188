#pragma once

#include <QObject>
#include <QTimer>

// Pauses the caller for a number of milliseconds while window events keep being handled; the
// processor sleeps until an event or the tick comes. Handlers run nested inside a wait; a wait
// started on the same sleeper from such a handler takes over its timer, so the next tick ends the
// inner wait and then the outer one. A wait ends at the first tick after its interval (never
// early), or at once when waits are aborted.
class TSleeper : public QObject {
    Q_OBJECT
public:
    explicit TSleeper(QObject* parent = nullptr);

    // Waits for Interval(); an interval of 0 returns at once (a zero timer would never end it).
    void Wait();
    // Sets the interval to ms (kept for later waits), then waits.
    void WaitFor(int ms);

    int Interval() const { return timer_.interval(); }
    // Negative values are taken as 0.
    void SetInterval(int ms);

    // Ends every running wait of every sleeper at once, and makes later waits return at once
    // until ResumeWaits(). Called when the main window closes during a match, so that the match
    // unwinds without pausing.
    static void AbortAllWaits();
    static void ResumeWaits();
    static bool WaitsAborted();

private:
    QTimer timer_;
    bool fired_ = false;
};
