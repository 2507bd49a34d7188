#include "click_through_hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

void LetTheMouseThrough(QWidget* hint) {
    QWindow* window = hint->windowHandle();
    if (!window) {
        return;
    }
    // Set before the hint is mapped, the flag does not take under X11, and Qt passes it on to the
    // window system only when it changes: so it is set afresh now that the hint is on screen.
    const Qt::WindowFlags flags = window->flags() & ~Qt::WindowTransparentForInput;
    window->setFlags(flags);
    window->setFlags(flags | Qt::WindowTransparentForInput);
    hint->overrideWindowFlags(hint->windowFlags() | Qt::WindowTransparentForInput);
}

} // namespace

void ClickThroughHints::Install() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<ClickThroughHints*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    app->installEventFilter(new ClickThroughHints(app));
}

bool ClickThroughHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* hint = static_cast<QWidget*>(watched);
    // Told before the window is mapped; the mouse is let through right after.
    if (hint->windowType() == Qt::ToolTip) {
        QTimer::singleShot(0, hint, [hint] { LetTheMouseThrough(hint); });
    }
    return false;
}
