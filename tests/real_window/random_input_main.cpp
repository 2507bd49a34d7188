// Plays the real program on the X display in DISPLAY with random input for a bounded time:
// clicks with either button on the rules screen, the table, its buttons and dialogs and anywhere
// else, drags of tiles to random points, key presses, hovers and pauses. The program must
// still be running at the end, or have ended only through its own Quit (exit code 0: it is then
// started again and played on), and no sanitizer of an instrumented build may have reported
// anything. At the end it is quit through its own buttons, so that the leak check runs too.
//
//   marvole_random_input PROGRAM SECONDS SEED REPORT_FOLDER
// Prints a summary; REPORT_FOLDER keeps the program's output, the actions made and any
// sanitizer report. Exit code 0 when all held.
#include "centred_panel.h"
#include "panel_points.h"
#include "program_run.h"
#include "screen_probe.h"
#include "x_input.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

// The longest wait for the rules screen after each start of the program: 90 s.
constexpr int ScreenTimeoutMs = 90000;
// QuitThroughTheProgram waits a third of this (5 s) up to twice per attempt; main waits all of it
// when the program was found already ended.
constexpr int QuitTimeoutMs = 15000;
// The rest after each action is 20 + Roll(130), so 20 to 149 ms; drags also pause ShortRestMs
// between moves.
constexpr int ShortRestMs = 20, LongRestMs = 150;
// A wait action lasts 500 + Roll(2500), so 500 to 2999 ms.
constexpr int WaitLeastMs = 500, WaitMostMs = 3000;
// Compared with Roll(1000), so about 8 in every 1000 calls to Aim return a Quit point.
constexpr int QuitPerMille = 8; // how often a click aims at a Quit picture

// One name is drawn uniformly for each key action and passed unchanged to xdotool key.
const char* const Keys[] = {"Escape", "Return", "space",  "Tab",    "shift+Tab", "Left",
                            "Right",  "Up",     "Down",   "a",      "q",         "F1",
                            "alt+F4", "ctrl+w", "ctrl+q", "Delete", "BackSpace", "KP_Enter"};

// Every choice comes from one mt19937 seeded from the command line. Act never reads the screen, so
// a given seed always yields the same sequence of actions in actions.log.
class Player {
public:
    Player(std::uint32_t seed, QPoint panel, QSize screen, QTextStream& log)
        : Chance(seed), Panel(panel), Screen(screen), Log(log) {}

    // The roll splits the actions: 0–34 click an aimed point (85% left button), 35–54 click
    // anywhere on the screen (80% left), 55–74 drag, 75–84 key, 85–94 hover, 95–99 wait.
    void Act() {
        const int roll = Roll(100);
        if (roll < 35) {
            ClickAt(Aim(), Roll(100) < 85 ? 1 : 3);
        } else if (roll < 55) {
            ClickAt(QPoint(Roll(Screen.width()), Roll(Screen.height())), Roll(100) < 80 ? 1 : 3);
        } else if (roll < 75) {
            Drag();
        } else if (roll < 85) {
            const char* key = Keys[Roll(std::size(Keys))];
            Note(QStringLiteral("key %1").arg(key));
            Input.Key(key);
        } else if (roll < 95) {
            const QPoint p = Aim();
            Note(QStringLiteral("hover %1,%2").arg(p.x()).arg(p.y()));
            Input.MoveTo(p);
        } else {
            const int ms = WaitLeastMs + Roll(WaitMostMs - WaitLeastMs);
            Note(QStringLiteral("wait %1 ms").arg(ms));
            ScreenProbe::Pause(ms);
        }
        // This rest follows every action, a wait included.
        ScreenProbe::Pause(ShortRestMs + Roll(LongRestMs - ShortRestMs));
    }

    // Counts the calls to Note, one per action; main prints it in the summary.
    int Actions = 0;

private:
    // Gives 0 to n-1 from the generator's output by modulo; n must not be 0.
    int Roll(std::size_t n) { return static_cast<int>(Chance() % n); }

    // Each line is numbered and flushed, and the line is written before the input is sent, so the
    // last line names the action in progress if the program fails.
    void Note(const QString& action) {
        ++Actions;
        Log << Actions << ' ' << action << '\n';
        Log.flush();
    }

    // A point worth aiming at, on the screen.
    QPoint Aim() {
        using namespace PanelPoints;
        // Quit points are tried before the others, with an even chance between QuitButton and
        // RulesQuit.
        if (Roll(1000) < QuitPerMille) {
            return Panel + (Roll(2) ? QuitButton : RulesQuit);
        }
        const QPoint spots[] = {RulePictures[0], RulePictures[1], RulePictures[2], RulePictures[3],
                                RulesPlay,       RulesText,       PlayButton,      PassButton,
                                AbortButton,     OptionsButton,   RulesButton,     MessageOk};
        // Four equal kinds of spot: a named point, a stock cell with arguments 0–6 and 0–3, a hand
        // slot 1–7, or any point of ChainArea.
        switch (Roll(4)) {
        case 0:
            return Panel + spots[Roll(std::size(spots))];
        case 1:
            return Panel + StockCell(Roll(7), Roll(4));
        case 2:
            return Panel + HandSlot(1 + Roll(7));
        default:
            // Roll(width) gives 0 to width-1, so the point stays inside ChainArea.
            return Panel + ChainArea.topLeft() +
                   QPoint(Roll(ChainArea.width()), Roll(ChainArea.height()));
        }
    }

    void ClickAt(QPoint p, int button) {
        Note(QStringLiteral("click %1 at %2,%3").arg(button).arg(p.x()).arg(p.y()));
        Input.Click(p, button);
    }

    // Starts at a hand slot 60% of the time, otherwise at an aimed point. The button is held
    // through 1–4 moves, each to an aimed or random point, and released wherever the last move
    // ended.
    void Drag() {
        const QPoint from = Roll(100) < 60 ? Panel + PanelPoints::HandSlot(1 + Roll(7)) : Aim();
        const int button = Roll(100) < 75 ? 1 : 3;
        const int moves = 1 + Roll(4);
        Note(QStringLiteral("drag %1 from %2,%3 in %4 moves")
                 .arg(button)
                 .arg(from.x())
                 .arg(from.y())
                 .arg(moves));
        Input.MoveTo(from);
        Input.Press(button);
        for (int i = 0; i < moves; ++i) {
            const QPoint to = Roll(2) ? Aim() : QPoint(Roll(Screen.width()), Roll(Screen.height()));
            Input.MoveTo(to);
            ScreenProbe::Pause(ShortRestMs);
        }
        Input.Release(button);
    }

    std::mt19937 Chance;
    QPoint Panel;
    QSize Screen;
    QTextStream& Log;
    XInput Input;
};

// Files whose names start with "sanitizer" in the report folder. program.log and actions.log, kept
// in the same folder, do not match the pattern.
QStringList SanitizerReports(const QString& folder) {
    QStringList reports;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({QStringLiteral("sanitizer*")}, QDir::Files)) {
        reports << file.absoluteFilePath();
    }
    return reports;
}

// True once the menu picture shows at the panel's origin on every FreeCorners sample; false after
// 90 s.
bool WaitForRulesScreen(const QImage& menu, QPoint panel) {
    return ScreenProbe::WaitFor(
               [&] { return ScreenProbe::Shows(menu, panel, PanelPoints::FreeCorners); },
               ScreenTimeoutMs)
        .has_value();
}

// Ends the program through what it offers: closes what is open, then its Quit pictures.
bool QuitThroughTheProgram(ProgramRun& run, QPoint panel) {
    // Up to three attempts, each pressing Escape, clicking MessageOk and then QuitButton, and
    // waiting 5 s. If the program is still running, it clicks RulesQuit and waits 5 s more, so the
    // whole quit takes at most 30 s.
    const XInput input;
    for (int attempt = 0; attempt < 3 && run.Running(); ++attempt) {
        input.Key(QStringLiteral("Escape"));
        input.Click(panel + PanelPoints::MessageOk);
        input.Click(panel + PanelPoints::QuitButton);
        if (run.WaitForEnd(QuitTimeoutMs / 3)) {
            break;
        }
        input.Click(panel + PanelPoints::RulesQuit);
        run.WaitForEnd(QuitTimeoutMs / 3);
    }
    return !run.Running();
}

} // namespace

// Exit codes: 2 for bad arguments or a missing asset tree or xdotool, 1 for any fault, 0 when
// every check held.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: marvole_random_input PROGRAM SECONDS SEED REPORT_FOLDER\n");
        return 2;
    }
    const QString program = QFileInfo(args[1]).absoluteFilePath();
    // Text that is not a number gives 0 seconds. The loop then never runs, no program is started,
    // and the check after the loop fails with "?".
    const int seconds = args[2].toInt();
    // Non-numeric text gives 0, and the value is cut to 32 bits for the generator.
    const auto seed = static_cast<std::uint32_t>(args[3].toULong());
    const QString reports = QFileInfo(args[4]).absoluteFilePath();
    QDir().mkpath(reports);
    // A null image here also means the asset tree is not beside the program.
    const QImage menu(QFileInfo(program).absolutePath() + "/graphs/splash/marvole menu.bmp");
    if (menu.isNull() || !XInput::Available()) {
        std::fprintf(stderr, "random input: needs the asset tree beside the program and xdotool\n");
        return 2;
    }
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QPoint panel = CentredPanelOrigin(screen);
    // Where the actions landed: the rules screen, the table (its background shows), or
    // elsewhere (a dialog over the table, the rule text, the options).
    std::vector<QImage> fonds;
    for (int rule = 0; rule < 4; ++rule) {
        fonds.emplace_back(QFileInfo(program).absolutePath() +
                           QStringLiteral("/graphs/jeu/model%1/fond.bmp").arg(rule));
    }
    int onRules = 0, onTable = 0, elsewhere = 0;
    // Classifies the screen just before each action. The rules screen is tested first, so a screen
    // matching both pictures counts as the rules screen.
    auto tally = [&] {
        if (ScreenProbe::Shows(menu, panel, PanelPoints::FreeCorners)) {
            ++onRules;
        } else if (std::any_of(fonds.begin(), fonds.end(), [&](const QImage& fond) {
                       return ScreenProbe::Shows(fond, panel, PanelPoints::FreeCorners);
                   })) {
            ++onTable;
        } else {
            ++elsewhere;
        }
    };
    QFile actions(reports + "/actions.log");
    actions.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream log(&actions);
    Player player(seed, panel, screen, log);

    QElapsedTimer clock;
    clock.start();
    int runs = 0, quits = 0;
    QString fault;
    std::unique_ptr<ProgramRun> run;
    // Time is checked only between actions, so the last action can run past the limit by up to
    // about 3 s.
    while (fault.isEmpty() && clock.elapsed() < seconds * 1000LL) {
        // On the first pass no run exists. After that, a program that ended with exit code 0
        // counts as a quit and is started again; any other end is a fault.
        if (!run || !run->Running()) {
            if (run) {
                if (!run->EndedCleanly()) {
                    fault = "the program ended by itself: " + run->HowItEnded();
                    break;
                }
                ++quits;
                log << "-- the program ended through its own Quit; started again\n";
            }
            // Each new run writes to the same program.log and report folder. Reaching the rules
            // screen is required before any action is made.
            run = std::make_unique<ProgramRun>(program, reports + "/program.log", reports);
            ++runs;
            if (!run->Start() || !WaitForRulesScreen(menu, panel)) {
                fault = "the program does not reach its rules screen";
                break;
            }
        }
        tally();
        player.Act();
        // Checked after every action, so play stops at the first action after which a report
        // appears.
        if (!SanitizerReports(reports).isEmpty()) {
            fault = "a sanitizer reported";
        }
    }
    // The program may have ended during the last action, for example through an aimed Quit click.
    const bool runningAtEnd = run && run->Running();
    if (fault.isEmpty() && !runningAtEnd) {
        // An ended program returns from WaitForEnd at once; only exit code 0 counts as one more
        // quit.
        if (run && run->WaitForEnd(QuitTimeoutMs) && run->EndedCleanly()) {
            ++quits;
        } else {
            fault = "the program ended by itself: " + (run ? run->HowItEnded() : QString("?"));
        }
    }
    if (fault.isEmpty() && runningAtEnd && !QuitThroughTheProgram(*run, panel)) {
        fault = "the program does not end through its own Quit";
    }
    // Reached only after QuitThroughTheProgram has seen the program end, so its exit code is
    // known.
    if (fault.isEmpty() && runningAtEnd) {
        if (run->EndedCleanly()) {
            ++quits;
        } else {
            fault = "the program's last Quit ended with " + run->HowItEnded();
        }
    }
    // Reports are gathered again after the run is released, so one written while the program ended
    // is also counted.
    run.reset();
    const QStringList found = SanitizerReports(reports);
    if (fault.isEmpty() && !found.isEmpty()) {
        fault = "a sanitizer reported";
    }

    // The elapsed time includes the final quit, not just the play.
    std::printf("random input: seed %u, %d actions in %.0f s, %d run(s) of the program, %d "
                "ended through its own Quit\n",
                seed, player.Actions, clock.elapsed() / 1000.0, runs, quits);
    std::printf("random input: %d actions on the rules screen, %d on the table, %d over a dialog "
                "or another window\n",
                onRules, onTable, elsewhere);
    // Each report is printed in full after the summary lines.
    for (const QString& report : found) {
        QFile file(report);
        file.open(QIODevice::ReadOnly);
        std::printf("--- %s\n%s\n", qPrintable(report), file.readAll().constData());
    }
    if (!fault.isEmpty()) {
        std::printf("random input: FAILED: %s (see %s)\n", qPrintable(fault), qPrintable(reports));
        return 1;
    }
    std::printf("random input: clean\n");
    return 0;
}
