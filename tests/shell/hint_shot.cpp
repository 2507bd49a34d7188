// Plays a match on the real table until the hint names a tile and an end, shows the hint and
// saves the table to PNG files, for looking at it: hint_shot EXE_DIR OUT_DIR [RULE] (not a
// test). The player's moves are the first fitting tile, a draw or a pass.
#include "fake_sound_output.h"
#include "hint_display.h"
#include "main_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

void Act(Game& game, int k) {
    game.KovaImage1MouseDown(k, MouseButton::Left, true, 5, 5);
    game.KovaImage1Click(k);
    game.KovaImage1MouseUp(k, MouseButton::Left, 5, 5);
}

int AnyIn(const Game& game, Location where) {
    for (int k = 1; k <= Game::TileCount; ++k) {
        if (game.Tile(k).Location == where) {
            return k;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: hint_shot EXE_DIR OUT_DIR [RULE]\n");
        return 2;
    }
    const QString exeDir = QString::fromLocal8Bit(argv[1]) + "/";
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";
    QDir().mkpath(out);
    FakeSoundOutput sound;
    TForm1 form(exeDir, sound);
    Game& game = form.CurrentGame();
    game.SetRule(argc > 3 ? std::atoi(argv[3]) : 1);
    form.LoadSkin();
    game.ShuffleToStock();

    int shots = 0;
    QTimer player;
    player.callOnTimeout([&] {
        if (!game.WaitingForClick() || form.Hint->Showing()) {
            return;
        }
        if (!game.PlayerMayMove()) {
            Act(game, AnyIn(game, Stock));
            return;
        }
        const Decision hint = game.Hint();
        const bool named = hint.What == Decision::Kind::Lay && game.LeftEnd;
        if ((named && shots == 0) || (hint.What == Decision::Kind::Draw && shots == 1)) {
            form.HintBtnClick();
            QTimer::singleShot(300, [&, named] {
                form.Panel1->grab().save(out + (named ? "hint_tile.png" : "hint_draw.png"));
                std::printf("%s\n", qPrintable(form.Comment->text()));
                if (++shots == 2) {
                    form.close();
                }
            });
            return;
        }
        // Plays on: the hint's own move, as the player would.
        if (hint.What == Decision::Kind::Lay) {
            Act(game, hint.Tile);
        } else if (hint.What == Decision::Kind::Draw) {
            Act(game, AnyIn(game, Stock));
        } else {
            game.Button2Click();
        }
    });
    player.start(100);
    QTimer::singleShot(60000, &form, &QWidget::close);
    form.Button1Click();
    return 0;
}
