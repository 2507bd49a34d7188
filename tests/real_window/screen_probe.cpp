/*
 * Reads the display one pixel at a time through the primary screen, and waits on a nested event
 * loop. Shows compares sampled pixels of a picture with the screen, forcing alpha opaque on both
 * sides so that only the colour counts. WaitFor polls a condition every 5 ms on a precise timer,
 * and Pause sleeps on a single-shot timer.
 */
#include "screen_probe.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int PollMs = 5;

} // namespace

QRgb ScreenProbe::PixelAt(QPoint p) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage pixel = screen->grabWindow(0, p.x(), p.y(), 1, 1).toImage();
    // A failed grab gives 0, which never equals an opaque colour, so Shows then reports false.
    return pixel.isNull() ? 0 : pixel.pixel(0, 0) | 0xFF000000u;
}

bool ScreenProbe::Shows(const QImage& picture, QPoint origin, const QList<QPoint>& samples) {
    for (QPoint sample : samples) {
        if (!picture.valid(sample) ||
            PixelAt(origin + sample) != (picture.pixel(sample) | 0xFF000000u)) {
            return false;
        }
    }
    return true;
}

std::optional<qint64> ScreenProbe::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(PollMs);
    bool held = condition();
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        held = condition();
        // The timeout is checked only after a failed check, so the condition is always tested once
        // more at the limit.
        if (held || clock.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    if (!held) {
        tick.start();
        loop.exec();
    }
    if (!held) {
        return std::nullopt;
    }
    return clock.elapsed();
}

void ScreenProbe::Pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
