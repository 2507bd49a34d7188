#pragma once

#include <QObject>

// Whether the player is using the keyboard: from a key press until the next mouse press
// anywhere in the program. Focus rings show only meanwhile, so that a player who uses the mouse
// sees every screen as it always was.
class KeyboardUse : public QObject {
    Q_OBJECT
public:
    // The one watcher of the application's input, created at first use.
    static KeyboardUse& Instance();
    static bool Active() { return Instance().active_; }
    // Sets the state as a key press or a mouse press would.
    void Set(bool active);

signals:
    void Changed(bool active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardUse();
    bool active_ = false;
};
