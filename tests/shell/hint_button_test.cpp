// The "Conseil" button and the key H: offered only while the player may act; a hint lifts and
// outlines a tile (or points at the stock or the Pass button) with its advice on the commentary
// line, and moves nothing in the game.
#include "fake_sound_output.h"
#include "fixture_tree.h"
#include "hint_display.h"
#include "kova_image.h"
#include "main_window.h"
#include "tile_view.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sends the press, click and release that a left click at (5,5) on tile k would make, in that
// order.
void ClickTile(Game& game, int k) {
    game.KovaImage1MouseDown(k, MouseButton::Left, true, 5, 5);
    game.KovaImage1Click(k);
    game.KovaImage1MouseUp(k, MouseButton::Left, 5, 5);
}

} // namespace

// A 1 ms timer plays each turn while Button1Click runs the match. The checks after Button1Click
// run only once it returns.
TEST(HintButton, OfferedOnlyOnThePlayersTurnAndMovesNothingInTheGame) {
    FixtureTree tree;
    for (int rule = 0; rule < 4; ++rule) {
        tree.WriteSkin(rule);
    }
    FakeSoundOutput device;
    TForm1 form(tree.ExeDir(), device);
    Game& game = form.CurrentGame();
    game.SetRule(RuleMuggins);
    game.SetExpertSearch({.Deals = 16});
    game.ShuffleToStock();
    EXPECT_TRUE(form.HintBtn->isHidden());

    int hints = 0;
    bool hiddenWhileBusy = true;
    QTimer player;
    player.callOnTimeout([&] {
        // Whenever the game is not waiting for a click the button must be hidden; a single
        // sighting clears hiddenWhileBusy for good.
        if (!game.WaitingForClick()) {
            hiddenWhileBusy = hiddenWhileBusy && form.HintBtn->isHidden();
            return;
        }
        // In the draw for the start the first tile found in the stock is clicked. If none is
        // there, the turn goes on to the hint checks.
        if (!game.PlayerMayMove()) {
            EXPECT_TRUE(form.HintBtn->isHidden()) << "in the draw for the start";
            for (int k = 1; k <= Game::TileCount; ++k) {
                if (game.Tile(k).Location == Stock) {
                    ClickTile(game, k);
                    return;
                }
            }
        }
        EXPECT_FALSE(form.HintBtn->isHidden());
        // Copies the tiles before the hint so that every location and bound can be compared after
        // it.
        const auto tiles = game.Tiles;
        const Decision move = game.Hint();
        const QRect before = move.What == Decision::Kind::Lay
                                 ? form.Tiles->Image(move.Tile)->geometry()
                                 : QRect();
        const QString comment = form.Comment->text();
        QTest::keyClick(&form, Qt::Key_H);
        EXPECT_TRUE(form.Hint->Showing());
        EXPECT_EQ(form.Comment->text(), HintDisplay::Advice(game, move));
        EXPECT_TRUE(form.Comment->text().startsWith("Conseil : "));
        if (move.What == Decision::Kind::Lay) {
            // A hinted tile is lifted 8 pixels and keeps its x position.
            EXPECT_EQ(form.Tiles->Image(move.Tile)->geometry(), before.translated(0, -8));
        }
        for (int k = 1; k <= Game::TileCount; ++k) {
            EXPECT_EQ(game.Tile(k).Location, tiles[k - 1].Location);
            EXPECT_EQ(game.Tile(k).Image.Bounds(), tiles[k - 1].Image.Bounds());
        }
        // Ending the hint must restore the commentary line and put a lifted tile back where it
        // was.
        form.Hint->End();
        EXPECT_EQ(form.Comment->text(), comment);
        if (move.What == Decision::Kind::Lay) {
            EXPECT_EQ(form.Tiles->Image(move.Tile)->geometry(), before);
        }
        // After the third hint Button3Click is sent instead of a move, and the checks below expect
        // exactly three hints. The 120 s timer sends Button3Click too, to bound the match.
        if (++hints == 3) {
            game.Button3Click();
        } else if (move.What == Decision::Kind::Lay) {
            ClickTile(game, move.Tile);
        } else {
            game.Button2Click();
        }
    });
    player.start(1);
    QTimer::singleShot(120000, [&] { game.Button3Click(); });
    form.Button1Click();
    EXPECT_EQ(hints, 3);
    EXPECT_TRUE(hiddenWhileBusy);
    EXPECT_TRUE(form.HintBtn->isHidden());
}
