/*
 * Keeps, for each tile of the other hand, a bit mask of the values that tile cannot show. Replay
 * starts from seven empty entries for the dealt hand and feeds every event to Observe. A pass or
 * draw that reveals adds the two open end values to every entry. A draw then appends a fresh empty
 * entry, and a lay removes one entry through Place, so the list stays one entry per tile, oldest
 * first.
 */
#include "knowledge_tracker.h"

#include "tile_bits.h"

namespace {

constexpr int DealtHand = 7;

// Bit v stands for value v; values 0 to 6 fit in the eight bits.
std::uint8_t ValueBit(int value) {
    return static_cast<std::uint8_t>(1u << value);
}

} // namespace

KnowledgeTracker::KnowledgeTracker(::Location other, bool passesReveal, bool drawsReveal)
    : Other(other), PassesReveal(passesReveal), DrawsReveal(drawsReveal), Slots(DealtHand, 0) {}

void KnowledgeTracker::Replay(const std::vector<RoundEvent>& events) {
    Slots.assign(DealtHand, 0);
    for (const RoundEvent& event : events) {
        Observe(event);
    }
}

void KnowledgeTracker::Observe(const RoundEvent& event) {
    if (event.Side != Other) {
        return;
    }
    // A lay never reveals; a pass or draw reveals only when the constructor said that side makes
    // it only with no fitting tile.
    const bool reveals = event.What == RoundEvent::Kind::Pass   ? PassesReveal
                         : event.What == RoundEvent::Kind::Draw ? DrawsReveal
                                                                : false;
    // Any tile fits an empty chain, so nothing is learnt there.
    if (reveals && !event.ChainEmpty) {
        // Ends 3 and 5 give bits 8 | 32 = 40: no tile then held shows a 3 or a 5.
        const auto lack =
            static_cast<std::uint8_t>(ValueBit(event.LeftValue) | ValueBit(event.RightValue));
        for (std::uint8_t& slot : Slots) {
            slot |= lack;
        }
    }
    // The new entry is pushed after the lack was added, so the drawn tile carries none of it.
    if (event.What == RoundEvent::Kind::Draw) {
        Slots.push_back(0);
    } else if (event.What == RoundEvent::Kind::Lay) {
        Place(event.Tile - 1);
    }
}

void KnowledgeTracker::Place(int tileIndex) {
    if (Slots.empty()) {
        return;
    }
    const TileBits::Halves tile = TileBits::Of[static_cast<std::size_t>(tileIndex)];
    const auto values = static_cast<std::uint8_t>(ValueBit(tile.A) | ValueBit(tile.B));
    for (auto slot = Slots.begin(); slot != Slots.end(); ++slot) {
        // Older entries lack a superset of newer ones, so the first entry free of both values is
        // the oldest that could be this tile.
        if ((*slot & values) == 0) {
            Slots.erase(slot);
            return;
        }
    }
    // The record contradicts what was learnt (the other side did not play as assumed): keep
    // only what holds whatever it was.
    Slots.erase(Slots.begin());
}
