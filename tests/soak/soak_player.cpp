/*
 * Runs a mouse player that mostly passes the host's requests on to a RandomPlayer but, at some
 * waits, queues a gesture of its own: a press, one or more moves and the releases, kept as
 * deferred steps in Gesture. PlayOn hooks Next into the host's Improvise, and the owner must
 * report each performed action through Performed. Held is built from those reports, and a new
 * gesture starts only while Held is empty. A step is worked out only when it is popped, so each
 * move aims from where the tile lies at that moment.
 */
#include "soak_player.h"

#include <vector>

namespace {

// How often the player makes a gesture of its own instead of one of the game tests' player, at
// its turn and in the draw for the start, in percent.
constexpr int GesturesAtTurn = 20;
constexpr int GesturesAtStartDraw = 10;
// Where a tile may be let go: the whole 800x600 table and a margin beyond it on every side.
constexpr int Margin = 150;
constexpr int TableWidth = 800;
constexpr int TableHeight = 600;

} // namespace

// Generator's seed is the given seed XORed with a constant, while Others gets the seed as it is,
// so the two draw different sequences that still both follow from one seed.
SoakPlayer::SoakPlayer(Game& game, std::uint32_t seed, RandomPlayer::Odds odds)
    : Table(game), Others(game, seed, odds), Generator(seed ^ 0x5eed5eedu) {}

void SoakPlayer::PlayOn(ScriptedHost& host) {
    host.Improvise = [this](Moment moment) { return Next(moment); };
}

// Modulo of the next draw, giving 0..n-1. n must be positive.
int SoakPlayer::Roll(int n) {
    return static_cast<int>(Generator() % static_cast<std::uint32_t>(n));
}

// Picks evenly among the tiles 1..28 lying in where. When none lies there, for instance an empty
// chain, it falls back to any of the 28 tiles, so callers always get a real tile number.
int SoakPlayer::AnyTileIn(Location where) {
    std::vector<int> tiles;
    for (int k = 1; k <= 28; ++k) {
        if (Table.Tile(k).Location == where) {
            tiles.push_back(k);
        }
    }
    return tiles.empty() ? 1 + Roll(28)
                         : tiles[static_cast<std::size_t>(Roll(static_cast<int>(tiles.size())))];
}

void SoakPlayer::Performed(const PlayerAction& action) {
    if (action.What == PlayerAction::Kind::Press) {
        Held.insert(action.Button);
    } else if (action.What == PlayerAction::Kind::Release) {
        Held.erase(action.Button);
    }
}

// A gesture may start only with nothing queued, no button held and the host at a wait. The odds
// are then 20 in 100 on the player's turn and 10 in 100 otherwise.
std::optional<PlayerAction> SoakPlayer::Next(Moment moment) {
    if (Gesture.empty() && Held.empty() && moment == Moment::Wait) {
        const int odds = Table.PlayerMayMove() ? GesturesAtTurn : GesturesAtStartDraw;
        if (Roll(100) < odds) {
            StartGesture();
        }
    }
    if (!Gesture.empty()) {
        // The queued lambda runs only now, and During tags its action with the current moment.
        const PlayerAction action = Gesture.front()().During(moment);
        Gesture.pop_front();
        return action;
    }
    return Others.Next(moment);
}

// Example: grabbed at (10,5), with the image now at (100,200) and the corner wanted at (300,250),
// the move goes to (10+300-100, 5+250-200) = (210,55).
SoakPlayer::Step SoakPlayer::MoveCornerTo(int k, int grabX, int grabY, int left, int top) const {
    return [this, k, grabX, grabY, left, top] {
        const TileImage& image = Table.Tile(k).Image;
        return MoveTile(k, grabX + left - image.Left, grabY + top - image.Top);
    };
}

// The grab point is drawn once inside the tile's current image and shared by the press, every move
// and the release. With anywhere, corners range over -150..949 by -150..749; otherwise they range
// from 60 left of and 30 above Game's table rectangle, across its width and height.
void SoakPlayer::Drag(int k, MouseButton button, int moves, bool anywhere) {
    const TileImage image = Table.Tile(k).Image;
    const int grabX = Roll(image.Width), grabY = Roll(image.Height);
    Gesture.push_back([=] { return PressTile(k, button, grabX, grabY); });
    for (int i = 0; i < moves; ++i) {
        const int left = anywhere ? Roll(TableWidth + 2 * Margin) - Margin
                                  : Game::TableLeft - 60 + Roll(Game::TableRight - Game::TableLeft);
        const int top = anywhere ? Roll(TableHeight + 2 * Margin) - Margin
                                 : Game::TableTop - 30 + Roll(Game::TableBottom - Game::TableTop);
        Gesture.push_back(MoveCornerTo(k, grabX, grabY, left, top));
    }
    Gesture.push_back([=] { return ReleaseTile(k, button, grabX, grabY); });
}

// The later target is drawn even when the branch below does not use it, so each call takes the
// same number of draws from Generator.
void SoakPlayer::DragWithSecondButton(int k) {
    const TileImage image = Table.Tile(k).Image;
    const int grabX = Roll(image.Width), grabY = Roll(image.Height);
    const MouseButton second = Roll(2) ? MouseButton::Right : MouseButton::Middle;
    const int left = Roll(TableWidth), top = Roll(TableHeight);
    const int laterLeft = Roll(TableWidth), laterTop = Roll(TableHeight);
    Gesture.push_back([=] { return PressTile(k, MouseButton::Left, grabX, grabY); });
    Gesture.push_back([=] { return PressTile(k, second, grabX, grabY); });
    Gesture.push_back(MoveCornerTo(k, grabX, grabY, left, top));
    if (Roll(2)) {
        // The second button comes up first; the drag goes on.
        Gesture.push_back([=] { return ReleaseTile(k, second, grabX, grabY); });
        Gesture.push_back(MoveCornerTo(k, grabX, grabY, laterLeft, laterTop));
        Gesture.push_back([=] { return ReleaseTile(k, MouseButton::Left, grabX, grabY); });
    } else {
        Gesture.push_back([=] { return ReleaseTile(k, MouseButton::Left, grabX, grabY); });
        Gesture.push_back([=] { return ReleaseTile(k, second, grabX, grabY); });
    }
}

void SoakPlayer::StartGesture() {
    // Before the player may move, any of the 28 tiles is dragged, one or two times, with any
    // button.
    if (!Table.PlayerMayMove()) {
        // The draw for the start: a drag of any tile with any button.
        const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
        Drag(1 + Roll(28), buttons[Roll(3)], 1 + Roll(2), true);
        return;
    }
    const int hand = AnyTileIn(PlayerHand);
    // On the player's turn there are five equally likely gestures. The last one, the default,
    // drags a tile of the stock, the chain or the computer's hand.
    switch (Roll(5)) {
    case 0:
        Drag(hand, MouseButton::Right, 1 + Roll(2), Roll(2));
        break;
    case 1:
        Drag(hand, MouseButton::Middle, 1, true);
        break;
    case 2:
        Drag(hand, MouseButton::Left, 1 + Roll(3), true);
        break;
    case 3:
        DragWithSecondButton(hand);
        break;
    default: {
        const Location elsewhere[] = {Stock, Chain, ComputerHand};
        Drag(AnyTileIn(elsewhere[Roll(3)]), MouseButton::Left, 1 + Roll(2), Roll(2));
        break;
    }
    }
}
