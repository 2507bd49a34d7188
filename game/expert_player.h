#pragma once

#include "decision.h"
#include "random_source.h"
#include "seat_view.h"

#include <cstdint>

// The stronger player: a determinised search from one seat's view. It deals the tiles it cannot
// see many times over, each time consistently with what it knows (the counts, the tiles shown,
// the values the other hand must lack), plays every move it may make out to the end of the
// round with quick policies on each deal, and keeps the move worth most under the match
// objective of the rule. The same view and the same random source give the same move.
class ExpertPlayer {
public:
    struct Settings {
        int Deals = 400; // deals of the unseen tiles per decision
        // At most this many playouts per decision: with many moves to weigh (an opening hand of
        // seven), fewer deals, so that no decision takes much longer than the others.
        int MaxPlayouts = 2400;
        // Under rules 2 and 3 a draw while holding a fitting tile (to wait for a better score)
        // is kept only when it beats the best lay by this much: a noisy estimate of the draw
        // would otherwise win too often.
        double DrawMargin = 0.01;
    };

    ExpertPlayer() = default;
    explicit ExpertPlayer(Settings settings) : Chosen(settings) {}

    // The move for the seat: a tile to lay and its end, a draw, or a pass. It never passes while
    // it may lay or draw, so a round between two such players always ends.
    Decision Decide(const SeatView& view, RandomSource& random) const;

private:
    Settings Chosen;
};
