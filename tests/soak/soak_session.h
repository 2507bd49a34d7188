#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One soak session: a few matches in a row on one table, under changing rules, played by a
// random player, all of it drawn from one seed so that a failure replays exactly. The table is
// checked at every pause of the match and after every action of the player:
// - every tile in one place (a free stock cell, a free hand slot, or the chain), still the tile
//   its number names; hands of at most 7 tiles, and 7, 7 and 14 (hands, stock) once dealt;
// - the chain's tiles face up, inside the table rectangle, not overlapping, its open ends those
//   of its end tiles;
// - scores that never fall within a match and that the labels show; under rule 0 the scores
//   count the tiles laid;
// - everything shown is one of the program's texts, and states what the table bears out (see
//   SoakHost);
// - every match ends: by its own end or by the player's abandon, after which the match shows
//   nothing more and every tile lies in the stock.
struct SoakOutcome {
    std::uint32_t Seed = 0;
    int Matches = 0;
    int Rounds = 0; // rounds dealt
    int Abandons = 0;
    long long Actions = 0;
    long long Checks = 0;
    // One line per fault, naming the match, the rule and the moment; empty when all held.
    std::vector<std::string> Faults;
    // With recording on: everything the match showed and the player did, faults in place.
    std::vector<std::string> Log;
};

SoakOutcome PlaySoakSession(std::uint32_t seed, bool record = false);

// The command that replays a session and prints its log.
std::string ReplayCommand(std::uint32_t seed);
