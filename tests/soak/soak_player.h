#pragma once

#include "random_player.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>

// The random player of the game's tests, with more of what a real mouse does: drags with the
// right or the middle button, drags of a hand tile to any point (off the table as well), a second
// button pressed in the middle of a drag, and drags of tiles that are not the player's. Its own
// gestures start only while no button is held, so the two players never press at once.
class SoakPlayer {
public:
    SoakPlayer(Game& game, std::uint32_t seed, RandomPlayer::Odds odds);

    void PlayOn(ScriptedHost& host);
    std::optional<PlayerAction> Next(Moment moment);
    // Tells the player what the host performed, so that it knows which buttons are held.
    void Performed(const PlayerAction& action);

private:
    using Step = std::function<PlayerAction()>;

    void StartGesture();
    void Drag(int k, MouseButton button, int moves, bool anywhere);
    void DragWithSecondButton(int k);
    // A move that brings the image's top-left corner to (left, top), the image having been
    // grabbed at (grabX, grabY); worked out when it is performed, from where the image lies then.
    Step MoveCornerTo(int k, int grabX, int grabY, int left, int top) const;
    int Roll(int n);
    int AnyTileIn(Location where);

    Game& Table;
    RandomPlayer Others;
    std::mt19937 Generator;
    std::deque<Step> Gesture;
    std::set<MouseButton> Held;
};
