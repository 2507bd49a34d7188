#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <functional>
#include <optional>

// What the X display in DISPLAY shows, read a pixel at a time (a whole-screen grab would take
// longer than the moments it is to time).
class ScreenProbe {
public:
    static QRgb PixelAt(QPoint screenPoint);
    // The screen shows picture with its top-left corner at origin, at each sample point (in the
    // picture's coordinates), exactly.
    static bool Shows(const QImage& picture, QPoint origin, const QList<QPoint>& samples);
    // Checks condition now and then every few milliseconds, sleeping on the event loop between
    // checks, until it holds: the milliseconds it took, or nullopt after timeoutMs.
    static std::optional<qint64> WaitFor(const std::function<bool()>& condition, int timeoutMs);
    // Sleeps on the event loop.
    static void Pause(int ms);
};
