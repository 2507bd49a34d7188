#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

// One run of the real program on the display in DISPLAY, with a home and configuration folders
// of its own (so that no user's settings or fonts are touched), its output in a log file, and a
// sanitizer of an instrumented build writing any report into reportFolder instead of the log.
class ProgramRun {
public:
    ProgramRun(const QString& executable, const QString& logFile, const QString& reportFolder);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Start();
    bool Running() const;
    // Waits at most timeoutMs for the program to end; true once it has.
    bool WaitForEnd(int timeoutMs);
    // Ended by itself with exit code 0 (through its own Quit).
    bool EndedCleanly() const;
    QString HowItEnded() const;
    void Kill();
    qint64 Pid() const;

    // Processor time used so far (user and system), in clock ticks; nullopt once it has ended.
    std::optional<std::uint64_t> ProcessorTicks() const;
    // Resident memory now and at its peak, in KiB.
    std::optional<std::uint64_t> ResidentKiB() const;
    std::optional<std::uint64_t> PeakResidentKiB() const;

    const QString& ConfigHome() const { return configHome_; }

private:
    std::optional<std::uint64_t> StatusField(const char* name) const;

    QString executable_;
    QString logFile_;
    QString reportFolder_;
    QTemporaryDir home_;
    QString configHome_;
    QProcess process_;
};
