// Points scored during play: multiples of five under rule 2, double and triple caps under
// rule 3, both on the ends the new tile leaves.

#include "test_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A chain state right after a lay: the tile and open value at each end, and the points that lay
// must earn.
struct EndsCase {
    const char* Name;
    int Rule;
    int LeftTile, LeftValue, RightTile, RightValue;
    int Points;
};

void PrintTo(const EndsCase& c, std::ostream* os) {
    *os << c.Name;
}

class InPlayScoring : public testing::TestWithParam<EndsCase> {};

// Each case runs twice, on a fresh table each time, once credited to the player and once to the
// computer. The laid tile is the left end, and its location names the side that scores.
TEST_P(InPlayScoring, CreditsTheSideThatLaidTheTile) {
    const EndsCase& c = GetParam();
    for (Location side : {PlayerHand, ComputerHand}) {
        TestTable t;
        t.Table.SetRule(c.Rule);
        t.Table.LeftEnd = &t.Table.Tile(c.LeftTile);
        t.Table.RightEnd = &t.Table.Tile(c.RightTile);
        t.Table.LeftValue = c.LeftValue;
        t.Table.RightValue = c.RightValue;
        TDomino& laid = *t.Table.LeftEnd;
        laid.Location = side; // the tile just laid still names the hand it came from
        // Muggins cases go through ScoreFives; every other case, Bergen here, goes through
        // ScoreCaps.
        if (c.Rule == RuleMuggins) {
            t.Table.ScoreFives(laid);
        } else {
            t.Table.ScoreCaps(laid);
        }
        const int gained = side == PlayerHand ? t.Table.PlayerScore() : t.Table.ComputerScore();
        const int other = side == PlayerHand ? t.Table.ComputerScore() : t.Table.PlayerScore();
        EXPECT_EQ(gained, c.Points);
        EXPECT_EQ(other, 0);
        // A lay worth nothing leaves the log empty: no sound and no score label update.
        if (c.Points == 0) {
            EXPECT_THAT(t.Host.Log, IsEmpty());
        } else {
            // Label6 shows the player's score and Label5 the computer's.
            const char* label = side == PlayerHand ? "Label6: " : "Label5: ";
            EXPECT_THAT(t.Host.Log,
                        ElementsAre(c.Rule == RuleMuggins ? "sync sound: Cinq" : "sync sound: cap",
                                    label + std::to_string(c.Points)));
        }
    }
}

// Under muggins a double end counts both halves and each five makes a point: 6-6 and 3 make 12 + 3
// = 15, so 3 points, and 4-4 and 6-6 make 8 + 12 = 20, so 4. Totals of 0 or 8 score nothing. Under
// Bergen equal ends give 2 points, or 3 when a double sits at one of those ends; unequal ends give
// nothing.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, InPlayScoring,
    testing::Values(
        EndsCase{"FiveAndZero", RuleMuggins, TileOf(5, 3), 5, TileOf(3, 0), 0, 1},
        EndsCase{"DoubleSixAndThree", RuleMuggins, TileOf(6, 6), 6, TileOf(6, 3), 3, 3},
        EndsCase{"DoubleFourAndDoubleSix", RuleMuggins, TileOf(4, 4), 4, TileOf(6, 6), 6, 4},
        EndsCase{"DoubleFiveAndDoubleZero", RuleMuggins, TileOf(5, 5), 5, TileOf(0, 0), 0, 2},
        EndsCase{"ZeroAndZero", RuleMuggins, TileOf(2, 0), 0, TileOf(1, 0), 0, 0},
        EndsCase{"DoubleZeroAlone", RuleMuggins, TileOf(0, 0), 0, TileOf(0, 0), 0, 0},
        EndsCase{"FourAndFourMakeEight", RuleMuggins, TileOf(4, 1), 4, TileOf(4, 3), 4, 0},
        EndsCase{"DoubleFourAndTwo", RuleMuggins, TileOf(4, 4), 4, TileOf(2, 1), 2, 2},
        EndsCase{"DoubleCap", RuleBergen, TileOf(4, 2), 2, TileOf(5, 2), 2, 2},
        EndsCase{"TripleCapByLayingTheDouble", RuleBergen, TileOf(2, 2), 2, TileOf(2, 1), 2, 3},
        EndsCase{"TripleCapOppositeTheDouble", RuleBergen, TileOf(5, 2), 2, TileOf(2, 2), 2, 3},
        EndsCase{"UnequalEnds", RuleBergen, TileOf(5, 2), 2, TileOf(3, 1), 3, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A fresh table has no chain, so both end tests are false even though the end values left at 5 and
// 5 would pass.
TEST(EndTests, AreFalseOnAnEmptyChainWhateverLastRoundLeft) {
    TestTable t;
    t.Table.LeftValue = 5;
    t.Table.RightValue = 5;
    EXPECT_FALSE(t.Table.EndsMultipleOfFive());
    EXPECT_FALSE(t.Table.EndsEqual());
}

class ScoringRule : public testing::TestWithParam<int> {};

// 5-1 opens; 1-0 then 0-5 are laid at the right end. The last lay leaves 5 and 5: a multiple of
// five and equal ends at once.
TEST_P(ScoringRule, ALayScoresOnlyUnderTheRuleInForce) {
    const int rule = GetParam();
    TestTable t;
    t.Table.SetRule(rule);
    SetHands(t.Table, {TileOf(1, 0)}, {TileOf(5, 0)});
    OpenChain(t.Table, TileOf(5, 1));
    // Clearing the log after the opening leaves only the two lays' synced sounds.
    t.Host.Log.clear();
    LayOnChain(t.Table, TileOf(1, 0), ComputerHand);
    LayOnChain(t.Table, TileOf(5, 0), PlayerHand);
    ASSERT_EQ(t.Table.LeftValue, 5);
    ASSERT_EQ(t.Table.RightValue, 5);

    const std::vector<std::string> synced = t.Host.Entries("sync sound");
    switch (rule) {
    case RuleDoubleSix: // each lay counts one tile
        EXPECT_EQ(t.Table.ComputerScore(), 1);
        EXPECT_EQ(t.Table.PlayerScore(), 1);
        EXPECT_THAT(synced, IsEmpty());
        break;
    case RuleDoubleSixPoints:
        EXPECT_EQ(t.Table.ComputerScore() + t.Table.PlayerScore(), 0);
        EXPECT_THAT(synced, IsEmpty());
        break;
    // Under Bergen the first lay leaves 5 and 0, which are unequal, and only the second, with 5
    // and 5, scores a double cap of 2.
    case RuleMuggins: // 5 + 0, then 5 + 5
        EXPECT_EQ(t.Table.ComputerScore(), 1);
        EXPECT_EQ(t.Table.PlayerScore(), 2);
        EXPECT_THAT(synced, ElementsAre("Cinq", "Cinq"));
        break;
    case RuleBergen:
        EXPECT_EQ(t.Table.ComputerScore(), 0);
        EXPECT_EQ(t.Table.PlayerScore(), 2);
        EXPECT_THAT(synced, ElementsAre("cap"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRule, ScoringRule, testing::Values(0, 1, 2, 3));

} // namespace
