#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// A virtual X server of its own, with a home and configuration folders of its own, in which the
// real program runs and is driven with xdotool and photographed with ImageMagick's import.
class XSession {
public:
    XSession();
    ~XSession();

    // Empty when every tool is there; otherwise what is missing.
    static QString MissingTools();

    bool StartServer(QSize screen);
    bool StartProgram(const QString& executable);
    bool ProgramRunning() const;
    // Waits at most timeoutMs for the program to end.
    bool WaitForProgramEnd(int timeoutMs);
    // Sends SIGTERM (as a desktop logout does) or SIGKILL to the program.
    void TerminateProgram();
    void KillProgram();

    QImage Screenshot() const;
    void Click(QPoint screenPoint) const;
    void MoveTo(QPoint screenPoint) const;
    // Clicks at screenPoint until the pixel there changes, at most attempts times, waiting
    // timeoutMs after each: a click that came before the program listened is simply given again.
    bool ClickUntilItChanges(QPoint screenPoint, int attempts, int timeoutMs) const;
    // Sends one key, by its X name ("Escape"), to the window that has the focus.
    void Key(const QString& name) const;
    // Presses and releases keys given as xdotool names or chords ("Return", "ctrl+q"), in turn,
    // to the window that holds the keyboard.
    void Keys(const QStringList& keys) const;
    // Ids of the visible windows whose title matches pattern.
    QStringList VisibleWindows(const QString& pattern) const;
    // The sizes of the icon a window offers to window lists (its _NET_WM_ICON), as "16x16".
    QStringList WindowIconSizes(const QString& id) const;
    // Polls condition every 100 ms until it holds or timeoutMs has passed.
    static bool PollUntil(const std::function<bool()>& condition, int timeoutMs);

    QString ConfigHome() const { return home_.path() + "/config"; }
    // What the program is started with: its display, home, configuration and runtime folders, so
    // that a helper started with it (a sound server) is the program's own.
    QProcessEnvironment Environment() const;

private:
    QString Run(const QString& tool, const QStringList& arguments) const;

    QTemporaryDir home_;
    QProcess server_;
    QProcess program_;
    QString display_;
};
