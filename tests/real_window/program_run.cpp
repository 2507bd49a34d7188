/*
 * Runs the program under test as a child process inside a private home folder. The constructor
 * creates the config, data and runtime folders there, and Start points HOME and the XDG variables
 * at them, forces the xcb platform, sends sanitizer reports to the report folder and appends the
 * merged output to the log file. The query methods read the live process from /proc by its pid and
 * return nullopt once it is no longer running, and the destructor kills it if it still is.
 */
#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace {

constexpr int StartTimeoutMs = 20000;
constexpr int KillTimeoutMs = 10000;
// Fields 14 and 15 of /proc/<pid>/stat: user and system time.
constexpr int UserTimeField = 14;

// Adds a log_path to the options of one sanitizer, keeping those already set.
QString WithLogPath(const QString& options, const QString& path) {
    // For example, options "detect_leaks=0" and path "/r/sanitizer" give
    // "detect_leaks=0:log_path=/r/sanitizer", while empty options give just
    // "log_path=/r/sanitizer".
    return (options.isEmpty() ? QString() : options + ':') + QStringLiteral("log_path=") + path;
}

} // namespace

ProgramRun::ProgramRun(const QString& executable, const QString& logFile,
                       const QString& reportFolder)
    : executable_(executable), logFile_(logFile), reportFolder_(reportFolder),
      configHome_(home_.path() + QStringLiteral("/config")) {
    for (const char* folder : {"config", "data", "runtime"}) {
        QDir(home_.path()).mkpath(QString::fromLatin1(folder));
    }
    // The XDG base directory rules expect the runtime folder to be accessible by its owner alone
    // (0700).
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

ProgramRun::~ProgramRun() {
    Kill();
}

bool ProgramRun::Start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", configHome_);
    env.insert("XDG_DATA_HOME", home_.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home_.path() + "/runtime");
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Together with QT_QPA_PLATFORM=xcb, this keeps the program on the X display that the probes
    // watch.
    env.remove("WAYLAND_DISPLAY");
    const QString reports = reportFolder_ + QStringLiteral("/sanitizer");
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        env.insert(name, WithLogPath(env.value(name), reports));
    }
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Output is appended, so runs that share one log file keep what earlier runs wrote.
    process_.setStandardOutputFile(logFile_, QIODevice::Append);
    process_.start(executable_, {});
    return process_.waitForStarted(StartTimeoutMs);
}

bool ProgramRun::Running() const {
    return process_.state() != QProcess::NotRunning;
}

bool ProgramRun::WaitForEnd(int timeoutMs) {
    // This is true at once if the process has already ended; otherwise it is true only if the
    // process finishes within timeoutMs.
    return !Running() || process_.waitForFinished(timeoutMs);
}

bool ProgramRun::EndedCleanly() const {
    return !Running() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString ProgramRun::HowItEnded() const {
    if (Running()) {
        return QStringLiteral("still running");
    }
    if (process_.exitStatus() == QProcess::CrashExit) {
        return QStringLiteral("crashed");
    }
    return QStringLiteral("exit code %1").arg(process_.exitCode());
}

void ProgramRun::Kill() {
    if (Running()) {
        process_.kill();
        process_.waitForFinished(KillTimeoutMs);
    }
}

qint64 ProgramRun::Pid() const {
    return process_.processId();
}

std::optional<std::uint64_t> ProgramRun::ProcessorTicks() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid()));
    if (!Running() || !stat.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray line = stat.readAll();
    // The command name, in parentheses, may hold blanks: fields are counted after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const int first = UserTimeField - 3; // fields 1 and 2 precede the list, which starts at 3
    if (fields.size() <= first + 1) {
        return std::nullopt;
    }
    // The sum is in clock ticks, and sysconf(_SC_CLK_TCK) gives the number of ticks per second.
    return fields[first].toULongLong() + fields[first + 1].toULongLong();
}

std::optional<std::uint64_t> ProgramRun::StatusField(const char* name) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid()));
    if (!Running() || !status.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            // A line such as "VmRSS:   51234 kB" yields 51234, which is in kilobytes.
            return line.mid(prefix.size()).trimmed().split(' ').front().toULongLong();
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> ProgramRun::ResidentKiB() const {
    return StatusField("VmRSS");
}

std::optional<std::uint64_t> ProgramRun::PeakResidentKiB() const {
    return StatusField("VmHWM");
}
