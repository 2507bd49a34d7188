// Setting up a round: the draw for the start, the Bergen opening, the deal and the computer's
// opening tile.

#include "test_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The random source is given two zero-based answers for draws over 28: the clicked tile's, then
// 5-5's. The expected say log has the computer winning with the stronger tile, 10 against 5, so
// its draw skipped the clicked tile.
TEST(DrawForTheStart, TheComputerNeverDrawsTheTileThePlayerClicked) {
    TestTable t;
    const int clicked = TileOf(3, 2), redrawn = TileOf(5, 5);
    t.Chance.Next(28, {clicked - 1, redrawn - 1});
    t.Host.Then({ClickTile(clicked), AbandonMatch()});
    t.Table.Button1Click();

    EXPECT_THAT(t.Host.Entries("say"),
                ElementsAre("Je pioche... [1000]",
                            "C'est moi qui ai tiré le domino le plus fort. Je commence. [4000]"));
}

// The first draw ties at 6 against 6, so the script needs a second click, 6-6, which then beats
// 0-0 and lets the player start.
TEST(DrawForTheStart, EqualMarksDrawAgainFromAFreshShuffle) {
    TestTable t;
    // 4-2 clicked against 5-1 drawn: 6 each. Then 6-6 against 0-0.
    t.Chance.Next(28, {TileOf(5, 1) - 1, TileOf(0, 0) - 1});
    t.Host.Then({ClickTile(TileOf(4, 2)), ClickTile(TileOf(6, 6)), AbandonMatch()});
    t.Table.Button1Click();

    EXPECT_THAT(t.Host.Entries("say"),
                ElementsAre("Je pioche... [1000]", "Egalité. On recommence ! [2000]",
                            "Je pioche... [1000]",
                            "C'est vous qui avez tiré le domino le plus fort. C'est vous qui "
                            "commencez. [4000]"));
    // The draw's instruction is posted once for each draw, so twice here.
    const auto asks = std::count(t.Host.Log.begin(), t.Host.Log.end(),
                                 "comment: Cliquez sur un domino pour savoir qui va commencer.");
    EXPECT_EQ(asks, 2);
}

// The abandon is the only scripted action, taken at the draw's wait; the log shows Quit was hidden
// then, and the final state shows it again.
TEST(DrawForTheStart, HidesQuitWhileWaitingForTheClickAndAbandonShowsItAgain) {
    TestTable t;
    t.Host.Then(AbandonMatch());
    t.Table.Button1Click();
    EXPECT_THAT(t.Host.Log, Contains("hide: QuitBtn"));
    EXPECT_TRUE(t.Host.ButtonVisible(TableButton::QuitBtn));
    EXPECT_FALSE(t.Table.MatchRunning());
}

// One Bergen opening: both hands, whether the computer's first tile starts flipped, who must
// start, and the exact message expected.
struct BergenCase {
    const char* Name;
    std::vector<int> Computer, Player;
    bool FlipComputersFirst; // the computer's first tile was turned round in an earlier round
    bool ComputerStarts;
    const char* Message;
};

// Lets the test framework print a case by its name in failure output.
void PrintTo(const BergenCase& c, std::ostream* os) {
    *os << c.Name;
}

class BergenOpening : public testing::TestWithParam<BergenCase> {};

TEST_P(BergenOpening, NamesTheStarterScoresItsTwoPointsAndSaysWhy) {
    const BergenCase& c = GetParam();
    TestTable t;
    t.Table.SetRule(RuleBergen);
    SetHands(t.Table, c.Computer, c.Player);
    if (c.FlipComputersFirst) {
        t.Table.Flip(t.Table.Tile(c.Computer.front()));
    }
    // Clearing the log after the set-up leaves only the opening's own sounds and messages to
    // check.
    t.Host.Log.clear();
    // Both outputs start at -1, so one the opening leaves unset fails its check.
    int computerStarts = -1, playerStarts = -1;
    t.Table.BergenOpening(computerStarts, playerStarts);

    EXPECT_EQ(computerStarts, c.ComputerStarts ? 1 : 0);
    EXPECT_EQ(playerStarts, c.ComputerStarts ? 0 : 1);
    EXPECT_EQ(t.Table.ComputerScore(), c.ComputerStarts ? 2 : 0);
    EXPECT_EQ(t.Table.PlayerScore(), c.ComputerStarts ? 0 : 2);
    // Score text slot 0 holds the computer's score and slot 1 the player's.
    EXPECT_EQ(t.Host.ScoreText[c.ComputerStarts ? 0 : 1], "2");
    EXPECT_THAT(t.Host.Sounds(), ElementsAre("start"));
    EXPECT_THAT(t.Host.Messages(), ElementsAre(c.Message));
    // The computer shows the tile it named; it has shown nothing else.
    int shown = 0;
    // Counts face-up tiles in the computer's hand: one when it starts and shows the tile it named,
    // none when the player starts.
    for (int k : c.Computer) {
        shown += t.Table.Tile(k).FaceUp;
    }
    EXPECT_EQ(shown, c.ComputerStarts ? 1 : 0);
}

// The doubles cases go by the lowest double held (2 beats 3, 1 beats 3). In
// NoDoubleComputerLighter, 1-0 weighs 1 against 2-1's 3, and because it was flipped beforehand the
// message names it as 0-1.
INSTANTIATE_TEST_SUITE_P(
    Openings, BergenOpening,
    testing::Values(
        BergenCase{"ComputersDoubleLower",
                   {TileOf(5, 5), TileOf(2, 2), TileOf(6, 1)},
                   {TileOf(3, 3)},
                   false,
                   true,
                   "Je possède le double le plus faible (le double 2). Je marque 2 points et je "
                   "commence."},
        BergenCase{"PlayersDoubleLower",
                   {TileOf(3, 3), TileOf(5, 5)},
                   {TileOf(1, 1), TileOf(6, 4)},
                   false,
                   false,
                   "Vous possédez le double le plus faible (le double 1). Vous marquez 2 points et "
                   "vous commencez."},
        BergenCase{"OnlyTheComputerHoldsDoubles",
                   {TileOf(6, 6), TileOf(4, 4)},
                   {TileOf(3, 1)},
                   false,
                   true,
                   "Je possède un double (le double 4) et pas vous. Je marque 2 points et je "
                   "commence."},
        BergenCase{
            "OnlyThePlayerHoldsDoubles",
            {TileOf(3, 1)},
            {TileOf(6, 6), TileOf(0, 0)},
            false,
            false,
            "Vous possédez un double (le double 0) et pas moi. Vous marquez 2 points et vous "
            "commencez."},
        BergenCase{"NoDoubleComputerLighter",
                   {TileOf(1, 0), TileOf(6, 5)},
                   {TileOf(2, 1), TileOf(6, 4)},
                   true,
                   true,
                   "Personne n'a de double, mais je possède le domino le plus faible (0-1). Je "
                   "marque 2 points et je commence."},
        // 3-0 and 2-1 weigh 3 each: the lower tile number, 2-1, is named, whoever holds it.
        BergenCase{"NoDoubleTheComputersLightestTieGoesToTheLowerNumber",
                   {TileOf(3, 0), TileOf(2, 1), TileOf(6, 5)},
                   {TileOf(4, 1), TileOf(6, 2)},
                   false,
                   true,
                   "Personne n'a de double, mais je possède le domino le plus faible (2-1). Je "
                   "marque 2 points et je commence."},
        BergenCase{"NoDoubleThePlayersLightestTieGoesToTheLowerNumber",
                   {TileOf(4, 1), TileOf(6, 2)},
                   {TileOf(3, 0), TileOf(2, 1), TileOf(6, 5)},
                   false,
                   false,
                   "Personne n'a de double, mais vous possédez le domino le plus faible (2-1). "
                   "Vous marquez 2 points et vous commencez."},
        BergenCase{
            "NoDoubleEqualSumsGoToThePlayer",
            {TileOf(2, 1), TileOf(5, 3)},
            {TileOf(3, 0), TileOf(6, 2)},
            false,
            false,
            "Personne n'a de double, mais vous possédez le domino le plus faible (3-0). Vous "
            "marquez 2 points et vous commencez."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Both hands are scripted through the shuffle, the computer's seven answers first, then the
// player's. The player holds 1-1, lower than the computer's 3-3 and 5-5, so he starts with 2
// points and at his first wait the chain is still empty.
TEST(BergenRound, WhenThePlayerStartsTheChainStaysEmptyForHim) {
    TestTable t;
    t.Table.SetRule(RuleBergen);
    const std::vector<int> computer = {TileOf(3, 3), TileOf(5, 5), TileOf(6, 4), TileOf(5, 2),
                                       TileOf(4, 1), TileOf(6, 0), TileOf(2, 0)};
    const std::vector<int> player = {TileOf(1, 1), TileOf(6, 5), TileOf(4, 3), TileOf(5, 1),
                                     TileOf(3, 2), TileOf(6, 2), TileOf(4, 0)};
    for (const auto* hand : {&computer, &player}) {
        for (int k : *hand) {
            t.Chance.Next(28, {k - 1});
        }
    }
    t.Host.Then(AbandonMatch());
    t.Host.OnMoment = [&](Moment moment) {
        if (moment == Moment::Wait) {
            EXPECT_EQ(t.Table.LeftEnd, nullptr);
            EXPECT_EQ(t.Table.PlayerScore(), 2);
            EXPECT_EQ(t.Host.Comment, "A vous !");
        }
    };
    t.Table.Button1Click();
    EXPECT_THAT(t.Host.Messages(),
                ElementsAre("Vous possédez le double le plus faible (le double 1). Vous marquez 2 "
                            "points et vous commencez."));
}

// 6-4 and 5-5 both weigh 10 and 2-1 and 0-0 less; the expected tile is 5-5, the lower number the
// test's name calls for.
TEST(OpeningTile, IsTheComputersHeaviestWithTheLowerNumberOnEqualSums) {
    TestTable t;
    SetHands(t.Table, {TileOf(2, 1), TileOf(6, 4), TileOf(5, 5), TileOf(0, 0)}, {});
    EXPECT_EQ(t.Table.HeaviestComputerTile(), &t.Table.Tile(TileOf(5, 5)));

    // The opening tile goes face up to the chain corner, becomes both ends of the chain, and under
    // the first rule scores the computer one laid tile.
    t.Table.PlayOpeningTile();
    const TDomino& opened = t.Table.Tile(TileOf(5, 5));
    EXPECT_EQ(opened.Location, Chain);
    EXPECT_TRUE(opened.FaceUp);
    EXPECT_EQ(opened.Image.Left, Places::ChainCorner.X);
    EXPECT_EQ(opened.Image.Top, Places::ChainCorner.Y);
    EXPECT_EQ(t.Table.LeftEnd, &opened);
    EXPECT_EQ(t.Table.RightEnd, &opened);
    EXPECT_EQ(t.Table.ComputerScore(), 1); // rule 0 counts the tiles laid
}

TEST(OpeningTile, IsNoneWhenTheComputerHoldsNoTile) {
    TestTable t;
    SetHands(t.Table, {}, {TileOf(1, 0)});
    EXPECT_EQ(t.Table.HeaviestComputerTile(), nullptr);
}

// 28 tiles split 7 to each hand and 14 left in the stock; each hand lies in its own slot row.
TEST(Deal, GivesSevenToEachSideInSlotsThePlayersFaceUp) {
    TestTable t;
    t.Table.ShuffleToStock();
    t.Table.Deal();
    EXPECT_EQ(t.Table.CountIn(ComputerHand), 7);
    EXPECT_EQ(t.Table.CountIn(PlayerHand), 7);
    EXPECT_EQ(t.Table.CountIn(Stock), 14);
    for (const TDomino& tile : t.Table.Tiles) {
        if (tile.Location == PlayerHand) {
            EXPECT_TRUE(tile.FaceUp);
            EXPECT_EQ(tile.Image.Top, Places::PlayerSlot1.Y);
        } else if (tile.Location == ComputerHand) {
            EXPECT_FALSE(tile.FaceUp);
            EXPECT_EQ(tile.Image.Top, Places::ComputerSlot1.Y);
        }
    }
}

} // namespace
