// Laying tiles on the chain: the end a tile takes, how it is turned, and where it lies, down to
// the ring that the whole set makes round the table.

#include "test_table.h"

#include <gtest/gtest.h>

#include <ostream>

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

TEST(ChainPlacement, ATileFittingBothEndsGoesRightUnlessDroppedNearerTheLeft) {
    // 3-5 opens and 5-6 lies right of it: the ends show 3 and 6, and 3-6 fits both.
    for (const bool dropped : {false, true}) {
        TestTable t;
        SetHands(t.Table, {}, {TileOf(6, 3)});
        OpenChain(t.Table, Showing(t.Table, 3, 5));
        LayOnChain(t.Table, Showing(t.Table, 5, 6));
        Showing(t.Table, 3, 6);
        if (dropped) {
            DropOnChain(t.Table, TileOf(6, 3), 70, 200);
            EXPECT_EQ(t.Table.LeftEnd, &t.Table.Tile(TileOf(6, 3)));
            EXPECT_EQ(t.Table.LeftValue, 6);
        } else {
            LayOnChain(t.Table, TileOf(6, 3), PlayerHand);
            EXPECT_EQ(t.Table.RightEnd, &t.Table.Tile(TileOf(6, 3)));
            EXPECT_EQ(t.Table.RightValue, 3);
        }
    }
}

// Every tile given the values 0-1 (the opening), 1-1 (fits only the right end) or 0-0 (fits
// only the left end), so that a test decides the end of each lay.
struct RingTable {
    RingTable() {
        SetHands(t.Table, {}, {});
        t.Table.Tile(1).ValueA = 0;
        t.Table.Tile(1).ValueB = 1;
        OpenChain(t.Table, 1);
    }
    void Lay(int k, bool right) {
        TDomino& tile = t.Table.Tile(k);
        tile.ValueA = tile.ValueB = right ? 1 : 0;
        LayOnChain(t.Table, k);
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
