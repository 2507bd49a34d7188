#pragma once

#include "game.h"
#include "layout.h"

#include <QList>
#include <QPoint>
#include <QRect>

// Points of the 800x600 panel that a player aims at, on the rules screen and on the table; the
// table's own come from its layout.
namespace PanelPoints {

// The rules screen: the four rule pictures (129x129), its Play, rule-text and Quit pictures.
inline constexpr QPoint RulePictures[] = {
    {116 + 64, 173 + 64}, {255 + 64, 247 + 64}, {418 + 64, 247 + 64}, {557 + 64, 173 + 64}};
inline constexpr QPoint RulesPlay{167 + 99, 411 + 33};
inline constexpr QPoint RulesText{427 + 99, 411 + 33};
inline constexpr QPoint RulesQuit{695 + 52, 474 + 21};

// The table: the middle of each of its buttons and of the message dialog's OK picture.
inline constexpr QPoint Middle(QRect r) {
    return {r.x() + r.width() / 2, r.y() + r.height() / 2};
}
inline constexpr QPoint PlayButton = Middle(Layout::PlayBtnRect);
inline constexpr QPoint PassButton = Middle(Layout::PassBtnRect);
inline constexpr QPoint AbortButton = Middle(Layout::AbortBtnRect);
inline constexpr QPoint OptionsButton = Middle(Layout::OptBtnRect);
inline constexpr QPoint RulesButton = Middle(Layout::RulesBtnRect);
inline constexpr QPoint QuitButton = Middle(Layout::QuitBtnRect);
inline constexpr QPoint MessageOk = Layout::MessageOffset + Middle(Layout::MessageOkRect);

// The middle of stock cell (column, row), of the player's hand slot (1..7), and the chain area.
inline constexpr QPoint StockCell(int column, int row) {
    return {Game::StockLeft + Game::CellWidth * column + Game::CellWidth / 2,
            Game::StockTop + Game::CellHeight * row + Game::CellHeight / 2};
}
inline constexpr QPoint HandSlot(int slot) {
    return {Game::PlayerHandLeft + Game::CellWidth * (slot - 1) + Game::CellWidth / 2,
            Game::PlayerHandTop + Game::CellHeight / 2};
}
inline constexpr QRect ChainArea{Game::TableLeft, Game::TableTop,
                                 Game::TableRight - Game::TableLeft,
                                 Game::TableBottom - Game::TableTop};

// Corners of the backgrounds that no control covers, where the screens are recognised.
inline const QList<QPoint> FreeCorners{{3, 3}, {796, 3}, {3, 596}, {796, 596}};

} // namespace PanelPoints
