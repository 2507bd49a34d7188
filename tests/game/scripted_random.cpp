/*
 * Serves each bound n its test-planned values first, then draws from the seeded mt19937 reduced
 * modulo n, which needs n > 0.
 */
#include "scripted_random.h"

void ScriptedRandom::Next(int n, std::initializer_list<int> values) {
    for (int value : values) {
        Planned[n].push_back(value);
    }
}

int ScriptedRandom::Below(int n) {
    std::deque<int>& planned = Planned[n];
    if (!planned.empty()) {
        const int value = planned.front();
        planned.pop_front();
        return value;
    }
    return static_cast<int>(Generator() % static_cast<std::uint32_t>(n));
}
