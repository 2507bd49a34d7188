// The processor time a two-second wait takes: the wait sleeps on the event loop, so the CPU
// column should stay near zero while the real time is two seconds.
#include "sleeper.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int WaitMs = 2000;

void SleeperWaitTwoSeconds(benchmark::State& state) {
    TSleeper sleeper;
    for (auto _ : state)
        sleeper.WaitFor(WaitMs);
}
BENCHMARK(SleeperWaitTwoSeconds)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
