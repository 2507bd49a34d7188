#pragma once

#include "seat_view.h"
#include "tile_bits.h"

#include <array>
#include <cstdint>

// A fast, headless copy of a round's rules for the searching player: two hands, a stock in a
// known order, the open ends and the scores, played to the end of the round by a quick policy
// for each side. Side 0 is the searching player. The rules are the game's own: a side draws
// only while it holds fewer than 7 tiles, a round ends on an emptied hand or when no tile still
// in play fits (the stock leaves play while both hands are full), rule 2 scores multiples of
// five and rule 3 caps as tiles are laid, and the settlement of each rule follows.
class RoundSim {
public:
    // How a side plays in the playouts.
    enum class Policy : std::uint8_t {
        Greedy,        // the best-scoring, heaviest tile; draws when it cannot lay
        DescribedDovid // the computer's fixed preference, and its random pass or draw
    };

    struct State {
        std::array<TileBits::Set, 2> Hand{};
        TileBits::Set Chain = 0;
        std::array<std::uint8_t, TileBits::Count> Stock{}; // drawn from StockNext upwards
        int StockNext = 0;
        int StockEnd = 0;
        int ChainLength = 0;
        int Left = 0, Right = 0;
        bool LeftDouble = false, RightDouble = false;
        std::array<int, 2> Score{};
        std::array<bool, 2> Passed{}; // the side's last action was a pass
        int ToMove = 0;
        int Rule = 0;

        int StockCount() const { return StockEnd - StockNext; }
    };

    // A small generator for the playouts (splitmix64).
    class Chance {
    public:
        explicit Chance(std::uint64_t seed) : Value(seed) {}
        std::uint64_t Next();
        int Below(int n) { return static_cast<int>((Next() >> 33) % static_cast<std::uint64_t>(n)); }

    private:
        std::uint64_t Value;
    };

    // The round as the seat sees it, the seat as side 0 and to move; the other hand is empty
    // and the stock holds nothing until a deal fills them.
    static State FromView(const SeatView& view);
    // The tile (index) the described computer would lay for the side, or -1 when none fits.
    static int DovidChoice(const State& s, int side);
    // Tiles of the side's hand that fit an open end (its whole hand on an empty chain).
    static TileBits::Set Fitting(const State& s, int side);
    // Lays tile index i at the left end (or the right) for the side to move, scoring as the
    // rule does; on an empty chain the end plays no part.
    static void Lay(State& s, int index, bool atLeft);
    static void Draw(State& s);
    // The round is over: an emptied hand or no tile in play fits.
    static bool Over(const State& s);
    // Points the tile would score at that end, under rules 2 and 3 (0 on an empty chain).
    static int PointsFor(const State& s, int index, bool atLeft);
    // The end the game's own placement gives a tile laid without choosing: on a chain of one
    // tile the left end when the tile fits there, on a longer chain the right end when it fits.
    static bool PlacedAtLeft(const State& s, int index);

    // The side to move, holding no fitting tile, may pass though it could draw.
    static bool MayPassRatherThanDraw(const State& s);
    // One turn of the side to move by its policy, then the turn passes.
    static void PlayTurn(State& s, Policy policy, Chance& chance);
    // Plays to the end of the round from the side to move, settles it, and returns its worth
    // for side 0 under the match objective of the rule.
    static double Playout(State s, const std::array<Policy, 2>& policies, Chance& chance);
    // The worth of a settled round for side 0 (the scores hold the settlement).
    static double Worth(const State& s, int winner);
    // Settles a finished round; returns the winner (0, 1) or -1 for none.
    static int Settle(State& s);
};
