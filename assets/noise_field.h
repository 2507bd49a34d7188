#pragma once

#include <vector>

class Rng;

// Smooth value noise over a w x h grid: random values on a lattice of cellX x cellY pixels,
// blended with a smoothstep, summed over octaves that halve the cell each time. Values lie
// roughly in [-1, 1]. Unequal cells give streaks (cloth fibres, wood grain).
class NoiseField {
public:
    NoiseField(int width, int height, double cellX, double cellY, int octaves, Rng& rng);

    double at(int x, int y) const { return values[static_cast<std::size_t>(y) * w + x]; }

private:
    int w;
    int h;
    std::vector<float> values;
};
