// How fast the rules run: the computer's choice of a tile, the laying of a tile on the chain, and
// whole headless rounds and matches played by a random player with every pause taking no time.
// Positions come from fixed seeds, so every run measures the same work.
//
//   build/tests/bench/marvole_game_benchmark [--benchmark_filter=...]
#include "random_player.h"
#include "test_table.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int PositionCount = 64;

std::vector<int> AllTiles() {
    std::vector<int> tiles(28);
    for (int k = 1; k <= 28; ++k) {
        tiles[static_cast<std::size_t>(k - 1)] = k;
    }
    return tiles;
}

bool FitsChain(const Game& game, const TDomino& tile) {
    return !game.LeftEnd || tile.ValueA == game.LeftValue || tile.ValueB == game.LeftValue ||
           tile.ValueA == game.RightValue || tile.ValueB == game.RightValue;
}

// A chain of tiles that can be laid one after another, drawn at random from the whole set.
std::vector<int> LayableSequence(std::uint32_t seed, int rule) {
    TestTable t;
    t.Table.SetRule(rule);
    t.Host.Recording = false;
    std::mt19937 chance(seed);
    std::vector<int> rest = AllTiles();
    std::shuffle(rest.begin(), rest.end(), chance);
    SetHands(t.Table, rest, {});
    std::vector<int> laid;
    for (;;) {
        auto next = std::find_if(rest.begin(), rest.end(),
                                 [&](int k) { return FitsChain(t.Table, t.Table.Tile(k)); });
        if (next == rest.end()) {
            return laid;
        }
        LayOnChain(t.Table, *next);
        laid.push_back(*next);
        rest.erase(next);
    }
}

// A table in the middle of a round: seven tiles dealt to each side, then tiles laid from either
// hand in turn, until the computer has at least two tiles that fit and must choose.
std::unique_ptr<TestTable> MidRoundTable(std::uint32_t seed, int rule) {
    std::mt19937 chance(seed);
    for (;;) {
        auto t = std::make_unique<TestTable>();
        t->Table.SetRule(rule);
        t->Host.Recording = false;
        std::vector<int> tiles = AllTiles();
        std::shuffle(tiles.begin(), tiles.end(), chance);
        SetHands(t->Table, {tiles.begin(), tiles.begin() + 7},
                 {tiles.begin() + 7, tiles.begin() + 14});
        const int moves = static_cast<int>(chance() % 10);
        for (int move = 0; move < moves; ++move) {
            const Location side = move % 2 ? ComputerHand : PlayerHand;
            for (int k = 1; k <= 28; ++k) {
                if (t->Table.Tile(k).Location == side && FitsChain(t->Table, t->Table.Tile(k))) {
                    LayOnChain(t->Table, k, side);
                    break;
                }
            }
        }
        int choices = 0;
        for (int k = 1; k <= 28; ++k) {
            const TDomino& tile = t->Table.Tile(k);
            choices += tile.Location == ComputerHand && FitsChain(t->Table, tile);
        }
        if (choices >= 2) {
            return t;
        }
    }
}

void ChooseComputerMove(benchmark::State& state) {
    const int rule = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<TestTable>> tables;
    for (int i = 0; i < PositionCount; ++i) {
        tables.push_back(MidRoundTable(static_cast<std::uint32_t>(1000 + i), rule));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables[i]->Table.ChooseComputerMove());
        i = (i + 1) % tables.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ChooseComputerMove)->DenseRange(0, 3)->ArgName("rule");

// Lays a whole chain, tile after tile, as the computer would; one item is one tile laid, and
// per_tile is the processor time of one PlaceOnChain.
void PlaceOnChain(benchmark::State& state) {
    const int rule = static_cast<int>(state.range(0));
    std::vector<std::vector<int>> sequences;
    for (int i = 0; i < PositionCount; ++i) {
        sequences.push_back(LayableSequence(static_cast<std::uint32_t>(2000 + i), rule));
    }
    TestTable t;
    t.Table.SetRule(rule);
    t.Host.Recording = false;
    std::size_t i = 0;
    long long laid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<int>& sequence = sequences[i];
        SetHands(t.Table, sequence, {});
        t.Table.LeftEnd = t.Table.RightEnd = nullptr;
        state.ResumeTiming();
        for (int k : sequence) {
            t.Table.PlaceOnChain(t.Table.Tile(k));
        }
        laid += static_cast<long long>(sequence.size());
        i = (i + 1) % sequences.size();
    }
    state.SetItemsProcessed(laid);
    // An iteration lays a whole chain: the time of one tile is what matters.
    state.counters["per_tile"] = benchmark::Counter(
        static_cast<double>(laid), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlaceOnChain)->DenseRange(0, 3)->ArgName("rule");

// Whole matches under a rule (a match of rule 0 is a single round), by a random player who
// tries everything but never abandons; the counter gives rounds per second.
void WholeMatch(benchmark::State& state) {
    const int rule = static_cast<int>(state.range(0));
    TestTable t;
    t.Table.SetRule(rule);
    t.Host.Recording = false;
    RandomPlayer player(t.Table, 42, {.AbandonPerMoment = 0, .StrayPerMoment = 0.1});
    player.PlayOn(t.Host);
    t.Table.ShuffleToStock();
    long long rounds = 0;
    for (auto _ : state) {
        t.Table.Button1Click();
        rounds += rule == RuleDoubleSix ? 1 : t.Table.RoundNumber() - 1;
    }
    state.counters["rounds"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeMatch)->DenseRange(0, 3)->ArgName("rule")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
