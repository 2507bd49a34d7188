#pragma once

#include "game.h"
#include "scripted_host.h"
#include "scripted_random.h"

#include <vector>

// The table's places in pixels, written out rather than read from the program's layout, so that a
// wrong constant there fails here.
namespace Places {
inline constexpr Point ChainCorner{76, 144}; // the chain's first tile lies here
inline constexpr Rect ChainArea = Rect::FromCorners(76, 144, 722, 306);
inline constexpr Point StockCorner{131, 417}; // stock cell (0, 0)
inline constexpr Point PlayerSlot1{210, 340};
inline constexpr Point ComputerSlot1{210, 78};
inline constexpr int ColumnPitch = 54; // of the stock's columns and the hands' slots
inline constexpr int RowPitch = 28;    // of the stock's rows
} // namespace Places

// Puts a game into the state a match would have reached, for tests that start from a position;
// only the match itself writes this state otherwise.
struct TableSetup {
    // The player's turn has begun (a wait for him runs), or has ended.
    static void PlayersTurn(Game& game, bool begun) {
        game.playerMayMove_ = begun;
        game.waitingForClick_ = begun;
    }
    static void Scores(Game& game, int player, int computer) {
        game.playerScore_ = player;
        game.computerScore_ = computer;
    }
    static void LastRound(Game& game, int number, int outcome) {
        game.roundNumber_ = number;
        game.roundOutcome_ = static_cast<std::uint8_t>(outcome);
    }
    static void Abandon(Game& game) { game.abandoned_ = true; }
};

// A table with its scripted player and its chance, ready for a test.
struct TestTable {
    ScriptedHost Host;
    ScriptedRandom Chance;
    Game Table{Host, Chance};

    TestTable() { Host.Attach(Table); }
};

// The number of the tile a-b, in either order: k = a(a+1)/2 + b + 1 with a >= b.
int TileOf(int a, int b);

// A round as a deal would leave it: every tile shuffled into the stock, then the given tiles
// in the hands' slots in order (the player's face up, the computer's face down), the chain
// empty.
void SetHands(Game& game, const std::vector<int>& computer, const std::vector<int>& player);

// The tile a-b, turned if need be so that it shows ValueA a and ValueB b.
int Showing(Game& game, int a, int b);

// Lays tile k as the first tile of the chain, at the table's top-left corner.
void OpenChain(Game& game, int k);

// Lays tile k from the given hand as the game does (placement, sound, scoring).
void LayOnChain(Game& game, int k, Location from = ComputerHand);
