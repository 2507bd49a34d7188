/*
 * Runs a program for end-to-end tests inside a private Xvfb server, with a temporary home, and
 * drives it through the command-line tools xdotool, import and xprop. The program and every tool
 * run get the same Environment(). That environment's display is set only by StartServer, so
 * StartServer comes before StartProgram and before any input, screenshot or window query. Each
 * tool run is a blocking child process: on timeout it is killed and yields empty output. PollUntil
 * and ClickUntilItChanges repeat a screenshot or window search every 100 ms until it shows a
 * change or a deadline passes.
 */
#include "x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int ToolTimeoutMs = 20000;
constexpr int ServerStartMs = 20000;
constexpr int PollStepMs = 100;

} // namespace

XSession::XSession() {
    // These folders become the XDG config, data and runtime folders of every process started here.
    // The settings file read back by the tests lands under config.
    for (const char* folder : {"config", "data", "runtime"}) {
        QDir(home_.path()).mkpath(folder);
    }
    // The runtime folder is limited to its owner, as the XDG base directory rules expect of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(home_.path() + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

XSession::~XSession() {
    // The program goes first while its display still exists. The server is asked to end, and is
    // killed if it has not ended within the timeout.
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(ToolTimeoutMs);
    }
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(ToolTimeoutMs)) {
            server_.kill();
            server_.waitForFinished(ToolTimeoutMs);
        }
    }
}

QString XSession::MissingTools() {
    QStringList missing;
    for (const char* tool : {"Xvfb", "xdotool", "import", "xprop"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            missing << tool;
        }
    }
    // An empty string means every tool was found. Otherwise the names come comma-separated, e.g.
    // "xdotool, xprop".
    return missing.join(", ");
}

bool XSession::StartServer(QSize screen) {
    // -displayfd picks a free display and writes its number on standard output.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                           "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted(ServerStartMs)) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    // Xvfb writes the display number followed by a newline, possibly in pieces, so output is
    // gathered until a whole line arrives or the time runs out.
    while (!out.contains('\n') && clock.elapsed() < ServerStartMs) {
        server_.waitForReadyRead(PollStepMs);
        out += server_.readAllStandardOutput();
    }
    bool ok = false;
    // Output such as "3\n" trims to 3 and gives ":3". Empty or partial output fails the start.
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        return false;
    }
    display_ = QStringLiteral(":%1").arg(number);
    return true;
}

QProcessEnvironment XSession::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.path() + "/config");
    env.insert("XDG_DATA_HOME", home_.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home_.path() + "/runtime");
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Dropping the Wayland display, together with the xcb platform, keeps Qt on this X server.
    env.remove("WAYLAND_DISPLAY");
    return env;
}

bool XSession::StartProgram(const QString& executable) {
    program_.setProcessEnvironment(Environment());
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(executable, {});
    return program_.waitForStarted(ToolTimeoutMs);
}

bool XSession::ProgramRunning() const {
    return program_.state() != QProcess::NotRunning;
}

bool XSession::WaitForProgramEnd(int timeoutMs) {
    // An already ended program counts as ended at once, without waiting.
    return program_.state() == QProcess::NotRunning || program_.waitForFinished(timeoutMs);
}

void XSession::TerminateProgram() {
    program_.terminate();
}

void XSession::KillProgram() {
    program_.kill();
}

QString XSession::Run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(tool, arguments);
    // A tool that never starts also fails this wait, so it too returns an empty string.
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QImage XSession::Screenshot() const {
    // An uncompressed picture: writing it takes a twentieth of the time a PNG takes.
    const QString file = home_.path() + "/shot.bmp";
    // Removing the old file first means a failed import yields a null image, never the previous
    // screenshot.
    QFile::remove(file);
    Run("import", {"-window", "root", file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

void XSession::MoveTo(QPoint screenPoint) const {
    Run("xdotool",
        {"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

void XSession::Keys(const QStringList& keys) const {
    Run("xdotool", QStringList{"key", "--delay", "60"} + keys);
}

void XSession::Click(QPoint screenPoint) const {
    // The pointer rests a moment before the press, as a hand would, so that enter events and
    // hover pictures come first.
    MoveTo(screenPoint);
    QThread::msleep(PollStepMs);
    Run("xdotool", {"click", "1"});
}

bool XSession::ClickUntilItChanges(QPoint screenPoint, int attempts, int timeoutMs) const {
    const QImage before = Screenshot();
    // A point outside the image reads as 0.
    const QRgb was = before.valid(screenPoint) ? before.pixel(screenPoint) : 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Click(screenPoint);
        const bool changed = PollUntil(
            [&] {
                const QImage now = Screenshot();
                // A point outside the new image never counts as a change.
                return now.valid(screenPoint) && now.pixel(screenPoint) != was;
            },
            timeoutMs);
        if (changed) {
            return true;
        }
    }
    return false;
}

void XSession::Key(const QString& name) const {
    Run("xdotool", {"key", name});
}

QStringList XSession::VisibleWindows(const QString& pattern) const {
    return Run("xdotool", {"search", "--onlyvisible", "--name", pattern})
        .split('\n', Qt::SkipEmptyParts);
}

QStringList XSession::WindowIconSizes(const QString& id) const {
    // xprop draws each picture of the property under a line "Icon (W x H):".
    static const QRegularExpression header(QStringLiteral("Icon \\((\\d+) x (\\d+)\\):"));
    QStringList sizes;
    // xprop reads only the start of a long property unless told how much to read.
    const QString wholeProperty = QString::number(64 << 20);
    auto found =
        header.globalMatch(Run("xprop", {"-len", wholeProperty, "-id", id, "_NET_WM_ICON"}));
    while (found.hasNext()) {
        const QRegularExpressionMatch icon = found.next();
        sizes << icon.captured(1) + 'x' + icon.captured(2);
    }
    return sizes;
}

bool XSession::PollUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The condition is tried at least once, even with a zero timeout. The wait can overrun by
        // one pause plus one check.
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QThread::msleep(PollStepMs);
    }
    return true;
}
