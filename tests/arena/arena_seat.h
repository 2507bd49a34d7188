#pragma once

#include "decision.h"
#include "expert_player.h"
#include "game.h"
#include "scripted_host.h"
#include "seeded_random.h"

#include <cstdint>
#include <optional>
#include <string>

// A player for the player's seat of a headless match, acting through the scripted host as a
// mouse would: the stronger player, the described Dovid's own preference, or a player who lays
// a random fitting tile. It draws its stock tile (and the tile for the start) at random.
class ArenaSeat {
public:
    enum class Kind { Expert, Dovid, Random };
    static std::optional<Kind> Named(const std::string& name);

    ArenaSeat(Game& game, Kind kind, std::uint64_t seed, OtherSide other = OtherSide::DescribedDovid,
              ExpertPlayer::Settings settings = {})
        : Table(game), Plays(kind), Chance(seed), Other(other), Expert(settings) {}

    void PlayOn(ScriptedHost& host);
    // The move this seat makes now, on the player's turn.
    Decision Choose();
    // The mouse gesture that carries a move out.
    PlayerAction Gesture(const Decision& move);

private:
    std::optional<PlayerAction> Next(Moment moment);
    int AnyStockTile();

    Game& Table;
    Kind Plays;
    SeededRandom Chance;
    OtherSide Other;
    ExpertPlayer Expert;
};
