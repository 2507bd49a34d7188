#pragma once

#include "table_rect.h"

class Game;

// Where the message dialog's top-left corner goes on the table panel: its usual place, unless a
// tile of the chain lies under it there; then below the player's hand, so that the chain (and
// Dovid's tiles shown at a round's end) stay in sight. Same size and look in both places.
Point MessagePlace(const Game& game);
