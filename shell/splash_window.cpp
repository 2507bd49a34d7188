/*
 * Shows a centred splash picture while the rest of start-up runs from inside its waiting period.
 * The constructor reads the picture and places the window. ShowFor stores the start-up work, shows
 * the window and waits; meanwhile the first paintEvent queues RunBehind, so that the work starts
 * once the picture is on screen. RunBehind runs the work at most once, whether the first painting
 * or the end of the wait reaches it first.
 */
#include "splash_window.h"

#include "layout.h"
#include "optional_picture.h"
#include "sleeper.h"
#include "start_trace.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TLogo::TLogo(const QString& exeDir, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFixedSize(Layout::SplashSize);
    // Every pixel is painted below: Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const PictureFile file = ReadPictureFile(exeDir + QStringLiteral("graphs/splash/splash.bmp"));
    image1_ = file.image;
    StartTrace::Mark("splash picture read");
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The window is centred on the primary screen's area; with no screen it keeps its default
        // place.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TLogo::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The window colour is painted first, so a missing picture, or one smaller than the window,
    // leaves a plain background around it.
    painter.fillRect(rect(), palette().window());
    if (!image1_.isNull()) {
        QRect place = image1_.rect();
        place.moveCenter(rect().center());
        painter.drawImage(place.topLeft(), image1_);
    }
    if (!painted_) {
        painted_ = true;
        StartTrace::Mark("splash painted");
        // Queued: the painting reaches the screen when this event ends, before the timer fires.
        QTimer::singleShot(0, this, &TLogo::RunBehind);
    }
}

void TLogo::RunBehind() {
    if (!behind_) {
        return;
    }
    // The work is moved out and cleared before it runs, so a later call from the end of the wait
    // or from a painting finds nothing left to call.
    const std::function<void()> behind = std::move(behind_);
    behind_ = nullptr;
    behind();
}

void TLogo::ShowFor(int milliseconds, const std::function<void()>& behind) {
    behind_ = behind;
    show();
    raise();
    StartTrace::Mark("splash mapped");
    TSleeper sleeper;
    sleeper.WaitFor(milliseconds);
    RunBehind();
}
