#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// The mouse and the keyboard of the X display in DISPLAY, driven with xdotool as a player would.
class XInput {
public:
    static bool Available();

    void MoveTo(QPoint screenPoint) const;
    // button: 1 left, 2 middle, 3 right.
    void Press(int button) const;
    void Release(int button) const;
    void Click(QPoint screenPoint, int button = 1) const;
    // An xdotool key name or chord, e.g. "Escape", "alt+F4".
    void Key(const QString& key) const;
    // Ids of the visible windows whose name matches pattern.
    QStringList VisibleWindows(const QString& pattern) const;

private:
    QString Run(const QStringList& arguments) const;
};
