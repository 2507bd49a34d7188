/*
 * Drives the pointer through the top-level window's native handle, so Qt routes the input as for a
 * real pointer; points given in a target widget are turned into window coordinates. WhenShown
 * installs a one-shot filter: on the window's next Show it queues the step, waits for the window
 * to be exposed, then runs it.
 */
#include "window_clicks.h"

#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace WindowClicks {

namespace {

QPoint InWindow(QWidget* target, QPoint local) {
    if (local == QPoint(-1, -1)) {
        // The default point (-1, -1) stands for the target's centre.
        local = target->rect().center();
    }
    return target->mapTo(target->window(), local);
}

} // namespace

void Click(QWidget* target, QPoint local) {
    QWindow* window = target->window()->windowHandle();
    const QPoint at = InWindow(target, local);
    // Moving first lets enter events reach the target before the click.
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

void MoveOnto(QWidget* target, QPoint local) {
    QTest::mouseMove(target->window()->windowHandle(), InWindow(target, local));
}

namespace {

class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* window, std::function<void()> step)
        : QObject(window), step_(std::move(step)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            auto* window = static_cast<QWidget*>(watched);
            // Queued, so the step runs inside the loop that exec starts; step_ is moved out
            // because this watcher is deleted.
            QTimer::singleShot(0, window, [window, step = std::move(step_)] {
                (void)QTest::qWaitForWindowExposed(window);
                step();
            });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> step_;
};

} // namespace

void WhenShown(QWidget* window, std::function<void()> step) {
    new ShowWatcher(window, std::move(step));
}

} // namespace WindowClicks
