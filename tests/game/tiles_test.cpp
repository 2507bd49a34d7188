// The 28 tiles and the table's images: numbering, picture sizes, the stacking order and what
// lies at a point.

#include "test_table.h"

#include <gtest/gtest.h>

namespace {

TEST(Tiles, AreNumberedFromZeroZeroToSixSixInRowsOfTheHigherValue) {
    TestTable t;
    struct Case {
        int K, A, B;
    };
    // Example: tile 7 is 3-0, since 3·4/2 + 0 + 1 = 7.
    for (const Case c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{3, 1, 1}, Case{7, 3, 0}, Case{15, 4, 4},
                         Case{16, 5, 0}, Case{22, 6, 0}, Case{27, 6, 5}, Case{28, 6, 6}}) {
        EXPECT_EQ(t.Table.Tile(c.K).ValueA, c.A) << "tile " << c.K;
        EXPECT_EQ(t.Table.Tile(c.K).ValueB, c.B) << "tile " << c.K;
        EXPECT_EQ(TileOf(c.A, c.B), c.K);
    }
    int doubles = 0, pips = 0;
    for (const TDomino& tile : t.Table.Tiles) {
        doubles += tile.IsDouble();
        pips += tile.Weight();
    }
    EXPECT_EQ(doubles, 7);
    // Each value from 0 to 6 appears on 8 halves, so the pips total 8 × 21 = 168.
    EXPECT_EQ(pips, 168);
}

TEST(Tiles, TakeTheSizeOfThePictureTheyShow) {
    TestTable t;
    // Judging by the checks below, the sizes are face-up horizontal 60×30, upright 30×60 and the
    // back 58×28.
    t.Table.SetTileSizes({60, 30, 30, 60, 58, 28});
    TDomino& tile = t.Table.Tile(9);
    // SetTileSizes already resized this face-down tile, before any Draw.
    EXPECT_EQ(tile.Image.Width, 58); // face down
    tile.FaceUp = true;
    t.Table.Draw(tile);
    // Draw takes the size from the face and orientation that were just set.
    EXPECT_EQ(tile.Image.Width, 60);
    EXPECT_EQ(tile.Image.Height, 30);
    tile.Horizontal = false;
    t.Table.Draw(tile);
    EXPECT_EQ(tile.Image.Width, 30);
    EXPECT_EQ(tile.Image.Height, 60);
    tile.FaceUp = false; // a face-down tile shows its back whatever its orientation
    t.Table.Draw(tile);
    EXPECT_EQ(tile.Image.Width, 58);
    EXPECT_EQ(tile.Image.Height, 28);
}

TEST(Tiles, KeepTheirFlippedOrderIntoTheNextRound) {
    TestTable t;
    TDomino& tile = t.Table.Tile(TileOf(5, 2));
    t.Table.Flip(tile);
    // The flip swaps ValueA and ValueB, and ShuffleToStock keeps that order.
    t.Table.ShuffleToStock();
    EXPECT_EQ(tile.ValueA, 2);
    EXPECT_EQ(tile.ValueB, 5);
}

TEST(TopmostTileAt, CountsLeftAndTopEdgesInAndRightAndBottomEdgesOut) {
    TestTable t;
    TDomino& tile = t.Table.Tile(5);
    tile.Image.Left = 300;
    tile.Image.Top = 10;
    EXPECT_EQ(t.Table.TopmostTileAt(300, 10), 5);
    // The points at 351 and 35 are inside while 352 and 36 are not. So the image spans 52 by 26
    // from its corner, and its far edges are exclusive.
    EXPECT_EQ(t.Table.TopmostTileAt(351, 35), 5);
    EXPECT_EQ(t.Table.TopmostTileAt(352, 20), 0);
    EXPECT_EQ(t.Table.TopmostTileAt(320, 36), 0);
}

TEST(TopmostTileAt, FindsTheTileRaisedLastWhereImagesOverlap) {
    TestTable t;
    t.Table.ShuffleToStock();
    SetHands(t.Table, {}, {3, 4});
    TDomino& under = t.Table.Tile(3);
    TDomino& dragged = t.Table.Tile(4);
    // Tile 4 is dragged over tile 3: pressing raises it above every other tile.
    TableSetup::PlayersTurn(t.Table, true);
    // Presses tile 4 at offset (0, 0); the player's turn set just above lets the press start a
    // drag.
    t.Table.KovaImage1MouseDown(4, MouseButton::Left, true, 0, 0);
    // Moves tile 4 so its left edge lies 10 px right of tile 3's left edge. A point 20 px in from
    // tile 3's left therefore lies over both tiles, and one 5 px in lies over tile 3 alone.
    t.Table.KovaImage1MouseMove(4, under.Image.Left - dragged.Image.Left + 10, 0);
    EXPECT_EQ(t.Table.StackingOrder().back(), 4);
    EXPECT_EQ(t.Table.TopmostTileAt(under.Image.Left + 20, under.Image.Top + 5), 4);
    EXPECT_EQ(t.Table.TopmostTileAt(under.Image.Left + 5, under.Image.Top + 5), 3);
}

} // namespace
