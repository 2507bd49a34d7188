/*
 * Builds a frameless splash window of the table panel's size, with the splash picture centred in
 * it, and places the window in the middle of the primary screen. ShowFor shows the window and then
 * waits through TSleeper for the given time.
 */
#include "logo.h"

#include "layout.h"
#include "optional_picture.h"
#include "sleeper.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TLogo::TLogo(const QString& exeDir, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFixedSize(Layout::SplashSize);
    Image1 = new QLabel(this);
    Image1->setGeometry(rect());
    Image1->setAlignment(Qt::AlignCenter);
    const QString file = exeDir + QStringLiteral("graphs/splash/splash.bmp");
    Image1->setPixmap(LoadOptionalPicture(file));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TLogo::ShowFor(int milliseconds) {
    show();
    raise();
    // repaint paints at once rather than queueing the paint, so the picture is drawn before the
    // wait begins.
    repaint();
    TSleeper sleeper;
    sleeper.WaitFor(milliseconds);
}
