#pragma once

#include "domino.h"

// One action of a round as both sides saw it: which side laid which tile, drew (the tile drawn
// stays unnamed) or passed, and the open ends it faced.
struct RoundEvent {
    enum class Kind { Lay, Draw, Pass };
    Kind What = Kind::Pass;
    ::Location Side = PlayerHand;
    int Tile = 0; // the tile laid, 0 for a draw or a pass
    bool ChainEmpty = true;
    int LeftValue = 0;
    int RightValue = 0;
};
