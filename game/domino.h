#pragma once

#include "table_layout.h"
#include "table_rect.h"

#include <cstdint>

// Where a tile lies. The values double as the winner codes of a round (see Game::RoundOutcome).
enum Location : std::uint8_t { ComputerHand = 0, Stock = 1, Chain = 2, PlayerHand = 3 };

enum Rule : int { RuleDoubleSix = 0, RuleDoubleSixPoints = 1, RuleMuggins = 2, RuleBergen = 3 };
inline constexpr int RuleCount = 4;

// rule names one of the four rules; any other number (an edited settings file) does not.
constexpr bool IsRule(int rule) {
    return rule >= RuleDoubleSix && rule <= RuleBergen;
}

// The rectangle and cursor of a tile's picture on the 800x600 table, in table pixels.
struct TileImage {
    int Left = 0;
    int Top = 0;
    int Width = TableLayout::TileLong;
    int Height = TableLayout::TileShort;
    bool HandCursor = false; // a stock tile may be drawn only while it shows the hand-point
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    Rect Bounds() const { return {Left, Top, Width, Height}; }
};

// One tile of the double-six set. A horizontal tile shows ValueA on its left half, an upright
// one shows ValueA on its bottom half; Flip swaps the two values for good.
struct TDomino {
    bool Horizontal = true;
    std::uint8_t ValueA = 0;
    std::uint8_t ValueB = 0;
    bool FaceUp = false;
    TileImage Image;
    ::Location Location = Stock;

    bool IsDouble() const { return ValueA == ValueB; }
    int Weight() const { return ValueA + ValueB; }
};

// Picture sizes of the tile set in use; a tile's image takes the size of the picture it shows.
struct TileSizes {
    int FaceHWidth = TableLayout::TileLong,
        FaceHHeight = TableLayout::TileShort; // DH.bmp: face up, lying
    int FaceVWidth = TableLayout::TileShort,
        FaceVHeight = TableLayout::TileLong; // DV.bmp: face up, upright
    int BackWidth = TableLayout::TileLong,
        BackHeight = TableLayout::TileShort; // DHR.bmp: face down
};
