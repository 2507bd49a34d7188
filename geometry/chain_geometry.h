#pragma once

// Where a tile laid on the chain goes, as plain arithmetic on image rectangles. The chain grows
// from its end tile q: points 10 pixels around q tell which side of q already holds chain tiles,
// and the first of three candidate places that lies inside the table rectangle is taken.

#include "table_rect.h"

#include <array>
#include <optional>

// The point k (1..6, clockwise) lying 10 pixels outside an edge of a tile image; none for any
// other k. For a horizontal tile points 1, 2 and 6 surround its left half, for an upright one its
// lower half.
std::optional<Point> AnchorPoint(const Rect& tile, bool horizontal, int k);

// a lies wholly inside b, edges included.
bool RectInside(const Rect& a, const Rect& b);

// Squared distance from tile's top-left corner to other's top-left corner.
int DistanceToTopLeft(const Rect& tile, const Rect& other);
// Squared distance from tile's top-left corner to other's top-right corner.
int DistanceToTopRight(const Rect& tile, const Rect& other);

// The half of the new tile that touches q: after the join that half shows the matched value.
enum class JoinHalf { A, B };

struct ChainCandidate {
    Rect Place;   // the tile's image lies with its top-left corner at Place's
    bool Upright; // the tile is turned upright before it is placed
    JoinHalf Joins;
};

// The three places to try, in order, for a tile joining the end tile q. back: q's left half
// (horizontal q) or lower half (upright q) has no chain neighbour, so the chain runs on that way.
// Sizes are read from q alone.
std::array<ChainCandidate, 3> ChainCandidates(const Rect& q, bool qHorizontal, bool back);
