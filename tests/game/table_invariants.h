#pragma once

#include "game.h"

#include <string>
#include <vector>

// What must hold on the table whenever the match hands control to the screen (except while it
// processes events in the middle of a placement): every tile has one place (a free cell of the
// stock grid, a free slot of its hand's row, or the chain area), no hand holds more than 7
// tiles, the chain's tiles lie inside the table rectangle without overlapping and face up, the
// player's tiles face up, and the open ends are those of the chain. A tile being dragged is let
// be. duringTurn: the player is to act, so stock tiles lie face down as well.
// Returns one line per violation, none when all holds.
std::vector<std::string> InvariantViolations(const Game& game, bool duringTurn);
