#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: reported and ended as a crash, so that libFuzzer
// keeps the input that shows it.
inline void FuzzCheck(bool holds, const char* broken) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", broken);
        std::abort();
    }
}
