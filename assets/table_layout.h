#pragma once

#include <QRect>

// Where the game puts things on the 800x600 table, in panel pixels; the backgrounds are drawn
// around these places.
namespace TableLayout {

constexpr int CellWidth = 54;
constexpr int CellHeight = 28;
constexpr int TileLong = 52;
constexpr int TileShort = 26;
constexpr int HandSlots = 7;
constexpr int StockColumns = 7;
constexpr int StockRows = 4;

constexpr QPoint ComputerHand(210, 78);
constexpr QPoint PlayerHand(210, 340);
constexpr QPoint Stock(131, 417);
constexpr QRect ComputerName(344, 107, 113, 19);
constexpr QRect PlayerName(344, 320, 113, 19);
constexpr QRect ScoreNameTop(560, 435, 73, 19);
constexpr QRect ScoreValueTop(637, 432, 44, 25);
constexpr QRect ScoreValueBottom(637, 488, 44, 25);

constexpr QRect PlayButton(700, 406, 64, 136);
constexpr int BarTop = 544;
constexpr int BarButtonWidth = 113;
constexpr int BarButtonHeight = 46;
constexpr int BarLefts[5] = {114, 231, 348, 465, 582};
constexpr QRect HintButton(616, 334, 104, 40); // "Conseil", right of the player's hand

} // namespace TableLayout
