#pragma once

#include "game.h"
#include "scripted_host.h"
#include "scripted_random.h"

#include <vector>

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
