// The turns of a round: the player's actions (play, draw, pass, drags and clicks), the
// computer's answer, and what happens when the player abandons in the middle of it all.

#include "test_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A round ready for the player's first action; the log holds only what the turns do.
class Turns : public testing::Test {
protected:
    void Deal(const std::vector<int>& computer, const std::vector<int>& player, int opening = 0) {
        SetHands(t.Table, computer, player);
        if (opening) {
            OpenChain(t.Table, opening);
        }
        t.Host.Log.clear();
    }
    int Showing(int a, int b) { return ::Showing(t.Table, a, b); }
    Point Slot(int i) const {
        return {Places::PlayerSlot1.X + (i - 1) * Places::ColumnPitch, Places::PlayerSlot1.Y};
    }
    Point Where(int k) const { return {t.Table.Tile(k).Image.Left, t.Table.Tile(k).Image.Top}; }
    long Count(const std::string& entry) const {
        return std::count(t.Host.Log.begin(), t.Host.Log.end(), entry);
    }
    // Runs check at the n-th moment of the given kind (1 for the first).
    void At(Moment kind, int n, std::function<void()> check) {
        t.Host.OnMoment = [this, kind, n, check, seen = 0](Moment moment) mutable {
            if (moment == kind && ++seen == n) {
                check();
            }
        };
    }

    // Records where the log stood once the player's abandon was handled.
    void WatchAbandon() {
        t.Host.AfterAction = [this](const PlayerAction& action, Moment) {
            if (action.What == PlayerAction::Kind::Abandon) {
                LogAtAbandon = t.Host.Log.size();
            }
        };
    }
    void ExpectNothingAfterTheAbandon() {
        ASSERT_NE(LogAtAbandon, 0u);
        EXPECT_EQ(t.Host.Log.size(), LogAtAbandon) << "after the abandon: " << t.Host.Log.back();
        EXPECT_EQ(t.Table.CountIn(Stock), 28);
        EXPECT_EQ(t.Table.LeftEnd, nullptr);
        EXPECT_EQ(t.Host.Stuck, 0);
    }

    TestTable t;
    std::size_t LogAtAbandon = 0;
};

const std::vector<int> SevenWithoutFiveOrSix = {TileOf(0, 0), TileOf(1, 0), TileOf(1, 1),
                                                TileOf(2, 0), TileOf(2, 1), TileOf(2, 2),
                                                TileOf(3, 0)};

TEST_F(Turns, ThePlayerOpensAnEmptyChainSilentlyAtTheTablesCorner) {
    const int tile = Showing(5, 2);
    Deal({TileOf(6, 6)}, {tile, TileOf(1, 0)});
    t.Host.Then({ClickTile(tile), AbandonMatch().During(Moment::Say)});
    At(Moment::Say, 1, [&] {
        EXPECT_EQ(Where(tile), Places::ChainCorner);
        EXPECT_EQ(t.Table.LeftValue, 5);
        EXPECT_EQ(t.Table.RightValue, 2);
        EXPECT_FALSE(t.Table.Tile(tile).Image.HandCursor);
    });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Log, Contains("Label6: 1")); // rule 0 counts the tiles laid
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("abandon"));
    EXPECT_THAT(t.Host.Remarks(), ElementsAre("A moi !"));
}

TEST_F(Turns, APassOnAnEmptyChainLetsTheComputerOpenWithItsHeaviestTile) {
    Deal({TileOf(6, 4), TileOf(5, 5), TileOf(1, 0)}, {TileOf(2, 2), TileOf(3, 1)});
    t.Host.Then({PassTurn(), AbandonMatch()});
    At(Moment::Wait, 2, [&] {
        EXPECT_EQ(t.Table.LeftEnd, &t.Table.Tile(TileOf(5, 5)));
        EXPECT_EQ(Where(TileOf(5, 5)), Places::ChainCorner);
        EXPECT_TRUE(t.Table.Tile(TileOf(5, 5)).FaceUp);
    });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("passej", "clicdom", "go", "abandon"));
    EXPECT_THAT(t.Host.Log, Contains("Label5: 1"));
}

TEST_F(Turns, AClickOnTheStockDrawsIntoTheFirstFreeSlotFaceUp) {
    Deal({TileOf(6, 6)}, {TileOf(1, 1), TileOf(2, 1), TileOf(2, 2)}, TileOf(6, 5));
    // Slot 2 was emptied by an earlier lay.
    t.Table.Tile(TileOf(2, 1)).Location = Chain;
    t.Table.Tile(TileOf(2, 1)).Image.Top = Places::ChainCorner.Y;
    const int drawn = TileOf(0, 0);
    t.Host.Then({ClickTile(drawn), AbandonMatch().During(Moment::Say)});
    At(Moment::Say, 1, [&] {
        EXPECT_EQ(t.Table.Tile(drawn).Location, PlayerHand);
        EXPECT_EQ(Where(drawn), Slot(2));
        EXPECT_TRUE(t.Table.Tile(drawn).FaceUp);
    });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("piochej", "abandon"));
}

TEST_F(Turns, AClickOnTheStockIsRefusedWithSevenTilesInHand) {
    Deal({TileOf(6, 6)}, SevenWithoutFiveOrSix, TileOf(6, 5));
    t.Host.Then({ClickTile(TileOf(4, 4)), AbandonMatch()});
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("bad", "abandon"));
}

TEST_F(Turns, ARefusedTileReturnsToItsSlotWhereverItWasDropped) {
    const int misfit = TileOf(2, 1);
    Deal({TileOf(6, 6)}, {TileOf(1, 1), misfit}, TileOf(5, 5));
    t.Host.Then({DropTileAt(misfit, 300, 200), AbandonMatch()});
    At(Moment::Wait, 2, [&] { EXPECT_EQ(Where(misfit), Slot(2)); });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("bad", "abandon"));
}

TEST_F(Turns, ARightButtonPressStartsNoDragButItsReleaseIsAnAction) {
    const int misfit = TileOf(2, 1), fits = TileOf(5, 1);
    Deal({TileOf(6, 6)}, {misfit, fits}, TileOf(5, 5));
    t.Host.Then({PressTile(misfit, MouseButton::Right, 4, 4), MoveTile(misfit, 50, 50),
                 ReleaseTile(misfit, MouseButton::Right, 50, 50),
                 PressTile(fits, MouseButton::Right, 4, 4),
                 ReleaseTile(fits, MouseButton::Right, 4, 4), AbandonMatch().During(Moment::Say)});
    At(Moment::Say, 1, [&] {
        EXPECT_EQ(Where(misfit), Slot(1));
        // Laid as a clicked tile: under the double, not by where it lay.
        EXPECT_EQ(Where(fits), (Point{76, 172}));
    });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("bad", "clicdom", "abandon"));
}

TEST_F(Turns, WithoutAMoveTheComputerAlwaysTriesToDrawWhileThePlayerHoldsSeven) {
    Deal({TileOf(4, 4)}, SevenWithoutFiveOrSix, TileOf(6, 5));
    t.Chance.Next(2, {0}); // would be a pass
    t.Host.Then({PassTurn(), AbandonMatch()});
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Remarks(), ElementsAre("A moi !", "Je pioche."));
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("passej", "piocheo", "go", "abandon"));
}

TEST_F(Turns, TheComputerPassesWhenItsHandIsFull) {
    Deal(SevenWithoutFiveOrSix, {TileOf(4, 4)}, TileOf(6, 5));
    t.Chance.Next(2, {1});
    t.Host.Then({PassTurn(), AbandonMatch()});
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Remarks(), ElementsAre("A moi !", "Je passe."));
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("passej", "passeo", "go", "abandon"));
}

TEST_F(Turns, TheComputerThinksForOneToFourSecondsAndPassesForOne) {
    Deal(SevenWithoutFiveOrSix, {TileOf(4, 4)}, TileOf(6, 5));
    t.Chance.Next(3000, {0, 2999}); // the shortest and the longest "A moi !"
    t.Host.Then({PassTurn(), PassTurn(), AbandonMatch()});
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Entries("say"), ElementsAre("A moi ! [1000]", "Je passe. [1000]",
                                                   "A moi ! [3999]", "Je passe. [1000]"));
}

// Whether a hand was emptied or the round blocked, every tile shows the default cursor once
// the round is settled, though the stock showed the hand-point while the player held fewer
// than seven.
TEST_F(Turns, EveryTileShowsTheDefaultCursorOnceTheRoundIsSettled) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "hand emptied");
        t.Host.Log.clear();
        // 6-6 opens. The player's 6-5 is his last tile; or, with every other 5 and 6 on the
        // chain and his 4-4 kept, it blocks the round.
        const int last = TileOf(6, 5);
        Deal({TileOf(3, 3), TileOf(2, 1)},
             blocked ? std::vector<int>{last, TileOf(4, 4)} : std::vector<int>{last}, TileOf(6, 6));
        for (TDomino& tile : t.Table.Tiles) {
            if (blocked && (tile.ValueA >= 5 || tile.ValueB >= 5) && tile.Location == Stock) {
                tile.Location = Chain;
            }
        }
        bool stockShowedTheHand = false;
        At(Moment::Wait, 1, [&] {
            stockShowedTheHand = std::ranges::any_of(t.Table.Tiles, [](const TDomino& tile) {
                return tile.Location == Stock && tile.Image.HandCursor;
            });
        });
        t.Host.Then(ClickTile(last));
        t.Table.TurnLoop();
        EXPECT_TRUE(stockShowedTheHand);
        EXPECT_THAT(t.Host.Messages(), ElementsAre(blocked ? testing::StartsWith("Partie bloquée")
                                                           : testing::StartsWith("Bravo")));
        for (int k = 1; k <= Game::TileCount; ++k) {
            EXPECT_FALSE(t.Table.Tile(k).Image.HandCursor) << "tile " << k;
        }
    }
}

TEST_F(Turns, UnderRule2APassAfterTheComputerScoredLightsThePlayersLabelToo) {
    t.Table.SetRule(RuleMuggins);
    // 5-1 opens (5 + 1: nothing); the computer lays 5-4 under it: 4 + 1, one point.
    Deal({TileOf(5, 4), TileOf(6, 6)}, {TileOf(2, 2)}, TileOf(5, 1));
    t.Host.Then({PassTurn(), PassTurn(), AbandonMatch().During(Moment::Say)});
    t.Table.TurnLoop();
    EXPECT_EQ(t.Table.ComputerScore(), 1);
    EXPECT_THAT(t.Host.Entries("Label6 colour"), ElementsAre("White", "Red"));
    EXPECT_THAT(t.Host.Entries("Label5 colour"), ElementsAre("Red"));
}

TEST_F(Turns, UnderRule2TheOpeningTileScoresNothingButLightsThePlayersLabel) {
    t.Table.SetRule(RuleMuggins);
    const int fiveZero = Showing(5, 0);
    Deal({TileOf(6, 6)}, {fiveZero, TileOf(1, 1)});
    t.Host.Then({ClickTile(fiveZero), AbandonMatch().During(Moment::Say)});
    t.Table.TurnLoop();
    EXPECT_EQ(t.Table.PlayerScore(), 0);
    EXPECT_THAT(t.Host.Entries("sync sound"), IsEmpty());
    EXPECT_THAT(t.Host.Entries("Label6 colour"), ElementsAre("Red"));
}

TEST_F(Turns, APassDuringTheComputersTurnIsForgottenAtThePlayersTurn) {
    const int first = TileOf(5, 1), second = TileOf(4, 1);
    Deal({TileOf(6, 6)}, {first, second, TileOf(2, 2)}, TileOf(5, 5));
    t.Chance.Next(2, {0}); // the computer, without a 5 or a 1, passes
    t.Host.Then({ClickTile(first), PassTurn().During(Moment::Say), ClickTile(second),
                 AbandonMatch().During(Moment::Say)});
    t.Table.TurnLoop();
    EXPECT_EQ(Count("sound: clicdom"), 2);
}

// --- drags belong to the player's turn --------------------------------------------------------

TEST_F(Turns, APressWhileTheComputerPlaysStartsNothingAndItsReleaseIsNoAction) {
    const int fits = TileOf(5, 1), other = TileOf(2, 2);
    Deal({TileOf(6, 6)}, {TileOf(5, 2), fits, other}, TileOf(5, 5));
    t.Host.Then({ClickTile(TileOf(5, 2)),
                 // Pressed during "A moi !", dragged, let go only in the player's turn; 2-2 would
                 // fit the 2 now open.
                 PressTile(other, MouseButton::Left, 5, 5).During(Moment::Say),
                 MoveTile(other, -100, -150).During(Moment::Say),
                 ReleaseTile(other, MouseButton::Left, 5, 5), ClickTile(fits),
                 AbandonMatch().During(Moment::Say)});
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), Not(Contains("bad")));
    EXPECT_EQ(Count("sound: clicdom"), 2);
    EXPECT_EQ(t.Host.Stuck, 0);
}

TEST_F(Turns, ADragStillHeldWhenThePlayerPassesGoesBackToItsSlotAndIsNoDrop) {
    const int held = TileOf(5, 1);
    Deal({TileOf(6, 6)}, {TileOf(2, 2), held}, TileOf(5, 5));
    t.Chance.Next(2, {0});
    t.Host.Then({PressTile(held, MouseButton::Left, 5, 5), MoveTile(held, -100, -150), PassTurn(),
                 // The button comes up during the computer's turn.
                 MoveTile(held, 40, 40).During(Moment::Say),
                 ReleaseTile(held, MouseButton::Left, 40, 40).During(Moment::Say), ClickTile(held),
                 AbandonMatch().During(Moment::Say)});
    At(Moment::Wait, 2, [&] { EXPECT_EQ(Where(held), Slot(2)); });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("passej", "passeo", "go", "clicdom", "abandon"));
}

TEST_F(Turns, ADroppedTileIsLaidAtTheNearerEndAndARefusedOneGoesBackToItsOwnSlot) {
    const int misfit = TileOf(2, 1), both = TileOf(5, 3);
    Deal({TileOf(6, 6), TileOf(3, 0)}, {misfit, both});
    // 5-0 opens, the computer laid 0-3 to its right: the ends show 5 and 3.
    OpenChain(t.Table, TileOf(5, 0));
    LayOnChain(t.Table, TileOf(3, 0), ComputerHand);
    t.Host.Log.clear();
    t.Host.Then({DropTileAt(misfit, 200, 200), DropTileAt(both, 70, 190),
                 AbandonMatch().During(Moment::Say)});
    At(Moment::Say, 1, [&] {
        EXPECT_EQ(Where(misfit), Slot(1));
        EXPECT_EQ(t.Table.LeftEnd, &t.Table.Tile(both));
        EXPECT_EQ(Where(both), (Point{76, 172}));
    });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("bad", "clicdom", "abandon"));
}

// --- keys play as clicks do ------------------------------------------------------------------

// A key on a tile that fits both ends lays it at the end it names; Enter lays it where a click
// would. The chain is 5-0 with 0-3 to its right (ends 5 and 3), or the double 5-5 alone.
TEST_F(Turns, AKeyLaysATileThatFitsBothEndsAtTheEndItNames) {
    struct Case {
        const char* name;
        bool doubleAlone;
        ChainEnd end;
        bool atLeft;
    };
    const Case cases[] = {
        {"Enter, two ends", false, ChainEnd::AsPlaced, false},
        {"left, two ends", false, ChainEnd::Left, true},
        {"right, two ends", false, ChainEnd::Right, false},
        {"Enter, a double alone", true, ChainEnd::AsPlaced, true},
        {"left, a double alone", true, ChainEnd::Left, true},
        {"right, a double alone", true, ChainEnd::Right, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable table;
        const int tile = c.doubleAlone ? TileOf(5, 1) : TileOf(5, 3);
        SetHands(table.Table, {TileOf(6, 6), TileOf(3, 0)}, {TileOf(2, 1), tile});
        if (c.doubleAlone) {
            OpenChain(table.Table, TileOf(5, 5));
        } else {
            OpenChain(table.Table, TileOf(5, 0));
            LayOnChain(table.Table, TileOf(3, 0), ComputerHand);
        }
        table.Host.Log.clear();
        table.Host.Then({KeyOnTile(tile, c.end), AbandonMatch().During(Moment::Say)});
        TDomino* laidAt = nullptr;
        table.Host.OnMoment = [&](Moment moment) {
            if (moment == Moment::Say && !laidAt) {
                laidAt = c.atLeft ? table.Table.LeftEnd : table.Table.RightEnd;
            }
        };
        table.Table.TurnLoop();
        EXPECT_EQ(laidAt, &table.Table.Tile(tile));
        EXPECT_THAT(table.Host.Sounds(), ElementsAre("clicdom", "abandon"));
    }
}

// Enter on a tile is judged as a click: a misfit is refused with "bad" and stays in its slot, a
// drawable stock tile is drawn; a key while the computer plays or while a tile is held by the
// mouse is no action.
TEST_F(Turns, AKeyIsJudgedAsAClickAndOnlyInThePlayersWait) {
    const int misfit = TileOf(2, 1), stock = TileOf(4, 0);
    Deal({TileOf(6, 6)}, {misfit, TileOf(2, 2)}, TileOf(5, 5));
    t.Table.Tile(stock).Location = Stock;
    t.Host.Then({KeyOnTile(misfit), PressTile(TileOf(2, 2), MouseButton::Left, 4, 4),
                 KeyOnTile(misfit, ChainEnd::Left),
                 ReleaseTile(TileOf(2, 2), MouseButton::Left, 4, 4), KeyOnTile(stock),
                 KeyOnTile(misfit).During(Moment::Say), AbandonMatch().During(Moment::Say)});
    At(Moment::Say, 1, [&] {
        EXPECT_EQ(Where(misfit), Slot(1));
        EXPECT_EQ(t.Table.Tile(stock).Location, PlayerHand);
    });
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("bad", "bad", "piochej", "abandon"));
}

TEST_F(Turns, EventsNamingNoTileAreIgnored) {
    Deal({TileOf(6, 6)}, {TileOf(5, 1)}, TileOf(5, 5));
    t.Host.Then({ClickTile(0), PressTile(29, MouseButton::Left, 1, 1), MoveTile(29, 5, 5),
                 ReleaseTile(29, MouseButton::Left, 5, 5), AbandonMatch()});
    t.Table.TurnLoop();
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("abandon"));
    EXPECT_EQ(t.Host.Stuck, 0);
}

// --- an abandon ends the round at once ------------------------------------------------------

TEST_F(Turns, AnAbandonDuringTheComputersRemarkStopsTheRoundWithNoSpuriousWin) {
    Deal({TileOf(5, 4), TileOf(6, 6)}, {TileOf(5, 1), TileOf(2, 2)}, TileOf(5, 5));
    WatchAbandon();
    t.Host.Then({ClickTile(TileOf(5, 1)), AbandonMatch().During(Moment::Say)});
    t.Table.TurnLoop();
    ExpectNothingAfterTheAbandon();
    EXPECT_THAT(t.Host.Messages(), IsEmpty());
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("clicdom", "abandon"));
}

TEST_F(Turns, AnAbandonWhileAPlacementIsScoredScoresNothingAndLaysNothing) {
    t.Table.SetRule(RuleMuggins);
    // 5-5 opens; 5-0 under it would make 0 + 10: two points.
    Deal({TileOf(6, 6)}, {TileOf(5, 0), TileOf(2, 2)}, TileOf(5, 5));
    WatchAbandon();
    t.Host.Then({ClickTile(TileOf(5, 0)), AbandonMatch().During(Moment::Events)});
    t.Table.TurnLoop();
    ExpectNothingAfterTheAbandon();
    EXPECT_EQ(t.Table.PlayerScore(), 0);
    EXPECT_THAT(t.Host.Entries("sync sound"), IsEmpty());
}

TEST_F(Turns, AnAbandonDuringTheBlockedPauseSettlesNothing) {
    // Every tile showing a 5 or a 6 is on the chain but the player's 6-5; once it is laid,
    // nothing in play fits.
    Deal({TileOf(3, 3), TileOf(2, 1)}, {TileOf(6, 5), TileOf(4, 4)}, TileOf(6, 6));
    for (TDomino& tile : t.Table.Tiles) {
        if ((tile.ValueA >= 5 || tile.ValueB >= 5) && tile.Location == Stock) {
            tile.Location = Chain;
        }
    }
    TableSetup::LastRound(t.Table, t.Table.RoundNumber(), 42);
    WatchAbandon();
    t.Host.Then({ClickTile(TileOf(6, 5)), AbandonMatch().During(Moment::Say)});
    t.Table.TurnLoop();
    ExpectNothingAfterTheAbandon();
    EXPECT_THAT(t.Host.Remarks(), ElementsAre("Partie bloquée !"));
    EXPECT_THAT(t.Host.Messages(), IsEmpty());
    EXPECT_EQ(t.Table.RoundOutcome(), 42);
}

} // namespace
