#pragma once

#include "random_source.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <random>

// Chance as a test decides it: Next(n, v) makes a coming Below(n) return v (in order, for each n
// on its own); every other draw comes from a generator with a fixed seed, so every run of a test
// deals the same tiles.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : Generator(seed) {}

    void Next(int n, std::initializer_list<int> values);
    int Below(int n) override;
    void Reseed() override {}

private:
    std::map<int, std::deque<int>> Planned;
    std::mt19937 Generator;
};
