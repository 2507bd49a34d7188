#include "program.h"

#include "busy_cursor.h"
#include "click_through_hints.h"
#include "layout.h"
#include "logo.h"
#include "main_window.h"
#include "start_trace.h"
#include "system_sound_output.h"
#include "termination_signals.h"

#include <QApplication>
#include <QDir>
#include <memory>

int RunMarvole(int argc, char** argv) {
    StartTrace::Mark("main");
    QApplication app(argc, argv);
    StartTrace::Mark("application made: platform plugin, display connection");
    // The program ends when its main window says so, also while a match unwinds in nested loops.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Marvole"));
    QGuiApplication::setDesktopFileName(QStringLiteral("marvole"));
    ClickThroughHints::Install();

    const QString exeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/';
    auto logo = std::make_unique<TLogo>(exeDir);
    // The player sees the splash first: the windows (with the settings, the fonts, the tile set
    // and every other picture) are made behind it, within its interval. So is the hourglass,
    // which shows only over the program's own windows anyway: loading its theme's animated
    // picture (4 MB in Adwaita) would hold the splash back.
    std::unique_ptr<TForm1> form;
    logo->ShowFor(Layout::SplashMilliseconds, [&] {
        SetApplicationBusy(true);
        StartTrace::Mark("hourglass set");
        form = std::make_unique<TForm1>(exeDir, SystemSoundOutput::Instance());
        StartTrace::Mark("windows made");
    });
    QObject::connect(form.get(), &TForm1::ProgramEnds, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A logout or a closed terminal ends the program as its own Quit does, keeping the settings.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::Received, form.get(), &QWidget::close);
    logo.reset();
    SetApplicationBusy(false);

    // Its geometry is already the screen's; the full-screen state lets a window manager keep its
    // panels from covering the table.
    form->showFullScreen();
    StartTrace::Mark("main window shown");
    return app.exec();
}
