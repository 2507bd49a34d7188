// The long soak: plays sessions of random matches (see soak_session.h) from consecutive seeds
// until the time is up, on one or more threads, and prints what it played, how fast, and every
// failure with the command that replays it. A session that hangs is reported with its seed.
//
//   marvole_soak [--seconds N] [--first-seed S] [--sessions N] [--jobs J]
//   marvole_soak --replay SEED      prints everything that session showed and did
#include "soak_session.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A session that takes longer than this is taken to hang.
constexpr std::chrono::seconds HangLimit{60};
// How often main wakes, at the longest, to look for a hung session while it waits for the threads.
constexpr std::chrono::seconds WatchInterval{1};
// Caps the failing outcomes kept for the final summary; every failure is still printed when it
// happens.
constexpr std::size_t MaxReportedSeeds = 20;

// Command-line settings; each field keeps its default unless its option is given.
struct Options {
    double Seconds = 60;
    std::uint32_t FirstSeed = 0;
    bool FirstSeedGiven = false;
    long long Sessions = -1; // no limit but the time
    int Jobs = 1;
    bool Replay = false;
    std::uint32_t ReplaySeed = 0;
};

// Exits with status 2 for any malformed command line.
[[noreturn]] void Usage() {
    std::cerr << "usage: marvole_soak [--seconds N] [--first-seed S] [--sessions N] [--jobs J]\n"
                 "       marvole_soak --replay SEED\n";
    std::exit(2);
}

// Every option takes a value, so a trailing option, an unknown one or a value that does not parse
// ends in Usage. A repeated option keeps its last value, and --jobs below 1 becomes 1.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            Usage();
        }
        const std::string value = argv[++i];
        try {
            if (arg == "--seconds") {
                options.Seconds = std::stod(value);
            } else if (arg == "--first-seed") {
                options.FirstSeed = static_cast<std::uint32_t>(std::stoul(value));
                options.FirstSeedGiven = true;
            } else if (arg == "--sessions") {
                options.Sessions = std::stoll(value);
            } else if (arg == "--jobs") {
                options.Jobs = std::max(1, std::stoi(value));
            } else if (arg == "--replay") {
                options.Replay = true;
                options.ReplaySeed = static_cast<std::uint32_t>(std::stoul(value));
            } else {
                Usage();
            }
        } catch (const std::exception&) {
            Usage();
        }
    }
    return options;
}

// Plays the one session again, prints its log, a summary and each fault, and returns 1 when the
// session found any fault.
int Replay(std::uint32_t seed) {
    const SoakOutcome outcome = PlaySoakSession(seed, true);
    for (const std::string& line : outcome.Log) {
        std::cout << line << '\n';
    }
    std::cout << "seed " << seed << ": " << outcome.Matches << " matches, " << outcome.Rounds
              << " rounds, " << outcome.Actions << " actions, " << outcome.Faults.size()
              << " faults\n";
    for (const std::string& fault : outcome.Faults) {
        std::cout << "FAULT " << fault << '\n';
    }
    return outcome.Faults.empty() ? 0 : 1;
}

// What the threads share.
struct Soak {
    Options Given;
    Clock::time_point Deadline;
    // Claimed with an atomic increment so two threads never play the same index; every other
    // counter and the per-thread vectors are guarded by Lock.
    std::atomic<long long> NextIndex{0};
    std::mutex Lock;
    std::condition_variable Done;
    // Threads still working; each one decrements it under Lock and notifies Done as it leaves, and
    // main waits on that.
    int Running = 0;
    long long Sessions = 0, Matches = 0, Rounds = 0, Abandons = 0, Actions = 0, Checks = 0;
    // At most MaxReportedSeeds outcomes with faults, in the order they finished.
    std::vector<SoakOutcome> Failed;
    // Per thread: the seed being played and since when.
    std::vector<std::uint32_t> Seed;
    std::vector<Clock::time_point> Since;
    // True only while the thread is inside PlaySoakSession, so an idle or finished thread is never
    // taken to hang.
    std::vector<bool> Busy;
};

void Work(Soak& soak, int thread) {
    for (;;) {
        // The index is claimed before the deadline and session limit are checked, so a thread that
        // stops has used one index without playing it.
        const long long index = soak.NextIndex++;
        if (Clock::now() >= soak.Deadline ||
            (soak.Given.Sessions >= 0 && index >= soak.Given.Sessions)) {
            break;
        }
        // The seed wraps modulo 2^32: first seed 4294967295 with index 1 plays seed 0.
        const auto seed = static_cast<std::uint32_t>(soak.Given.FirstSeed + index);
        {
            std::lock_guard lock(soak.Lock);
            soak.Seed[thread] = seed;
            soak.Since[thread] = Clock::now();
            soak.Busy[thread] = true;
        }
        // Runs outside the lock so the threads play in parallel and main can watch the clock
        // meanwhile.
        SoakOutcome outcome = PlaySoakSession(seed);
        std::lock_guard lock(soak.Lock);
        soak.Busy[thread] = false;
        ++soak.Sessions;
        soak.Matches += outcome.Matches;
        soak.Rounds += outcome.Rounds;
        soak.Abandons += outcome.Abandons;
        soak.Actions += outcome.Actions;
        soak.Checks += outcome.Checks;
        // Fault lines are printed under the lock so lines from different threads never interleave;
        // std::endl flushes, so the replay command is out even if the run later ends through
        // _Exit.
        if (!outcome.Faults.empty()) {
            for (const std::string& fault : outcome.Faults) {
                std::cout << "FAULT " << fault << '\n';
            }
            std::cout << "replay: " << ReplayCommand(seed) << std::endl;
            if (soak.Failed.size() < MaxReportedSeeds) {
                soak.Failed.push_back(std::move(outcome));
            }
        }
    }
    std::lock_guard lock(soak.Lock);
    --soak.Running;
    soak.Done.notify_all();
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    if (options.Replay) {
        return Replay(options.ReplaySeed);
    }
    Soak soak;
    soak.Given = options;
    if (!options.FirstSeedGiven) {
        // A long soak explores new seeds each time; the first one is printed to go back to it.
        soak.Given.FirstSeed = std::random_device{}();
    }
    const Clock::time_point start = Clock::now();
    // A fractional duration is kept: --seconds 2.5 gives a deadline 2.5 s after start.
    soak.Deadline = start + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(options.Seconds));
    // Sized before any thread starts, since each thread writes only its own slot.
    soak.Seed.assign(static_cast<std::size_t>(options.Jobs), 0);
    soak.Since.assign(static_cast<std::size_t>(options.Jobs), start);
    soak.Busy.assign(static_cast<std::size_t>(options.Jobs), false);
    std::cout << "soak: seeds from " << soak.Given.FirstSeed << ", " << options.Jobs
              << " thread(s), " << options.Seconds << " s" << std::endl;

    std::vector<std::thread> threads;
    // Set before the threads start so that no early decrement is lost when it is assigned.
    soak.Running = options.Jobs;
    for (int t = 0; t < options.Jobs; ++t) {
        threads.emplace_back(Work, std::ref(soak), t);
    }
    {
        std::unique_lock lock(soak.Lock);
        // wait_for returns at least every WatchInterval, so a hang is seen within about a second
        // of passing HangLimit even when no thread finishes.
        while (soak.Running > 0) {
            soak.Done.wait_for(lock, WatchInterval);
            for (std::size_t t = 0; t < soak.Busy.size(); ++t) {
                if (soak.Busy[t] && Clock::now() - soak.Since[t] > HangLimit) {
                    std::cout << "FAULT seed " << soak.Seed[t] << ": the session has not ended "
                              << "after " << HangLimit.count()
                              << " s\nreplay: " << ReplayCommand(soak.Seed[t]) << std::endl;
                    // _Exit ends the process without joining, since a hung thread could never be
                    // joined, and without flushing streams, which is why the lines above end with
                    // std::endl.
                    std::_Exit(1);
                }
            }
        }
    }
    // Every thread has already decremented Running by now, so it has left its loop.
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The last seed is derived from the count of sessions played and wraps the same way as the
    // seeds.
    const auto last = static_cast<std::uint32_t>(soak.Given.FirstSeed + soak.Sessions - 1);
    std::printf("soak: %lld sessions (seeds %u..%u), %lld matches, %lld rounds, %lld abandons, "
                "%lld player actions, %lld checks in %.1f s\n",
                soak.Sessions, soak.Given.FirstSeed, last, soak.Matches, soak.Rounds, soak.Abandons,
                soak.Actions, soak.Checks, seconds);
    std::printf("soak: %.0f rounds/s, %.0f player actions/s\n", soak.Rounds / seconds,
                soak.Actions / seconds);
    // The first failing outcome is always kept, so Failed is empty exactly when no session
    // reported a fault.
    if (soak.Failed.empty()) {
        std::printf("soak: no fault\n");
        return 0;
    }
    std::printf("soak: %zu failing seed(s):", soak.Failed.size());
    for (const SoakOutcome& outcome : soak.Failed) {
        std::printf(" %u", outcome.Seed);
    }
    std::printf("\n");
    return 1;
}
