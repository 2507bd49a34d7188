#include "program.h"

#include "busy_cursor.h"
#include "click_through_hints.h"
#include "layout.h"
#include "logo.h"
#include "main_window.h"
#include "system_sound_output.h"

#include <QApplication>
#include <QDir>
#include <memory>

int RunMarvole(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends when its main window says so, also while a match unwinds in nested loops.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Marvole"));
    QApplication::setApplicationDisplayName(QStringLiteral("Marvole"));
    QGuiApplication::setDesktopFileName(QStringLiteral("marvole"));
    ClickThroughHints::Install();

    SetApplicationBusy(true);
    const QString exeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/';
    auto logo = std::make_unique<TLogo>(exeDir);
    logo->ShowFor(Layout::SplashMilliseconds);

    TForm1 form(exeDir, SystemSoundOutput::Instance());
    QObject::connect(&form, &TForm1::ProgramEnds, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    logo.reset();
    SetApplicationBusy(false);

    // Its geometry is already the screen's; the full-screen state lets a window manager keep its
    // panels from covering the table.
    form.showFullScreen();
    const int exitCode = app.exec();
    // The sound thread and its connection end here, while the application still exists, and
    // within a bound whatever the sound server does.
    SystemSoundOutput::Instance().Shutdown();
    return exitCode;
}
