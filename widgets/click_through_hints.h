#pragma once

#include <QObject>

// Hints (tool tips) let the mouse through to what lies beneath them. A hint appears just below
// the pointer that rests on its control, over the control itself; without this, the next click
// there would land on the hint, close it and do nothing else.
class ClickThroughHints : public QObject {
    Q_OBJECT
public:
    // From now on every hint window of the application lets the mouse through. Installing twice
    // does nothing more; needs the application object.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
