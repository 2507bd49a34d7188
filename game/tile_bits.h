#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The 28 tiles as the bits of a 32-bit set, for the players that search: bit i stands for tile
// number i + 1 of Game (tile k holds a-b with k = a(a+1)/2 + b + 1).
namespace TileBits {

using Set = std::uint32_t;

inline constexpr int Count = 28;
inline constexpr int Values = 7; // pip values 0..6

struct Halves {
    std::uint8_t A = 0;
    std::uint8_t B = 0;
};

constexpr std::array<Halves, Count> MakeHalves() {
    std::array<Halves, Count> halves{};
    int i = 0;
    for (int a = 0; a < Values; ++a) {
        for (int b = 0; b <= a; ++b) {
            halves[static_cast<std::size_t>(i++)] = {static_cast<std::uint8_t>(a),
                                                     static_cast<std::uint8_t>(b)};
        }
    }
    return halves;
}

constexpr std::array<Set, Values> MakeShowing(const std::array<Halves, Count>& halves) {
    std::array<Set, Values> showing{};
    for (int i = 0; i < Count; ++i) {
        showing[halves[static_cast<std::size_t>(i)].A] |= Set{1} << i;
        showing[halves[static_cast<std::size_t>(i)].B] |= Set{1} << i;
    }
    return showing;
}

// The two values of tile index i.
inline constexpr std::array<Halves, Count> Of = MakeHalves();
// Every tile showing value v on either half.
inline constexpr std::array<Set, Values> Showing = MakeShowing(Of);
inline constexpr Set All = (Set{1} << Count) - 1;

constexpr Set Bit(int index) {
    return Set{1} << index;
}
constexpr bool IsDouble(int index) {
    return Of[static_cast<std::size_t>(index)].A == Of[static_cast<std::size_t>(index)].B;
}
constexpr int Weight(int index) {
    return Of[static_cast<std::size_t>(index)].A + Of[static_cast<std::size_t>(index)].B;
}
inline int Size(Set set) {
    return std::popcount(set);
}
inline int Pips(Set set) {
    int pips = 0;
    for (; set; set &= set - 1) {
        pips += Weight(std::countr_zero(set));
    }
    return pips;
}
// The tiles showing any value of a set of values (bit v for value v).
inline Set ShowingAny(unsigned values) {
    Set tiles = 0;
    for (int v = 0; v < Values; ++v) {
        if (values & (1u << v)) {
            tiles |= Showing[static_cast<std::size_t>(v)];
        }
    }
    return tiles;
}

} // namespace TileBits
