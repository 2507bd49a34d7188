/*
 * Drives the X pointer and keyboard by running xdotool once per call and blocking until it ends.
 * Run waits at most 10 s, kills a stalled tool and then returns empty output, which VisibleWindows
 * reads as no windows.
 */
#include "x_input.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int ToolTimeoutMs = 10000;

} // namespace

bool XInput::Available() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

QString XInput::Run(const QStringList& arguments) const {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(ToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

void XInput::MoveTo(QPoint p) const {
    Run({"mousemove", QString::number(p.x()), QString::number(p.y())});
}

void XInput::Press(int button) const {
    Run({"mousedown", QString::number(button)});
}

void XInput::Release(int button) const {
    Run({"mouseup", QString::number(button)});
}

void XInput::Click(QPoint p, int button) const {
    // The move and the click go in one xdotool run rather than two separate processes.
    Run({"mousemove", QString::number(p.x()), QString::number(p.y()), "click",
         QString::number(button)});
}

void XInput::Key(const QString& key) const {
    Run({"key", key});
}

QStringList XInput::VisibleWindows(const QString& pattern) const {
    return Run({"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
}
