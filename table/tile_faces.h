#pragma once

#include <QPixmap>

class TileSet;

// The seven pictures one tile paints itself from: its own copies of the set's faces and back,
// and the digit pictures of its two values (A then B) in both orientations.
struct TileFaces {
    QPixmap FaceH, FaceV, HalfAH, HalfAV, HalfBH, HalfBV, Back;
};

// A value outside 0..6 gets an empty half.
TileFaces BuildTileFaces(const TileSet& set, int valueA, int valueB);
// Face down: a copy of Back, whatever the orientation. Face up lying: FaceH with HalfAH at (2,2)
// and HalfBH at (27,2). Face up upright: FaceV with HalfBV at (2,2) and HalfAV at (2,27).
// Digits are drawn opaque. A missing base picture gives an empty picture.
QPixmap Draw(const TileFaces& faces, bool faceUp, bool horizontal);
// Swaps the A and B halves; the caller swaps the tile's values and draws it again.
void Flip(TileFaces& faces);
