#include "keyboard_use.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

KeyboardUse& KeyboardUse::Instance() {
    static KeyboardUse* instance = new KeyboardUse;
    return *instance;
}

KeyboardUse::KeyboardUse() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardUse::Set(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    // The focused control paints or drops its ring at once.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->update();
    }
    emit Changed(active_);
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: only the kinds that matter are looked at. A key
    // that a shortcut takes comes only as a shortcut override.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && watched->isWidgetType()) {
        Set(true);
    } else if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
        Set(false);
    }
    return false;
}
