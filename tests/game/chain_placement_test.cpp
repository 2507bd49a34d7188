// Laying tiles on the chain: the end a tile takes, how it is turned, and where it lies, down to
// the ring that the whole set makes round the table.

#include "test_table.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace {

// The player drags tile k during his turn and lets it go with its image's corner at
// (left, top); then the tile is laid.
void DropOnChain(Game& game, int k, int left, int top) {
    TableSetup::PlayersTurn(game, true);
    const TileImage image = game.Tile(k).Image;
    game.KovaImage1MouseDown(k, MouseButton::Left, true, 10, 10);
    game.KovaImage1MouseMove(k, 10 + left - image.Left, 10 + top - image.Top);
    game.KovaImage1MouseUp(k, MouseButton::Left, 10, 10);
    TableSetup::PlayersTurn(game, false);
    ASSERT_EQ(game.Tile(k).Image.Left, left);
    ASSERT_EQ(game.Tile(k).Image.Top, top);
    LayOnChain(game, k, PlayerHand);
}

void ExpectAt(const Game& game, int k, int left, int top, bool horizontal) {
    const TDomino& tile = game.Tile(k);
    EXPECT_EQ(tile.Image.Left, left) << "tile " << k;
    EXPECT_EQ(tile.Image.Top, top) << "tile " << k;
    EXPECT_EQ(tile.Horizontal, horizontal) << "tile " << k;
    EXPECT_EQ(tile.Location, Chain) << "tile " << k;
}

TEST(ChainPlacement, FollowsTheWorkedSequence) {
    TestTable t;
    SetHands(t.Table, {}, {});
    const int opening = Showing(t.Table, 3, 5);
    const int fiveOne = Showing(t.Table, 5, 1);
    const int oneThree = Showing(t.Table, 1, 3);
    const int threeSix = Showing(t.Table, 3, 6);
    OpenChain(t.Table, opening);

    // 5-1 matches only the right end: to the right, its 5 against the opening tile's 5.
    LayOnChain(t.Table, fiveOne);
    ExpectAt(t.Table, fiveOne, 130, 144, true);
    EXPECT_EQ(t.Table.Tile(fiveOne).ValueA, 5);
    EXPECT_EQ(t.Table.RightValue, 1);

    // 1-3 fits both ends but is not dropped: the right end; probe 1 finds the opening tile.
    LayOnChain(t.Table, oneThree);
    ExpectAt(t.Table, oneThree, 184, 144, true);
    EXPECT_EQ(t.Table.Tile(oneThree).ValueA, 1);
    EXPECT_EQ(t.Table.RightValue, 3);
    EXPECT_EQ(t.Table.RightEnd, &t.Table.Tile(oneThree));

    // 3-6 dropped nearer the opening tile, its image over the opening tile's probe point 6:
    // the left end, upright below the opening tile, turned so that its top half shows 3.
    t.Table.Tile(threeSix).Location = PlayerHand;
    DropOnChain(t.Table, threeSix, 60, 180);
    ExpectAt(t.Table, threeSix, 76, 172, false);
    EXPECT_EQ(t.Table.Tile(threeSix).ValueB, 3);
    EXPECT_EQ(t.Table.Tile(threeSix).ValueA, 6);
    EXPECT_EQ(t.Table.LeftValue, 6);
    EXPECT_EQ(t.Table.LeftEnd, &t.Table.Tile(threeSix));
}

TEST(ChainPlacement, ProbesLookThroughTheDroppedTileToTheChainBeneath) {
    // 3-5 opens, 5-1 lies right of it. The player drops 1-2 with its image over the point
    // left of 5-1, where the opening tile lies: the chain still runs on to the right.
    TestTable t;
    SetHands(t.Table, {}, {TileOf(2, 1)});
    OpenChain(t.Table, Showing(t.Table, 3, 5));
    LayOnChain(t.Table, Showing(t.Table, 5, 1));
    DropOnChain(t.Table, TileOf(2, 1), 100, 150);
    ExpectAt(t.Table, TileOf(2, 1), 184, 144, true);
    EXPECT_EQ(t.Table.RightValue, 2);
}

struct SecondTileCase {
    const char* Name;
    int First, Second; // shown ValueA-ValueB as tens and units: 44 is 4-4
    bool Dropped;
    int DropLeft, DropTop;
    int Left, Top;
    bool Horizontal;
};

void PrintTo(const SecondTileCase& c, std::ostream* os) {
    *os << c.Name;
}

class SecondTile : public testing::TestWithParam<SecondTileCase> {};

TEST_P(SecondTile, GoesUnderTheFirstTileOrToItsRight) {
    const SecondTileCase& c = GetParam();
    TestTable t;
    const int second = TileOf(c.Second / 10, c.Second % 10);
    SetHands(t.Table, {}, {second});
    OpenChain(t.Table, Showing(t.Table, c.First / 10, c.First % 10));
    Showing(t.Table, c.Second / 10, c.Second % 10);
    if (c.Dropped) {
        DropOnChain(t.Table, second, c.DropLeft, c.DropTop);
    } else {
        LayOnChain(t.Table, second, PlayerHand);
    }
    ExpectAt(t.Table, second, c.Left, c.Top, c.Horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondTile,
    testing::Values(
        SecondTileCase{"MatchingTheLeftValueGoesUnder", 35, 31, false, 0, 0, 76, 172, false},
        SecondTileCase{"MatchingOnlyTheRightValueGoesRight", 35, 51, false, 0, 0, 130, 144, true},
        SecondTileCase{"ClickedOnADoubleGoesUnder", 44, 42, false, 0, 0, 76, 172, false},
        SecondTileCase{"DroppedNearerTheDoublesTopRightGoesRight", 44, 42, true, 140, 150, 130, 144,
                       true},
        SecondTileCase{"DroppedNearerTheDoublesTopLeftGoesUnder", 44, 42, true, 70, 175, 76, 172,
                       false},
        // Equally far from both corners of a double: the left end.
        SecondTileCase{"DroppedHalfWayGoesUnder", 44, 42, true, 102, 200, 76, 172, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A tile fitting both ends: the right end, unless the player dropped it nearer the left end
// tile (measured between top-left corners), the left end on a tie.
struct BothEndsCase {
    const char* Name;
    Location From;
    bool Dropped;
    int DropLeft, DropTop;
    bool AtLeft;
};

void PrintTo(const BothEndsCase& c, std::ostream* os) {
    *os << c.Name;
}

class FittingBothEnds : public testing::TestWithParam<BothEndsCase> {};

TEST_P(FittingBothEnds, GoesToTheRightEndUnlessDroppedNearerTheLeft) {
    const BothEndsCase& c = GetParam();
    // 3-5 opens at the table's corner and six tiles run right of it to 5-6 at (400, 144): the
    // ends show 3 and 6, and 3-6 fits both. From its hand slot, 3-6 lies nearer the left end.
    TestTable t;
    const int both = TileOf(6, 3);
    SetHands(t.Table, c.From == ComputerHand ? std::vector<int>{both} : std::vector<int>{},
             c.From == PlayerHand ? std::vector<int>{both} : std::vector<int>{});
    OpenChain(t.Table, Showing(t.Table, 3, 5));
    for (const auto& [a, b] : {std::pair{5, 1}, {1, 2}, {2, 4}, {4, 0}, {0, 5}, {5, 6}}) {
        LayOnChain(t.Table, Showing(t.Table, a, b));
    }
    ASSERT_EQ(t.Table.RightEnd->Image.Left, 400);
    ASSERT_EQ(t.Table.RightValue, 6);
    const int leftEnd = t.Table.NumberOf(*t.Table.LeftEnd);
    const int rightEnd = t.Table.NumberOf(*t.Table.RightEnd);
    Showing(t.Table, 3, 6);
    if (c.Dropped) {
        DropOnChain(t.Table, both, c.DropLeft, c.DropTop);
    } else {
        LayOnChain(t.Table, both, c.From);
    }
    const TDomino& laid = t.Table.Tile(both);
    EXPECT_EQ(c.AtLeft ? t.Table.LeftEnd : t.Table.RightEnd, &laid);
    EXPECT_EQ(t.Table.NumberOf(*(c.AtLeft ? t.Table.RightEnd : t.Table.LeftEnd)),
              c.AtLeft ? rightEnd : leftEnd);
    EXPECT_EQ(c.AtLeft ? t.Table.LeftValue : t.Table.RightValue, c.AtLeft ? 6 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittingBothEnds,
    testing::Values(BothEndsCase{"TheComputersTile", ComputerHand, false, 0, 0, false},
                    BothEndsCase{"AClickedTile", PlayerHand, false, 0, 0, false},
                    BothEndsCase{"DroppedNearerTheLeftEnd", PlayerHand, true, 80, 190, true},
                    BothEndsCase{"DroppedNearerTheRightEnd", PlayerHand, true, 390, 190, false},
                    // (238, 200) is 162 across and 56 down from both ends' corners.
                    BothEndsCase{"DroppedEquallyFarFromBothEnds", PlayerHand, true, 238, 200,
                                 true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The opening tile shows 0-1; every other tile is given values that fit only the end it is
// laid at (the right end runs through 1, 2 and 3, the left one through 0, 4 and 5), and never a
// double, so that a tile joined by the wrong half shows it. Every lay checks that the half
// nearer the end tile it joins shows the value it matched and that its other half is the new
// open value.
struct RingTable {
    RingTable() {
        SetHands(t.Table, {}, {});
        t.Table.Tile(1).ValueA = 0;
        t.Table.Tile(1).ValueB = 1;
        OpenChain(t.Table, 1);
    }
    void Lay(int k, bool right) {
        static constexpr int NextRight[] = {0, 2, 3, 1, 0, 0, 0};
        static constexpr int NextLeft[] = {4, 0, 0, 0, 5, 0, 0};
        Game& game = t.Table;
        const TDomino& joined = right ? *game.RightEnd : *game.LeftEnd;
        const int matched = right ? game.RightValue : game.LeftValue;
        const int open = right ? NextRight[matched] : NextLeft[matched];
        TDomino& tile = game.Tile(k);
        // Either way round: the join must turn it whenever it comes the wrong way.
        tile.ValueA = static_cast<std::uint8_t>(k % 2 ? matched : open);
        tile.ValueB = static_cast<std::uint8_t>(k % 2 ? open : matched);
        LayOnChain(game, k);

        ASSERT_EQ(right ? game.RightEnd : game.LeftEnd, &tile) << "tile " << k;
        EXPECT_EQ(right ? game.RightValue : game.LeftValue, open) << "tile " << k;
        // A horizontal tile shows ValueA on its left half, an upright one on its bottom half.
        const Rect r = tile.Image.Bounds();
        const Rect halfA = tile.Horizontal
                               ? Rect{r.Left, r.Top, r.Width / 2, r.Height}
                               : Rect{r.Left, r.Top + r.Height / 2, r.Width, r.Height / 2};
        const Rect halfB = tile.Horizontal
                               ? Rect{r.Left + r.Width / 2, r.Top, r.Width / 2, r.Height}
                               : Rect{r.Left, r.Top, r.Width, r.Height / 2};
        const Rect q = joined.Image.Bounds();
        const bool aJoins = CentresApart(halfA, q) < CentresApart(halfB, q);
        EXPECT_EQ(aJoins ? tile.ValueA : tile.ValueB, matched)
            << "tile " << k << " at (" << r.Left << ", " << r.Top << ")";
        EXPECT_EQ(aJoins ? tile.ValueB : tile.ValueA, open) << "tile " << k;
    }
    // The squared distance between the centres, in half pixels.
    static int CentresApart(const Rect& a, const Rect& b) {
        const int dx = (2 * a.Left + a.Width) - (2 * b.Left + b.Width);
        const int dy = (2 * a.Top + a.Height) - (2 * b.Top + b.Height);
        return dx * dx + dy * dy;
    }
    TestTable t;
};

TEST(Ring, TheRightEndRunsClockwiseRoundTheTable) {
    RingTable r;
    for (int k = 2; k <= 28; ++k) {
        r.Lay(k, true);
    }
    int k = 2;
    for (int x = 130; x <= 670; x += 54) {
        ExpectAt(r.t.Table, k++, x, 144, true);
    }
    ExpectAt(r.t.Table, k++, 696, 172, false);
    ExpectAt(r.t.Table, k++, 696, 226, false);
    for (int x = 670; x >= 76; x -= 54) {
        ExpectAt(r.t.Table, k++, x, 280, true);
    }
    ExpectAt(r.t.Table, k++, 76, 226, false);
    ExpectAt(r.t.Table, k++, 76, 172, false);
    EXPECT_EQ(k, 29);
}

TEST(Ring, TheLeftEndRunsCounterClockwiseInsideTheRing) {
    RingTable r;
    for (int k = 2; k <= 28; ++k) {
        r.Lay(k, false);
    }
    int k = 2;
    ExpectAt(r.t.Table, k++, 76, 172, false);
    ExpectAt(r.t.Table, k++, 76, 226, false);
    for (int x = 76; x <= 670; x += 54) {
        ExpectAt(r.t.Table, k++, x, 280, true);
    }
    ExpectAt(r.t.Table, k++, 696, 226, false);
    ExpectAt(r.t.Table, k++, 696, 172, false);
    for (int x = 642; x >= 102; x -= 54) {
        ExpectAt(r.t.Table, k++, x, 172, true);
    }
    EXPECT_EQ(k, 29);
}

TEST(Ring, TheTwoEndsNeverMeetWhateverTheOrderOfEnds) {
    const Rect table = Rect::FromCorners(76, 144, 722, 306);
    for (unsigned pattern = 0; pattern < 64; ++pattern) {
        RingTable r;
        std::uint32_t bits = pattern * 2654435761u;
        for (int k = 2; k <= 28; ++k, bits = bits * 1103515245u + 12345u) {
            r.Lay(k, (bits >> 16) & 1);
        }
        for (int a = 1; a <= 28; ++a) {
            const Rect ra = r.t.Table.Tile(a).Image.Bounds();
            ASSERT_TRUE(RectInside(ra, table)) << "pattern " << pattern << ": tile " << a;
            for (int b = a + 1; b <= 28; ++b) {
                ASSERT_FALSE(ra.Intersects(r.t.Table.Tile(b).Image.Bounds()))
                    << "pattern " << pattern << ": tiles " << a << " and " << b;
            }
        }
    }
}

} // namespace
