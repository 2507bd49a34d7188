// The hint for the player: the stronger player's move from the player's seat.

#include "game.h"
#include "seeded_random.h"
#include "seat_view.h"

namespace {

// The hint's own chance, the same for every hint, so that the same position gets the same hint.
constexpr std::uint64_t HintSeed = 0x4D61726F6C65ull;

} // namespace

Decision Game::Hint() const {
    SeededRandom chance(HintSeed);
    const OtherSide dovid = level_ == LevelExpert ? OtherSide::Expert : OtherSide::DescribedDovid;
    return ExpertPlayer(expertSearch_).Decide(ViewOfSeat(*this, PlayerHand, dovid), chance);
}
