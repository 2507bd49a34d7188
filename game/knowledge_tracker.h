#pragma once

#include "round_event.h"

#include <cstdint>
#include <vector>

// What the record of a round tells one seat about the other hand: for each tile it holds, the
// values that tile cannot show, learnt from the other side's passes and draws when those reveal
// that it had no fitting tile. A tile drawn later is free of what was learnt before it came.
class KnowledgeTracker {
public:
    // other: the other side's seat; passesReveal / drawsReveal: that side passes / draws only
    // when no tile of its hand fits.
    KnowledgeTracker(::Location other, bool passesReveal, bool drawsReveal);

    // Replays a round's record from its deal.
    void Replay(const std::vector<RoundEvent>& events);
    void Observe(const RoundEvent& event);

    // One entry per tile of the other hand, oldest first: the values (bit v) it cannot show.
    // The older a tile, the more it is known to lack, so each entry holds the next one's values.
    const std::vector<std::uint8_t>& Lacks() const { return Slots; }
    // Removes the entry of a tile the other hand is seen to hold (or to lay): the oldest one
    // that may hold it, which keeps every remaining entry true whichever it really was.
    void Place(int tileIndex);

private:
    ::Location Other;
    bool PassesReveal;
    bool DrawsReveal;
    std::vector<std::uint8_t> Slots;
};
