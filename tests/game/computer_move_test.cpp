// The computer's choice of a tile under each rule, from what it can see: its hand, the chain
// and the open ends.

#include "test_table.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct MoveCase {
    const char* Name;
    int Rule;
    std::vector<int> Computer, Player;
    int LeftTile, LeftValue, RightTile, RightValue; // LeftTile 0: the chain is empty
    std::vector<int> AlsoOnChain;
    int Expected; // 0: none
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.Name;
}

class ComputerMove : public testing::TestWithParam<MoveCase> {};

TEST_P(ComputerMove, PicksTheRulesPreferredTile) {
    const MoveCase& c = GetParam();
    TestTable t;
    t.Table.SetRule(c.Rule);
    SetHands(t.Table, c.Computer, c.Player);
    if (c.LeftTile) {
        for (int k : c.AlsoOnChain) {
            t.Table.Tile(k).Location = Chain;
        }
        for (int k : {c.LeftTile, c.RightTile}) {
            t.Table.Tile(k).Location = Chain;
        }
        t.Table.LeftEnd = &t.Table.Tile(c.LeftTile);
        t.Table.RightEnd = &t.Table.Tile(c.RightTile);
        t.Table.LeftValue = c.LeftValue;
        t.Table.RightValue = c.RightValue;
    }
    const TDomino* chosen = t.Table.ChooseComputerMove();
    EXPECT_EQ(chosen ? t.Table.NumberOf(*chosen) : 0, c.Expected);
    // Asking again changes nothing and gives the same tile.
    EXPECT_EQ(t.Table.ChooseComputerMove(), chosen);
}

MoveCase OnlyOneFits(int rule) {
    return {"", rule,        {TileOf(6, 6), TileOf(2, 1)}, {}, TileOf(2, 3), 2, TileOf(4, 5), 4,
            {}, TileOf(2, 1)};
}

std::vector<MoveCase> Cases() {
    std::vector<MoveCase> cases = {
        {"EmptyChainHeaviestLowerNumberOnTies",
         RuleMuggins,
         {TileOf(6, 4), TileOf(5, 5), TileOf(1, 0)},
         {},
         0,
         0,
         0,
         0,
         {},
         TileOf(5, 5)},
        {"NothingFits",
         RuleDoubleSix,
         {TileOf(6, 6), TileOf(1, 1)},
         {},
         TileOf(2, 3),
         2,
         TileOf(4, 5),
         4,
         {},
         0},
        // The 2s are seen three times (2-1 in hand, 2-3 and 2-6 on the chain), the 4s twice; the
        // player's 4-4 and 4-1 are not seen.
        {"Rule0CoversTheValueSeenMost",
         RuleDoubleSix,
         {TileOf(2, 1), TileOf(4, 0), TileOf(6, 6)},
         {TileOf(4, 4), TileOf(4, 1)},
         TileOf(2, 3),
         2,
         TileOf(4, 5),
         4,
         {TileOf(2, 6)},
         TileOf(2, 1)},
        {"Rule0OnEqualCountsTheLaterCandidateDecides",
         RuleDoubleSixPoints,
         {TileOf(2, 1), TileOf(4, 0), TileOf(6, 6)},
         {TileOf(4, 4), TileOf(4, 1)},
         TileOf(2, 3),
         2,
         TileOf(4, 5),
         4,
         {},
         TileOf(4, 0)},
        // 4-2 fits both ends and counts for the right end's 4, seen twice; the 2s, seen four
        // times, are covered by 2-0 alone.
        {"Rule0ATileFittingBothEndsCountsForTheRightEnd",
         RuleDoubleSix,
         {TileOf(2, 0), TileOf(4, 2)},
         {},
         TileOf(2, 3),
         2,
         TileOf(4, 5),
         4,
         {TileOf(2, 6)},
         TileOf(2, 0)},
        {"Rule2HeavierOfTheTilesMakingFive",
         RuleMuggins,
         {TileOf(2, 1), TileOf(4, 1), TileOf(4, 3)},
         {},
         TileOf(1, 5),
         1,
         TileOf(3, 6),
         3,
         {},
         TileOf(4, 3)},
        {"Rule2ADoubleCountsTwice",
         RuleMuggins,
         {TileOf(3, 1), TileOf(6, 6)},
         {},
         TileOf(3, 5),
         3,
         TileOf(6, 2),
         6,
         {},
         TileOf(6, 6)},
        // 4-4 at the left end counts 8: 2-1 makes 2 + 8, while 6-1 would make 6 + 4 if the
        // double counted once.
        {"Rule2ADoubleAtTheOtherEndCountsTwice",
         RuleMuggins,
         {TileOf(2, 1), TileOf(6, 1)},
         {},
         TileOf(4, 4),
         4,
         TileOf(5, 1),
         1,
         {},
         TileOf(2, 1)},
        // Only 0-0 leaves ends adding up to a multiple of five, and that multiple is 0; without
        // it the heavier 6-0 would be laid.
        {"Rule2ZeroCountsAsAMultipleOfFive",
         RuleMuggins,
         {TileOf(0, 0), TileOf(3, 0), TileOf(6, 0)},
         {},
         TileOf(0, 1),
         0,
         TileOf(0, 2),
         0,
         {},
         TileOf(0, 0)},
        {"Rule2WithoutAFiveTheHeaviestCandidateLowerNumberOnTies",
         RuleMuggins,
         {TileOf(4, 1), TileOf(3, 2)},
         {},
         TileOf(1, 5),
         1,
         TileOf(3, 6),
         3,
         {},
         TileOf(3, 2)},
        {"Rule3TheTileFittingBothEnds",
         RuleBergen,
         {TileOf(6, 5), TileOf(5, 3), TileOf(3, 1)},
         {},
         TileOf(3, 0),
         3,
         TileOf(5, 1),
         5,
         {},
         TileOf(5, 3)},
        {"Rule3WithoutOneTheHeaviestCandidate",
         RuleBergen,
         {TileOf(3, 2), TileOf(6, 5), TileOf(4, 3)},
         {},
         TileOf(3, 0),
         3,
         TileOf(5, 1),
         5,
         {},
         TileOf(6, 5)},
    };
    const char* names[] = {"OnlyOneFitsRule0", "OnlyOneFitsRule1", "OnlyOneFitsRule2",
                           "OnlyOneFitsRule3"};
    for (int rule = 0; rule <= 3; ++rule) {
        cases.push_back(OnlyOneFits(rule));
        cases.back().Name = names[rule];
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerMove, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
