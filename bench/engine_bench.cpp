// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the experiment's hot paths. Run by hand: build with -DVP_BENCHMARKS=ON and start
// bench/engine_bench. Target: one TrekGroep at 60 persons, texts included, within 1 microsecond.
#include "experiment.h"
#include "probability.h"

#include <benchmark/benchmark.h>

namespace {

void TrekGroepBench(benchmark::State& state)
{
    Experiment experiment(",", [] { return 20261215u; });
    experiment.Initialiseer();
    experiment.ZetAantal(std::to_string(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(experiment.TrekGroep());
}
BENCHMARK(TrekGroepBench)->Arg(25)->Arg(60);

void BerekenKansBench(benchmark::State& state)
{
    std::int32_t n = 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(BerekenKans(n));
    }
}
BENCHMARK(BerekenKansBench);

void VulKansTabelBench(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(VulKansTabel(","));
}
BENCHMARK(VulKansTabelBench);

} // namespace

BENCHMARK_MAIN();
