#pragma once

#include "table_rect.h"

// Every place of the game's screens, named once: the 800x600 table panel, the message dialog,
// the rules screen, the rule-text window and the statistics page. The rules, the windows, the asset
// generator (which draws the backgrounds around these places) and the tests all read them from
// here. Positions are in pixels of the screen they belong to, x to the right and y downwards.

namespace TableLayout {

inline constexpr int PanelWidth = 800;
inline constexpr int PanelHeight = 600;
inline constexpr Rect Panel{0, 0, PanelWidth, PanelHeight};

// A tile's picture is TileLong x TileShort lying or face down, TileShort x TileLong upright.
inline constexpr int TileLong = 52;
inline constexpr int TileShort = 26;

// The stock is a grid of StockColumns x StockRows cells; a hand is a row of HandSlots cells of
// the same pitch.
inline constexpr Point StockCorner{131, 417}; // top-left of stock cell (0, 0)
inline constexpr int CellWidth = 54;
inline constexpr int CellHeight = 28;
inline constexpr int StockColumns = 7;
inline constexpr int StockRows = 4;
inline constexpr int HandSlots = 7;                 // a hand never holds more tiles
inline constexpr Point ComputerHandCorner{210, 78}; // top-left of the computer's slot 1
inline constexpr Point PlayerHandCorner{210, 340};  // top-left of the player's slot 1

// The chain runs inside this area; its first tile lies at its top-left corner.
inline constexpr Rect ChainArea = Rect::FromCorners(76, 144, 722, 306);

// The labels over the hands and in the score table.
inline constexpr Rect ComputerName{344, 107, 113, 19};      // "Dovid" over the computer's hand
inline constexpr Rect PlayerName{344, 320, 113, 19};        // "Joueur" over the player's hand
inline constexpr Rect ComputerScoreName{560, 435, 73, 19};  // "Dovid" in the score table
inline constexpr Rect PlayerScoreName{560, 491, 73, 19};    // "Joueur" in the score table
inline constexpr Rect ComputerScoreValue{637, 432, 44, 25}; // the computer's score
inline constexpr Rect PlayerScoreValue{637, 488, 44, 25};   // the player's score
inline constexpr Rect Commentary{136, 192, 529, 65};

// The picture buttons at their designed sizes; a skin picture of another size resizes them.
inline constexpr Rect PlayButton{700, 406, 64, 136};
inline constexpr Rect PassButton{114, 544, 113, 46};
inline constexpr Rect AbandonButton{231, 544, 113, 46};
inline constexpr Rect OptionsButton{348, 544, 113, 46};
inline constexpr Rect RulesButton{465, 544, 113, 46};
inline constexpr Rect QuitButton{582, 544, 113, 46};
inline constexpr Rect HintButton{616, 334, 104, 40}; // "Conseil", right of the player's hand

} // namespace TableLayout

// The message dialog, placed on the table panel at MessageLayout::Offset or ClearOfChainOffset.
namespace MessageLayout {

inline constexpr Point Offset{65, 128};
// Where it goes instead while a chain tile lies under its usual place: below the player's hand,
// over the stock and the score table, leaving the chain and both hands in sight.
inline constexpr Point ClearOfChainOffset{65, 372};
inline constexpr Rect Dialog{0, 0, 672, 189};
inline constexpr Rect Text{16, 8, 642, 121};
inline constexpr Rect OkButton{279, 135, 121, 51};

} // namespace MessageLayout

// The rules screen, 800x600, with its four rule pictures in rule order.
namespace RulesLayout {

inline constexpr Rect RuleChoice{160, 82, 473, 44}; // the name of the rule under the mouse
inline constexpr int RulePictureSide = 129;
inline constexpr Point RulePictures[4] = {{116, 173}, {255, 247}, {418, 247}, {557, 173}};
inline constexpr Rect PlayButton{167, 411, 198, 67};
inline constexpr Rect RuleTextButton{427, 411, 198, 67};
inline constexpr Rect QuitButton{695, 474, 105, 42};
// In the bottom-left corner, facing the quit button, clear of the rule pictures above it.
inline constexpr Rect StatisticsButton{0, 474, 105, 42};

} // namespace RulesLayout

// The rule-text window, 800x600.
namespace ReadingLayout {

inline constexpr Rect Text{96, 80, 585, 393};
inline constexpr Rect CloseButton{596, 453, 168, 50};
// Where the text is laid out as a page: Text, ending above the close button.
inline constexpr Rect Page{96, 80, 585, 365};

} // namespace ReadingLayout

// The statistics page, 800x600, laid out as the rule-text window: the figures where the rule
// text goes, its close button, and the reset button to the close button's left.
namespace StatisticsLayout {

inline constexpr Rect Text = ReadingLayout::Text;
inline constexpr Rect CloseButton = ReadingLayout::CloseButton;
inline constexpr Rect ResetButton{420, 453, 168, 50};

} // namespace StatisticsLayout
