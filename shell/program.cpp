#include "program.h"

#include "busy_cursor.h"
#include "click_through_hints.h"
#include "command_line.h"
#include "data_folder.h"
#include "layout.h"
#include "main_window.h"
#include "program_icon.h"
#include "splash_window.h"
#include "start_trace.h"
#include "system_sound_output.h"
#include "termination_signals.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

int RunMarvole(int argc, char** argv) {
    // Before QApplication, which needs a display: --version and --help answer without one.
    const CommandLine line = CommandLine::Parse(argc, argv);
    switch (line.What) {
    case CommandLine::Action::PrintVersion:
        std::fputs(CommandLine::VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::PrintHelp:
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fputs(line.RefusalText().c_str(), stderr);
        return CommandLine::UsageExitCode;
    case CommandLine::Action::Play:
        break;
    }

    StartTrace::Mark("main");
    QApplication app(argc, argv);
    StartTrace::Mark("application made: platform plugin, display connection");
    // The program ends when its main window says so, also while a match unwinds in nested loops.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Marvole"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kova.marvole"));
    ClickThroughHints::Install();
    // What every window calls ExeDir: the folder of the asset tree, beside the executable or
    // installed under share/.
    const QString exeDir =
        DataFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/');

    auto logo = std::make_unique<TLogo>(exeDir);
    // The player sees the splash first: the windows (with the settings, the fonts, the tile set
    // and every other picture) are made behind it, within its interval. So is the hourglass,
    // which shows only over the program's own windows anyway: loading its theme's animated
    // picture (4 MB in Adwaita) would hold the splash back.
    std::unique_ptr<TForm1> form;
    logo->ShowFor(Layout::SplashMilliseconds, [&] {
        SetApplicationBusy(true);
        StartTrace::Mark("hourglass set");
        QApplication::setWindowIcon(ProgramIcon(exeDir));
        form = std::make_unique<TForm1>(exeDir, SystemSoundOutput::Instance());
        StartTrace::Mark("windows made");
    });
    QObject::connect(form.get(), &TForm1::ProgramEnds, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A logout or a closed terminal ends the program as its own Quit does, keeping the settings.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::Received, form.get(), &QWidget::close);
    if (line.StartRule) {
        form->OpenOnRule(*line.StartRule);
    }
    logo.reset();
    SetApplicationBusy(false);

    // Its geometry is already the screen's; the full-screen state lets a window manager keep its
    // panels from covering the table.
    form->showFullScreen();
    StartTrace::Mark("main window shown");
    const int exitCode = app.exec();
    // The sound thread and its connection end here, while the application still exists, and
    // within a bound whatever the sound server does.
    SystemSoundOutput::Instance().Shutdown();
    return exitCode;
}
