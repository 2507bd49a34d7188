#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Points of the 800x600 panel that a player aims at, on the rules screen and on the table.
namespace PanelPoints {

// The rules screen: the four rule pictures (129x129), its Play, rule-text and Quit pictures.
inline constexpr QPoint RulePictures[] = {
    {116 + 64, 173 + 64}, {255 + 64, 247 + 64}, {418 + 64, 247 + 64}, {557 + 64, 173 + 64}};
inline constexpr QPoint RulesPlay{167 + 99, 411 + 33};
inline constexpr QPoint RulesText{427 + 99, 411 + 33};
inline constexpr QPoint RulesQuit{695 + 52, 474 + 21};

// The table: the middle of each of its buttons and of the message dialog's OK picture. Written
// out, so that a wrong place in the program's layout fails instead of being followed.
inline constexpr QPoint PlayButton{732, 474};
inline constexpr QPoint PassButton{170, 567};
inline constexpr QPoint AbortButton{287, 567};
inline constexpr QPoint OptionsButton{404, 567};
inline constexpr QPoint RulesButton{521, 567};
inline constexpr QPoint QuitButton{638, 567};
inline constexpr QPoint MessageOk{404, 288};

// The middle of stock cell (column 0..6, row 0..3), of the player's hand slot (1..7), and the
// chain area.
inline constexpr QPoint StockCell(int column, int row) {
    return {158 + 54 * column, 431 + 28 * row};
}
inline constexpr QPoint HandSlot(int slot) {
    return {237 + 54 * (slot - 1), 354};
}
inline constexpr QRect ChainArea{76, 144, 646, 162};

// Corners of the backgrounds that no control covers, where the screens are recognised.
inline const QList<QPoint> FreeCorners{{3, 3}, {796, 3}, {3, 596}, {796, 596}};

} // namespace PanelPoints
