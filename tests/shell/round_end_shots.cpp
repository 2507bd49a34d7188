// Renders the end of a round on the real table, the statistics page after a few matches and the
// rules screen with its statistics button to PNG files, for looking at them:
// round_end_shots EXE_DIR OUT_DIR (not a test; needs a display, e.g. xvfb-run -a).
#include "fake_sound_output.h"
#include "kova_image.h"
#include "main_window.h"
#include "match_statistics.h"
#include "message_dialog.h"
#include "random_player.h"
#include "rules_screen.h"
#include "statistics_window.h"
#include "test_table.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// How long after a dialog or remark appears its picture is taken.
constexpr int SettleMilliseconds = 600;

void SaveScreen(const QRect& area, const QString& path) {
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(path);
    std::printf("%s\n", qPrintable(path));
}

// Every tile's image as the game now has it.
void ShowAllTiles(TForm1& form) {
    for (int k = 1; k <= Game::TileCount; ++k) {
        form.TileMoved(k);
        form.TileRepainted(k);
    }
}

struct Scene {
    const char* File;
    int Rule;
    std::vector<std::pair<int, int>> Chain; // laid in this order, the first opening the chain
    std::vector<int> Computer;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: round_end_shots EXE_DIR OUT_DIR\n");
        return 2;
    }
    const QString exeDir = QString::fromLocal8Bit(argv[1]) + "/";
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    QDir().mkpath(out);

    FakeSoundOutput sound;
    TForm1 form(exeDir, sound);
    QTimer::singleShot(300, form.RulesScreen, [&] {
        SaveScreen(QRect(form.RulesScreen->Panel1->mapToGlobal(QPoint(0, 0)), QSize(800, 600)),
                   out + "rules_screen.png");
        form.RulesScreen->done(1);
    });
    form.showFullScreen();
    while (!form.SkinDir().size()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const QRect table(form.Panel1->mapToGlobal(QPoint(0, 0)), QSize(800, 600));

    const Scene scenes[] = {
        {"round_end_points.png",
         RuleDoubleSixPoints,
         {{6, 6}, {6, 3}, {3, 3}, {3, 1}, {6, 5}, {5, 2}, {1, 1}, {2, 2}, {1, 4}, {2, 0}, {4, 4}},
         {TileOf(5, 5), TileOf(6, 0), TileOf(4, 3), TileOf(0, 0)}},
        {"round_end_muggins.png",
         RuleMuggins,
         {{5, 5}, {5, 0}, {0, 0}, {5, 1}, {1, 1}, {0, 3}},
         {TileOf(6, 6), TileOf(4, 2), TileOf(2, 2)}},
    };
    for (const Scene& scene : scenes) {
        Game& game = form.CurrentGame();
        game.SetRule(scene.Rule);
        form.LoadSkin();
        SetHands(game, scene.Computer, {});
        OpenChain(game, Showing(game, scene.Chain[0].first, scene.Chain[0].second));
        for (std::size_t i = 1; i < scene.Chain.size(); ++i) {
            LayOnChain(game, TileOf(scene.Chain[i].first, scene.Chain[i].second), PlayerHand);
        }
        ShowAllTiles(form);
        QTimer::singleShot(SettleMilliseconds, &form, [&] {
            SaveScreen(table, out + scene.File);
            form.GraphMess->KovaImage1Click();
        });
        game.EndOfRound();
    }

    // The match over: its result and the Play button lit.
    form.Comment->clear();
    form.ShowMatchEnd(MatchRecord{RuleMuggins, MatchOutcome::Won, 9, 63, 54, 12});
    QEventLoop settle;
    QTimer::singleShot(SettleMilliseconds, &form, [&] {
        SaveScreen(table, out + "match_end_muggins.png");
        settle.quit();
    });
    settle.exec();

    // A few matches of each rule, played by the random player, one of them abandoned.
    MatchStatistics stats;
    struct Keeper : MatchObserver {
        MatchStatistics& Stats;
        explicit Keeper(MatchStatistics& stats) : Stats(stats) {}
        void MatchFinished(const MatchRecord& record) override { Stats.Record(record); }
    } keeper(stats);
    for (int rule = 0; rule < RuleCount; ++rule) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            TestTable t;
            t.Table.SetMatchObserver(&keeper);
            t.Table.SetRule(rule);
            RandomPlayer player(t.Table, seed * 13 + static_cast<std::uint32_t>(rule),
                                RandomPlayer::Odds{seed == 4 ? 0.002 : 0.0, 0.1});
            player.PlayOn(t.Host);
            t.Table.Button1Click();
        }
    }
    TStatistics* page = form.StatisticsPage;
    QTimer::singleShot(SettleMilliseconds, page, [&] {
        SaveScreen(QRect(page->Panel1->mapToGlobal(QPoint(0, 0)), QSize(800, 600)),
                   out + "statistics.png");
        page->accept();
    });
    page->ShowModal(stats);
    return 0;
}
