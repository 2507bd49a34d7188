// marvole-arena: whole matches of a chosen player, in the player's seat, against the described
// Dovid, headless; prints how many it won with a 95% (Wilson) interval.
//
//   marvole-arena --rule R --seeds A-B --player expert|dovid|random [--threads N] [--level 0|1]
//                 [--deals N] [--margin M]   (the stronger player's deals per decision and its
//                                             margin for a draw while holding a fitting tile)

#include "arena_seat.h"
#include "scripted_random.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double WilsonZ = 1.959964; // the 95% quantile of the normal law, both sides

// Defaults: seeds 1 to 100, one thread, normal level, the expert player and the expert's default
// settings.
struct Options {
    int Rule = 0;
    std::uint32_t First = 1, Last = 100;
    ArenaSeat::Kind Player = ArenaSeat::Kind::Expert;
    int Threads = 1;
    int Level = Game::LevelNormal;
    ExpertPlayer::Settings Expert;
};

int Usage() {
    std::fprintf(stderr, "usage: marvole-arena --rule 0..3 --seeds A-B --player "
                         "expert|dovid|random [--threads N] [--level 0|1] [--deals N] [--margin M]\n");
    return 2;
}

bool Parse(int argc, char** argv, Options& options) {
    // Arguments are read as name and value pairs from argv[1]. The final check refuses a name with
    // no value: "--rule" alone gives argc 2, which is even, so it fails.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--rule") {
            options.Rule = std::atoi(value.c_str());
            if (options.Rule < 0 || options.Rule > 3) {
                return false;
            }
        } else if (name == "--seeds") {
            // Traced: "10-20" gives First 10, because strtoul stops at the dash, and Last 20, read
            // from the text after it.
            const auto dash = value.find('-');
            if (dash == std::string::npos) {
                return false;
            }
            options.First = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
            options.Last =
                static_cast<std::uint32_t>(std::strtoul(value.c_str() + dash + 1, nullptr, 10));
            if (options.Last < options.First) {
                return false;
            }
        } else if (name == "--player") {
            const auto kind = ArenaSeat::Named(value);
            if (!kind) {
                return false;
            }
            options.Player = *kind;
        } else if (name == "--threads") {
            // A count below 1, or text that atoi reads as 0, becomes 1.
            options.Threads = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--deals") {
            options.Expert.Deals = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--margin") {
            options.Expert.DrawMargin = std::atof(value.c_str());
        } else if (name == "--level") {
            // Any level other than 1 selects the normal level.
            options.Level = std::atoi(value.c_str()) == 1 ? Game::LevelExpert : Game::LevelNormal;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// One match from one seed: true when the player's seat won it.
bool PlayerWins(const Options& options, std::uint32_t seed) {
    // Each match gets its own random source, host and game, so its result depends only on its
    // seed, whichever thread plays it.
    ScriptedRandom random(seed);
    ScriptedHost host;
    host.Recording = false;
    Game game(host, random);
    host.Attach(game);
    const OtherSide other =
        options.Level == Game::LevelExpert ? OtherSide::Expert : OtherSide::DescribedDovid;
    // The seat's own chance is also derived from the seed, so its picks repeat with the seed as
    // well.
    ArenaSeat seat(game, options.Player, 0x5EEDull * seed + 1, other, options.Expert);
    seat.PlayOn(host);
    game.SetRule(options.Rule);
    game.SetLevel(options.Level);
    game.ShuffleToStock();
    game.Button1Click();
    // Under the double-six rule, a win is the single round's outcome going to the player.
    // Otherwise, the player's score must beat the computer's, and a tie counts as a loss.
    if (options.Rule == RuleDoubleSix) {
        return game.RoundOutcome() == PlayerHand;
    }
    return game.PlayerScore() > game.ComputerScore();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        return Usage();
    }
    // Seeds 1-100 give 100 matches.
    const std::uint32_t count = options.Last - options.First + 1;
    std::atomic<std::uint32_t> next{0};
    std::atomic<int> won{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < options.Threads; ++t) {
        workers.emplace_back([&] {
            // Each increment of next hands out a distinct index, so every seed is played once
            // across all threads.
            for (std::uint32_t i = next++; i < count; i = next++) {
                won += PlayerWins(options, options.First + i) ? 1 : 0;
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    // Wilson interval traced: 60 wins of 100 gives p = 0.6, centre 0.5963 and half-width 0.0943.
    // It prints 60.0% with an interval of 50.2-69.1%.
    const double n = count, p = won / n, z2 = WilsonZ * WilsonZ;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = WilsonZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    std::printf("rule %d: won %d of %u (%.1f%%, 95%% interval %.1f-%.1f%%)\n", options.Rule,
                won.load(), count, 100 * p, 100 * (centre - half), 100 * (centre + half));
    return 0;
}
