/*
 * Drives a game as a random but repeatable player: the host's improvise hook calls Next at each
 * moment the match hands over. Next first hands out the queued later steps of an action already
 * begun (press, move, release, pass), then may abandon, then at a wait picks a turn action or a
 * start-draw click, and at other moments now and then a stray action. Every choice comes from the
 * one mt19937 seeded in the constructor, so the same seed on the same table replays the same
 * match. TurnAction and StrayAction push their later steps onto the queue and return only the
 * first.
 */
#include "random_player.h"

RandomPlayer::RandomPlayer(Game& game, std::uint32_t seed, Odds odds)
    : Table(game), Generator(seed), Chances(odds) {}

void RandomPlayer::PlayOn(ScriptedHost& host) {
    host.Improvise = [this](Moment moment) { return Next(moment); };
}

// Gives a value from 0 to n - 1 by taking the generator's output modulo n; callers pass a count
// above zero.
int RandomPlayer::Roll(int n) {
    return static_cast<int>(Generator() % static_cast<std::uint32_t>(n));
}

// Scales p to millionths and compares a roll below a million with it: p = 0.0005 gives 500, so
// rolls 0 to 499 succeed, about one time in two thousand, and p = 0 never does.
bool RandomPlayer::Chance(double p) {
    return Roll(1000000) < static_cast<int>(p * 1000000);
}

// Picks one element by a roll over the list's size; callers check that the list is not empty
// first.
int RandomPlayer::Any(const std::vector<int>& tiles) {
    return tiles[static_cast<std::size_t>(Roll(static_cast<int>(tiles.size())))];
}

std::optional<PlayerAction> RandomPlayer::Next(Moment moment) {
    if (!Queue.empty()) {
        // The rest of an action under way; nothing new starts before it is over.
        if (Queue.front().Due && *Queue.front().Due != moment) {
            return std::nullopt;
        }
        // The queued step is stamped with the moment it is actually handed over at.
        const PlayerAction action = Queue.front().Action.During(moment);
        Queue.pop_front();
        return action;
    }
    // Checked before anything else, so an abandon can cut in at any moment, the wait included.
    if (Chance(Chances.AbandonPerMoment)) {
        return AbandonMatch().During(moment);
    }
    if (moment == Moment::Wait) {
        if (Table.PlayerMayMove()) {
            return TurnAction();
        }
        // The draw for the start: any tile, now and then with the right button.
        const int k = 1 + Roll(28);
        // One draw in five uses the right button: the press now, the release at the very next
        // request.
        if (Roll(5) == 0) {
            Queue.push_back({std::nullopt, ReleaseTile(k, MouseButton::Right, 5, 5)});
            return PressTile(k, MouseButton::Right, 5, 5);
        }
        return ClickTile(k);
    }
    if (Chance(Chances.StrayPerMoment)) {
        return StrayAction().During(moment);
    }
    return std::nullopt;
}

PlayerAction RandomPlayer::TurnAction() {
    std::vector<int> hand, fitting, stock;
    for (int k = 1; k <= 28; ++k) {
        const TDomino& tile = Table.Tile(k);
        if (tile.Location == PlayerHand) {
            hand.push_back(k);
            // On an empty chain (no left end) every hand tile counts as fitting; otherwise either
            // half must match either end's value.
            const bool fits = !Table.LeftEnd || tile.ValueA == Table.LeftValue ||
                              tile.ValueB == Table.LeftValue || tile.ValueA == Table.RightValue ||
                              tile.ValueB == Table.RightValue;
            if (fits) {
                fitting.push_back(k);
            }
        } else if (tile.Location == Stock) {
            stock.push_back(k);
        }
    }
    // The roll picks a band: below 35 click a fitting tile, to 54 drop a tile, to 67 click the
    // stock, to 75 click any of the 28 tiles, to 80 a right-button press, to 83 a drag cut by a
    // pass, to 87 a pass. A band whose list is empty falls through to the next test, so a roll of
    // 20 with nothing fitting goes on to the drop.
    const int roll = Roll(100);
    if (roll < 35 && !fitting.empty()) {
        return ClickTile(Any(fitting));
    }
    if (roll < 55 && !hand.empty()) {
        // Dropped near the chain most of the time, anywhere on the table otherwise.
        const bool nearChain = Roll(4) != 0;
        const int left =
            nearChain ? Game::TableLeft - 60 + Roll(Game::TableRight - Game::TableLeft) : Roll(748);
        const int top =
            nearChain ? Game::TableTop - 30 + Roll(Game::TableBottom - Game::TableTop) : Roll(574);
        // Rolls from 35 to 47 drop a fitting tile when there is one; the rest drop any hand tile.
        return DropTileAt(Any(roll < 48 && !fitting.empty() ? fitting : hand), left, top);
    }
    if (roll < 68 && !stock.empty()) {
        return ClickTile(Any(stock));
    }
    if (roll < 76) {
        return ClickTile(1 + Roll(28));
    }
    if (roll < 81 && !hand.empty()) {
        const int k = Any(hand);
        Queue.push_back({std::nullopt, ReleaseTile(k, MouseButton::Right, 3, 3)});
        return PressTile(k, MouseButton::Right, 3, 3);
    }
    if (roll < 84 && !hand.empty()) {
        // A drag still held when the player passes; the button comes up later.
        const int k = Any(hand);
        Queue.push_back({std::nullopt, MoveTile(k, 10 - Roll(60), 10 - Roll(200))});
        Queue.push_back({std::nullopt, PassTurn()});
        Queue.push_back({std::nullopt, ReleaseTile(k, MouseButton::Left, 10, 10)});
        return PressTile(k, MouseButton::Left, 10, 10);
    }
    if (roll < 88) {
        return PassTurn();
    }
    if (!fitting.empty()) {
        return ClickTile(Any(fitting));
    }
    // Draws from the stock only while the hand has a free slot; with none, the player passes.
    if (!stock.empty() && hand.size() < Game::HandSlots) {
        return ClickTile(Any(stock));
    }
    return PassTurn();
}

// While the computer plays or a message is up: a press somewhere (released now, or only once
// the player's turn has come), a click, or the Pass button.
PlayerAction RandomPlayer::StrayAction() {
    const int k = 1 + Roll(28);
    switch (Roll(4)) {
    case 0:
        Queue.push_back({std::nullopt, MoveTile(k, Roll(80) - 40, Roll(80) - 40)});
        Queue.push_back({std::nullopt, ReleaseTile(k, MouseButton::Left, 5, 5)});
        return PressTile(k, MouseButton::Left, 5, 5);
    case 1:
        Queue.push_back({std::nullopt, MoveTile(k, Roll(80) - 40, Roll(80) - 40)});
        // Unlike case 0, this release is due only at a wait, so the tile stays held through the
        // computer's play and nothing else is chosen until the player's turn.
        Queue.push_back({Moment::Wait, ReleaseTile(k, MouseButton::Left, 5, 5)});
        return PressTile(k, MouseButton::Left, 5, 5);
    case 2:
        return ClickTile(k);
    default:
        return PassTurn();
    }
}
