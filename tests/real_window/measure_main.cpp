// Measures the real program on the X display in DISPLAY, as a player meets it: the time from
// launch until the splash shows, until the rules screen shows, and from confirming a rule until
// the table shows; its resident memory during a match; and the share of one processor it takes
// over 10 s while it waits for the player (the click that decides who starts, the player's
// turn) and while it idles between matches.
//
//   marvole_measure PROGRAM [--runs N]
#include "centred_panel.h"
#include "panel_points.h"
#include "program_run.h"
#include "screen_probe.h"
#include "x_input.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int StepTimeoutMs = 60000;
constexpr int CpuWindowMs = 10000;
// Let the program settle into a wait before its processor time is counted.
constexpr int SettleMs = 1500;
constexpr int DrawAttempts = 6;

struct Pictures {
    QImage Splash, Menu;
    std::vector<QImage> Fonds; // one per rule
};

struct LaunchTimes {
    qint64 Splash = -1, Rules = -1, Table = -1;
    qint64 ReleaseSent = -1; // the time xdotool took to send the release
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "measure: %s\n", what);
    std::exit(1);
}

QList<QPoint> WithCentre(QList<QPoint> points) {
    points << QPoint(400, 300);
    return points;
}

// The processor time the program took over a window, and its share of one processor in
// percent. The kernel counts in clock ticks (10 ms), so over 10 s a share below 0.1 % reads 0.
struct ProcessorUse {
    std::uint64_t Ticks = 0;
    double Percent = 0;
};

ProcessorUse ProcessorShare(const ProgramRun& run, int windowMs) {
    const auto before = run.ProcessorTicks();
    QElapsedTimer clock;
    clock.start();
    ScreenProbe::Pause(windowMs);
    const auto after = run.ProcessorTicks();
    if (!before || !after) {
        Fail("the program ended while it was measured");
    }
    const double seconds = clock.elapsed() / 1000.0;
    const std::uint64_t ticks = *after - *before;
    return {ticks, 100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / seconds};
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: marvole_measure PROGRAM [--runs N]\n");
        return 2;
    }
    const QString program = QFileInfo(args[1]).absoluteFilePath();
    const int runs = args.size() >= 4 && args[2] == "--runs" ? std::max(1, args[3].toInt()) : 1;
    const QString exeDir = QFileInfo(program).absolutePath() + '/';
    Pictures pictures{QImage(exeDir + "graphs/splash/splash.bmp"),
                      QImage(exeDir + "graphs/splash/marvole menu.bmp"),
                      {}};
    for (int rule = 0; rule < 4; ++rule) {
        pictures.Fonds.push_back(QImage(exeDir + QString("graphs/jeu/model%1/fond.bmp").arg(rule)));
    }
    if (pictures.Splash.isNull() || pictures.Menu.isNull() || pictures.Fonds[0].isNull()) {
        Fail("the asset tree is not beside the program");
    }
    if (!XInput::Available()) {
        Fail("xdotool is missing");
    }
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QPoint panel = CentredPanelOrigin(screen);
    const QPoint splashAt((screen.width() - pictures.Splash.width()) / 2,
                          (screen.height() - pictures.Splash.height()) / 2);
    const XInput input;
    QTemporaryDir logs;

    auto tableShown = [&] {
        return std::any_of(pictures.Fonds.begin(), pictures.Fonds.end(), [&](const QImage& fond) {
            return ScreenProbe::Shows(fond, panel, PanelPoints::FreeCorners);
        });
    };

    std::vector<LaunchTimes> launches;
    for (int r = 0; r < runs; ++r) {
        ProgramRun run(program, logs.filePath("program.log"), logs.path());
        QElapsedTimer clock;
        clock.start();
        if (!run.Start()) {
            Fail("the program does not start");
        }
        LaunchTimes t;
        const auto splash = ScreenProbe::WaitFor(
            [&] {
                return ScreenProbe::Shows(pictures.Splash, splashAt,
                                          WithCentre(PanelPoints::FreeCorners));
            },
            StepTimeoutMs);
        t.Splash = splash ? clock.elapsed() : -1;
        if (!ScreenProbe::WaitFor(
                [&] { return ScreenProbe::Shows(pictures.Menu, panel, PanelPoints::FreeCorners); },
                StepTimeoutMs)) {
            Fail("the rules screen does not show");
        }
        t.Rules = clock.elapsed();
        // Timed from the release of the button, which confirms; the release is sent within the
        // few milliseconds xdotool takes to start.
        input.MoveTo(panel + PanelPoints::RulesPlay);
        input.Press(1);
        QElapsedTimer confirm;
        confirm.start();
        input.Release(1);
        const qint64 released = confirm.elapsed();
        if (!ScreenProbe::WaitFor(tableShown, StepTimeoutMs)) {
            Fail("the table does not show after confirming the rule");
        }
        t.Table = confirm.elapsed();
        t.ReleaseSent = released;
        launches.push_back(t);
        std::printf("run %d: launch to splash %lld ms, to rules screen %lld ms; confirm to table "
                    "%lld ms (xdotool took %lld ms to release)\n",
                    r + 1, static_cast<long long>(t.Splash), static_cast<long long>(t.Rules),
                    static_cast<long long>(t.Table), static_cast<long long>(t.ReleaseSent));
        std::fflush(stdout);

        if (r + 1 < runs) {
            input.Click(panel + PanelPoints::QuitButton);
            run.WaitForEnd(StepTimeoutMs);
            continue;
        }

        // The last run goes on to a match.
        const auto startupTicks = run.ProcessorTicks().value_or(0);
        std::printf("processor time from launch to the table: %llu ms\n",
                    static_cast<unsigned long long>(startupTicks * 1000 / sysconf(_SC_CLK_TCK)));
        ScreenProbe::Pause(SettleMs);
        const ProcessorUse idleFirst = ProcessorShare(run, CpuWindowMs);

        input.Click(panel + PanelPoints::PlayButton);
        ScreenProbe::Pause(SettleMs);
        const ProcessorUse startClick = ProcessorShare(run, CpuWindowMs);

        // A stock tile decides who starts; a tie asks again. The player's turn has come once
        // his hand is dealt (the table's background no longer shows at his first slot).
        const QPoint firstSlot = panel + PanelPoints::HandSlot(1);
        auto dealt = [&] {
            for (const QImage& fond : pictures.Fonds) {
                if (ScreenProbe::PixelAt(firstSlot) ==
                    (fond.pixel(PanelPoints::HandSlot(1)) | 0xFF000000u)) {
                    return false;
                }
            }
            return true;
        };
        bool turn = false;
        for (int attempt = 0; attempt < DrawAttempts && !turn; ++attempt) {
            input.Click(panel + PanelPoints::StockCell(attempt % 7, attempt % 4));
            turn = ScreenProbe::WaitFor(dealt, StepTimeoutMs / 4).has_value();
        }
        if (!turn) {
            Fail("the player's hand is never dealt");
        }
        ScreenProbe::Pause(SettleMs);
        const ProcessorUse playerTurn = ProcessorShare(run, CpuWindowMs);
        const auto resident = run.ResidentKiB();
        const auto peak = run.PeakResidentKiB();

        input.Click(panel + PanelPoints::AbortButton);
        ScreenProbe::Pause(SettleMs);
        const ProcessorUse idleBetween = ProcessorShare(run, CpuWindowMs);

        input.Click(panel + PanelPoints::QuitButton);
        if (!run.WaitForEnd(StepTimeoutMs)) {
            Fail("the Quit button does not end the program");
        }

        std::printf("resident memory in the player's turn: %.1f MiB (peak %.1f MiB)\n",
                    resident.value_or(0) / 1024.0, peak.value_or(0) / 1024.0);
        std::printf("processor share over %d s (ticks of 10 ms): table before the first match "
                    "%.2f %% (%llu), start-of-round click %.2f %% (%llu), player's turn %.2f %% "
                    "(%llu), idle between matches %.2f %% (%llu)\n",
                    CpuWindowMs / 1000, idleFirst.Percent,
                    static_cast<unsigned long long>(idleFirst.Ticks), startClick.Percent,
                    static_cast<unsigned long long>(startClick.Ticks), playerTurn.Percent,
                    static_cast<unsigned long long>(playerTurn.Ticks), idleBetween.Percent,
                    static_cast<unsigned long long>(idleBetween.Ticks));
    }
    if (runs > 1) {
        auto median = [&](qint64 LaunchTimes::*field) {
            std::vector<qint64> values;
            for (const LaunchTimes& t : launches) {
                values.push_back(t.*field);
            }
            std::sort(values.begin(), values.end());
            return static_cast<long long>(values[values.size() / 2]);
        };
        std::printf("median of %d runs: launch to splash %lld ms, to rules screen %lld ms; "
                    "confirm to table %lld ms\n",
                    runs, median(&LaunchTimes::Splash), median(&LaunchTimes::Rules),
                    median(&LaunchTimes::Table));
    }
    return 0;
}
