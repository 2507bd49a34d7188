#pragma once

#include "tile_bits.h"

#include <cstdint>
#include <vector>

class Game;

// How the other side of the table plays, as far as a searching player may rely on it.
enum class OtherSide {
    DescribedDovid, // draws or passes only without a fitting tile, lays by his fixed preference
    Expert,         // the searching player: passes only when it can neither lay nor draw
    Person,         // anybody: may pass or draw at will
};

// Everything one seat may know of a round in play, and nothing more: its own hand, the chain,
// how many tiles the other hand and the stock hold, the other hand's tiles shown face up, the
// scores, and what the record of the round tells of the other hand (values it cannot hold).
struct SeatView {
    int Rule = 0;
    TileBits::Set Hand = 0;
    TileBits::Set Chain = 0;
    int ChainLength = 0;
    int LeftValue = 0;
    int RightValue = 0;
    bool LeftDouble = false; // the tile at that end is a double: its value counts twice
    bool RightDouble = false;
    int OtherHandCount = 0;
    int StockCount = 0;
    TileBits::Set OtherShown = 0; // tiles of the other hand lying face up
    // One entry per face-down tile of the other hand: the values (bit v) that tile cannot show.
    std::vector<std::uint8_t> OtherLacks;
    bool OtherPassedLast = false; // the other side's last action this round was a pass
    int MyScore = 0;
    int OtherScore = 0;
    OtherSide Other = OtherSide::Person;

    bool ChainEmpty() const { return ChainLength == 0; }
};

// The view of the seat (PlayerHand or ComputerHand) of a round in play. Reads only what that
// seat can see: a tile of the other hand or of the stock is never looked at unless it lies face
// up in the other hand.
SeatView ViewOfSeat(const Game& game, int seat, OtherSide other);
