/*
 * Sets or clears the application-wide wait cursor while keeping at most one override on Qt's
 * cursor stack: setting it replaces the top override, and clearing it pops every override.
 */
#include "busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

void SetApplicationBusy(bool busy) {
    if (busy) {
        if (QGuiApplication::overrideCursor()) {
            QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        return;
    }
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
    }
}
