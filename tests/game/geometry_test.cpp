// The arithmetic of chain placement: anchor points around a tile, the inside test of the table
// rectangle, and the distances that pick the end of a dropped tile.

#include "chain_geometry.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Each K is checked on two tiles: on the lying one, point 1 is (66, 157), 10 left of the left edge
// 76 at mid-height 144 + 13; points 2 and 3 sit 10 above the top at quarter widths 89 and 115; and
// 4 mirrors 1 past the right edge 128.
struct AnchorCase {
    int K;
    Point Horizontal; // around a lying tile at (76, 144)
    Point Upright;    // around a standing tile at (696, 172)
};

void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << "point " << c.K;
}

class AnchorPoints : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorPoints, LieTenPixelsOutsideAnEdgeClockwise) {
    const AnchorCase& c = GetParam();
    EXPECT_EQ(AnchorPoint({76, 144, 52, 26}, true, c.K), c.Horizontal);
    // On the standing tile the turn starts below: point 1 is 10 under its bottom edge 224, and
    // points 2 and 3 lie 10 left of it at heights 211 and 185.
    EXPECT_EQ(AnchorPoint({696, 172, 26, 52}, false, c.K), c.Upright);
}

INSTANTIATE_TEST_SUITE_P(
    OneToSix, AnchorPoints,
    testing::Values(AnchorCase{1, {66, 157}, {709, 234}}, AnchorCase{2, {89, 134}, {686, 211}},
                    AnchorCase{3, {115, 134}, {686, 185}}, AnchorCase{4, {138, 157}, {709, 162}},
                    AnchorCase{5, {115, 180}, {732, 185}}, AnchorCase{6, {89, 180}, {732, 211}}),
    [](const auto& info) { return "Point" + std::to_string(info.param.K); });

TEST(AnchorPoint, ExistsOnlyForOneToSix) {
    EXPECT_FALSE(AnchorPoint({0, 0, 52, 26}, true, 0));
    EXPECT_FALSE(AnchorPoint({0, 0, 26, 52}, false, 7));
}

TEST(RectInside, IncludesTheEdgesOfTheTable) {
    const Rect table = Rect::FromCorners(76, 144, 722, 306);
    EXPECT_TRUE(RectInside({670, 144, 52, 26}, table)); // right edge 722
    EXPECT_TRUE(RectInside({76, 280, 52, 26}, table));  // bottom edge 306
    EXPECT_TRUE(RectInside(table, table));
    EXPECT_FALSE(RectInside({671, 144, 52, 26}, table)); // one pixel too far right
    EXPECT_FALSE(RectInside({76, 281, 52, 26}, table));
    EXPECT_FALSE(RectInside({75, 144, 52, 26}, table));
    EXPECT_FALSE(RectInside({76, 143, 52, 26}, table));
}

TEST(Distances, AreSquaredFromTheTileToTheOthersTopCorners) {
    const Rect tile{100, 200, 52, 26};
    EXPECT_EQ(DistanceToTopLeft(tile, {103, 204, 52, 26}), 9 + 16);
    // This distance runs from the tile's top-left to the other's top-right: 103 + 52 - 100 = 55
    // across and 4 down.
    EXPECT_EQ(DistanceToTopRight(tile, {103, 204, 52, 26}), 55 * 55 + 16);
    EXPECT_EQ(DistanceToTopLeft(tile, tile), 0);
}

TEST(ChainCandidates, ForAnUprightTileGoingUpTryAboveThenRightThenLeft) {
    const auto rows = ChainCandidates({400, 200, 26, 52}, false, false);
    // Each candidate keeps a 2-pixel gap from the tile: the one above ends at 198 for a top of
    // 200, the right one starts at 428 past the edge 426, and the left one ends at 398.
    EXPECT_EQ(rows[0].Place, Rect::FromCorners(400, 146, 426, 198));
    EXPECT_TRUE(rows[0].Upright);
    EXPECT_EQ(rows[1].Place, Rect::FromCorners(428, 200, 480, 226));
    EXPECT_FALSE(rows[1].Upright);
    EXPECT_EQ(rows[1].Joins, JoinHalf::A);
    EXPECT_EQ(rows[2].Place, Rect::FromCorners(346, 200, 398, 226));
    EXPECT_EQ(rows[2].Joins, JoinHalf::B);
}

} // namespace
