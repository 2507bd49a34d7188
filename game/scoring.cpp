// Points scored while a round is played: multiples of five under rule 2, caps under rule 3.

#include "game.h"

// The open values added up, an end's value counted twice when the tile at that end is a double.
int Game::EndCount() const {
    return LeftValue * (LeftEnd->IsDouble() ? 2 : 1) + RightValue * (RightEnd->IsDouble() ? 2 : 1);
}

bool Game::EndsMultipleOfFive() const {
    // An empty chain has no ends (the values left are last round's).
    if (!LeftEnd || (LeftValue == 0 && RightValue == 0)) {
        return false;
    }
    return EndCount() % 5 == 0;
}

bool Game::EndsEqual() const {
    return LeftEnd && LeftValue == RightValue;
}

void Game::ScoreFives(TDomino& tile) {
    host_.ProcessEvents();
    if (abandoned_ || !EndsMultipleOfFive()) {
        return;
    }
    host_.PlaySoundEffectSync("Cinq");
    AddPoints(tile.Location, EndCount() / 5);
}

void Game::ScoreCaps(TDomino& tile) {
    host_.ProcessEvents();
    if (abandoned_ || !EndsEqual()) {
        return;
    }
    host_.PlaySoundEffectSync("cap");
    // A triple cap when a double lies at one end.
    AddPoints(tile.Location, LeftEnd->IsDouble() || RightEnd->IsDouble() ? 3 : 2);
}
