/*
 * Sums octaves of value noise: each octave fills a coarse lattice from the shared Rng,
 * smoothstep-blends each pixel's four nearest lattice values, and adds the result at an amplitude
 * that halves each octave. The sum is normalised once at the end.
 */
#include "noise_field.h"

#include "rng.h"

#include <algorithm>
#include <cmath>

namespace {

// Smoothstep: 0 at 0, 1 at 1, and flat at both ends, so neighbouring cells join without a crease;
// 0.5 maps to 0.5.
double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

NoiseField::NoiseField(int width, int height, double cellX, double cellY, int octaves, Rng& rng)
    : w(width), h(height), values(static_cast<std::size_t>(width) * height, 0.0f) {
    double amplitude = 1.0;
    double total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        const double cx = std::max(1.0, cellX / (1 << o));
        const double cy = std::max(1.0, cellY / (1 << o));
        // The two spare columns and rows keep ix + 1 and iy + 1 inside the lattice for the last
        // pixels.
        const int lw = static_cast<int>(std::ceil(width / cx)) + 2;
        const int lh = static_cast<int>(std::ceil(height / cy)) + 2;
        std::vector<double> lattice(static_cast<std::size_t>(lw) * lh);
        for (double& v : lattice) {
            v = rng.symmetric();
        }
        for (int y = 0; y < height; ++y) {
            const double fy = y / cy;
            const int iy = static_cast<int>(fy);
            const double ty = smooth(fy - iy);
            for (int x = 0; x < width; ++x) {
                const double fx = x / cx;
                const int ix = static_cast<int>(fx);
                const double tx = smooth(fx - ix);
                const auto l = [&](int i, int j) {
                    return lattice[static_cast<std::size_t>(j) * lw + i];
                };
                const double top = l(ix, iy) + (l(ix + 1, iy) - l(ix, iy)) * tx;
                const double bottom = l(ix, iy + 1) + (l(ix + 1, iy + 1) - l(ix, iy + 1)) * tx;
                values[static_cast<std::size_t>(y) * width + x] +=
                    static_cast<float>(amplitude * (top + (bottom - top) * ty));
            }
        }
        total += amplitude;
        amplitude *= 0.5;
    }
    for (float& v : values) {
        // Divides by the summed amplitudes (1.875 for four octaves), then scales by 1.6.
        v = static_cast<float>(v / total * 1.6);
    }
}
