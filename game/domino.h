#pragma once

#include "table_rect.h"

#include <cstdint>

// Where a tile lies. The values double as the winner codes of a round (see Game::RoundOutcome).
enum Location : std::uint8_t { ComputerHand = 0, Stock = 1, Chain = 2, PlayerHand = 3 };

enum Rule : int { RuleDoubleSix = 0, RuleDoubleSixPoints = 1, RuleMuggins = 2, RuleBergen = 3 };

// The rectangle and cursor of a tile's picture on the 800x600 table, in table pixels.
struct TileImage {
    int Left = 0;
    int Top = 0;
    int Width = 52;
    int Height = 26;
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
