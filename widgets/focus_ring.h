#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The ring that shows which control or tile the keyboard acts on: a golden band between two
// black lines, seen on the felt, on a white tile and on a black window alike.
namespace FocusRing {

inline constexpr QColor Band{255, 210, 0};
inline constexpr QColor Edge{0, 0, 0};
inline constexpr int BandWidth = 3;
inline constexpr int EdgeWidth = 1;
inline constexpr int Width = BandWidth + 2 * EdgeWidth; // from the outer edge inwards
// How far a tile's ring reaches beyond the tile: it covers only the tile's outermost pixel and
// leaves the pips seen.
inline constexpr int TileOutset = Width - 1;

// Paints the ring inside outer.
void Paint(QPainter& painter, const QRect& outer);

} // namespace FocusRing
