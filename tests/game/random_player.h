#pragma once

#include "game.h"
#include "scripted_host.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

// A player who tries everything, at random but repeatably: fitting and unfitting tiles clicked
// or dropped anywhere, stock tiles, the computer's and the chain's tiles, the right button,
// drags cut short by a pass, stray presses and passes while the computer plays, and, when asked,
// an abandon at any moment. Like a real mouse it never presses a tile while another is held.
class RandomPlayer {
public:
    struct Odds {
        double AbandonPerMoment = 0; // at every moment the match hands over
        double StrayPerMoment = 0.1; // an action while it is not the player's turn
    };

    RandomPlayer(Game& game, std::uint32_t seed, Odds odds);
    RandomPlayer(Game& game, std::uint32_t seed) : RandomPlayer(game, seed, Odds{}) {}

    // Makes this player act for the host whenever its script is empty.
    void PlayOn(ScriptedHost& host);
    std::optional<PlayerAction> Next(Moment moment);

private:
    PlayerAction TurnAction();
    PlayerAction StrayAction();
    int Roll(int n);
    bool Chance(double p);
    int Any(const std::vector<int>& tiles);

    struct Pending {
        std::optional<Moment> Due; // none: at the very next request
        PlayerAction Action;
    };

    Game& Table;
    std::mt19937 Generator;
    Odds Chances;
    std::deque<Pending> Queue;
};
