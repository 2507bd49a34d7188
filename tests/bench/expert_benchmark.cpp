// How long the stronger player takes per decision: positions it met in whole matches against
// the described Dovid (fixed seeds, so every run measures the same work), decided again one
// after another. The time per iteration is the mean per decision; worst_ms is the processor time
// of the slowest position, each position timed on its own thread's clock and taken at its
// fastest run, so that a busy machine's stray delays do not pass for the position's cost.
//
//   build/tests/bench/marvole_expert_benchmark [--benchmark_filter=...]
#include "arena_seat.h"
#include "scripted_random.h"
#include "seat_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr std::uint32_t MatchesPerRule = 6;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every view the stronger player decided from, in the player's seat, over a few matches.
std::vector<SeatView> PositionsMet(int rule) {
    std::vector<SeatView> views;
    for (std::uint32_t seed = 1; seed <= MatchesPerRule; ++seed) {
        ScriptedRandom random(seed);
        ScriptedHost host;
        host.Recording = false;
        Game game(host, random);
        host.Attach(game);
        ArenaSeat seat(game, ArenaSeat::Kind::Expert, seed);
        seat.PlayOn(host);
        const auto play = host.Improvise;
        host.Improvise = [&, play](Moment moment) {
            if (moment == Moment::Wait && game.PlayerMayMove()) {
                views.push_back(ViewOfSeat(game, PlayerHand, OtherSide::DescribedDovid));
            }
            return play(moment);
        };
        game.SetRule(rule);
        game.ShuffleToStock();
        game.Button1Click();
    }
    return views;
}

void ExpertDecision(benchmark::State& state) {
    const int rule = static_cast<int>(state.range(0));
    const std::vector<SeatView> views = PositionsMet(rule);
    const ExpertPlayer player;
    std::vector<double> fastest(views.size(), 1e300);
    std::size_t i = 0;
    for (auto _ : state) {
        SeededRandom chance(i);
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(player.Decide(views[i], chance));
        fastest[i] = std::min(fastest[i], ThreadMilliseconds() - start);
        i = (i + 1) % views.size();
    }
    state.counters["positions"] = static_cast<double>(views.size());
    double worst = 0;
    for (const double time : fastest) {
        worst = time < 1e300 ? std::max(worst, time) : worst;
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(ExpertDecision)->DenseRange(0, 3)->ArgName("rule")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
