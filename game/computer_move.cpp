// The computer's choice of a tile: deterministic, from its own hand, the chain and the open ends.

#include "game.h"

namespace {

// The heaviest tile of the list; a later tile replaces the kept one only when strictly heavier.
TDomino* Heaviest(const std::vector<TDomino*>& tiles) {
    TDomino* heaviest = nullptr;
    for (TDomino* tile : tiles) {
        if (!heaviest || tile->Weight() > heaviest->Weight()) {
            heaviest = tile;
        }
    }
    return heaviest;
}

} // namespace

TDomino* Game::HeaviestComputerTile() {
    std::vector<TDomino*> hand;
    for (TDomino& tile : Tiles) {
        if (tile.Location == ComputerHand) {
            hand.push_back(&tile);
        }
    }
    return Heaviest(hand);
}

TDomino* Game::ChooseComputerMove() {
    if (!LeftEnd) {
        return HeaviestComputerTile();
    }
    // How often the computer sees each value, in its hand and on the chain (a double twice).
    std::array<int, 7> seen{};
    std::vector<TDomino*> candidates;
    for (TDomino& tile : Tiles) {
        if (tile.Location == Chain || tile.Location == ComputerHand) {
            ++seen[tile.ValueA];
            ++seen[tile.ValueB];
        }
        if (tile.Location == ComputerHand && Fits(tile)) {
            candidates.push_back(&tile);
        }
    }
    if (candidates.size() <= 1) {
        return candidates.empty() ? nullptr : candidates.front();
    }

    // A candidate targets the right end whenever it fits there; that is where it is laid.
    auto targetsRight = [this](const TDomino& t) {
        return t.ValueA == RightValue || t.ValueB == RightValue;
    };
    auto targetValue = [&](const TDomino& t) { return targetsRight(t) ? RightValue : LeftValue; };
    // The end count once the tile is laid at its target end.
    auto endCountAfter = [&](const TDomino& t) {
        const bool right = targetsRight(t);
        const int matched = right ? RightValue : LeftValue;
        const int newPart =
            t.IsDouble() ? 2 * t.ValueA : (t.ValueA == matched ? t.ValueB : t.ValueA);
        const TDomino& otherEnd = right ? *LeftEnd : *RightEnd;
        const int otherValue = right ? LeftValue : RightValue;
        return newPart + otherValue * (otherEnd.IsDouble() ? 2 : 1);
    };

    std::vector<TDomino*> chosen;
    if (rule_ == RuleMuggins) {
        // Ends that add up to a multiple of five (0 included) score.
        for (TDomino* t : candidates) {
            if (endCountAfter(*t) % 5 == 0) {
                chosen.push_back(t);
            }
        }
    } else if (rule_ == RuleBergen) {
        // A tile fitting both ends leaves them equal: a cap.
        for (TDomino* t : candidates) {
            if ((t->ValueA == LeftValue && t->ValueB == RightValue) ||
                (t->ValueB == LeftValue && t->ValueA == RightValue)) {
                chosen.push_back(t);
            }
        }
    } else {
        // Cover the end whose value the computer sees most; on equal counts the later
        // candidate's value wins.
        int best = targetValue(*candidates.front());
        for (std::size_t i = 1; i < candidates.size(); ++i) {
            const int value = targetValue(*candidates[i]);
            if (seen[value] >= seen[best]) {
                best = value;
            }
        }
        for (TDomino* t : candidates) {
            if (targetValue(*t) == best) {
                chosen.push_back(t);
            }
        }
    }
    return Heaviest(chosen.empty() ? candidates : chosen);
}
