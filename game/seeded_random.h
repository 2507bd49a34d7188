#pragma once

#include "random_source.h"

#include <cstdint>

// A repeatable source of chance from a seed (splitmix64), for the hint and the headless tools.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : Value(seed) {}
    int Below(int n) override {
        std::uint64_t z = (Value += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<int>((z >> 33) % static_cast<std::uint64_t>(n));
    }
    void Reseed() override {}

private:
    std::uint64_t Value;
};
