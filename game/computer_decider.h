#pragma once

#include "decision.h"
#include "expert_player.h"
#include "random_source.h"

class Game;

// Where the computer's move comes from on its turn: a tile and its end, a draw or a pass. The
// turn loop carries the move out the same way whichever level chose it.
class ComputerDecider {
public:
    virtual ~ComputerDecider() = default;
    virtual Decision Decide(Game& game, RandomSource& random) = 0;
};

// The computer as the rules describe it: ChooseComputerMove, the chain's own end, and without a
// move a random draw or pass (always a draw attempt while the player's hand is full).
class NormalDecider : public ComputerDecider {
public:
    Decision Decide(Game& game, RandomSource& random) override;
};

// The stronger player in the computer's seat, facing a player who may pass or draw at will.
class ExpertDecider : public ComputerDecider {
public:
    Decision Decide(Game& game, RandomSource& random) override;
};
