#pragma once

#include <cstdint>

// A small seeded generator (SplitMix64) so that every texture and every noise burst comes out
// the same on every build and every machine; the standard distributions are not portable.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    double symmetric() { return uniform() * 2.0 - 1.0; }

private:
    std::uint64_t state;
};
