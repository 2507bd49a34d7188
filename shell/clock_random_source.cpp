/*
 * Draws uniform integers from a Mersenne Twister seeded from the steady and system clocks XORed
 * together; the constructor seeds it once, and Reseed may be called again at any time.
 */
#include "clock_random_source.h"

#include <chrono>

ClockRandomSource::ClockRandomSource() {
    Reseed();
}

int ClockRandomSource::Below(int n) {
    // Any n of 1 or less, including 0 and negatives, gives 0, because the distribution needs 0 <=
    // n - 1.
    if (n <= 1) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void ClockRandomSource::Reseed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    // mt19937 seeds from only the low 32 bits of its value, so the high half of the tick count is
    // folded in to keep it affecting the seed.
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}
