#include "start_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace StartTrace {

namespace {

constexpr const char* Variable = "MARVOLE_TRACE_START";
constexpr long long LaunchAgeLimitUs = 60'000'000;

struct Origin {
    bool on = false;
    long long microseconds = 0; // since the epoch
};

long long NowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

Origin ReadOrigin() {
    const char* value = std::getenv(Variable);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    char* end = nullptr;
    const long long launch = std::strtoll(value, &end, 10);
    // A launch time lies in the recent past; anything else (such as "1") counts from the first
    // stamp.
    const long long now = NowMicroseconds();
    const bool isLaunch = *end == '\0' && launch <= now && now - launch < LaunchAgeLimitUs;
    return {true, isLaunch ? launch : now};
}

} // namespace

void Mark(const char* what) {
    static const Origin origin = ReadOrigin();
    if (!origin.on) {
        return;
    }
    // The processor time tells the program's own work apart from waiting on a busy machine.
    timespec processor{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    std::fprintf(stderr, "marvole start: %8.1f ms, processor %6.1f ms: %s\n",
                 double(NowMicroseconds() - origin.microseconds) / 1000.0,
                 double(processor.tv_sec) * 1000.0 + double(processor.tv_nsec) / 1e6, what);
}

} // namespace StartTrace
