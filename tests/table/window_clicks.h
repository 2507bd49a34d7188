#pragma once

#include <QPoint>
#include <functional>

class QWidget;

// Mouse input sent to the top-level window, as a player's would be: it reaches only what a
// modal window lets through, and crossing widgets raises their enter and leave events.
namespace WindowClicks {

// Left click at a point of target (its centre by default).
void Click(QWidget* target, QPoint local = {-1, -1});
// Moves the pointer onto a point of target (its centre by default).
void MoveOnto(QWidget* target, QPoint local = {-1, -1});
// Runs step once, from inside the event loop that runs after window is next shown (the modal
// loop of exec()).
void WhenShown(QWidget* window, std::function<void()> step);

} // namespace WindowClicks
