// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the engine behind the questions after the lesson. Run by hand: build with
// -DVP_BENCHMARKS=ON and start bench/onderzoek_bench. Targets, in an optimised build: any single
// exact answer (one chance, a 50 % size, the whole first-coincidence distribution) within 50 ms,
// also at 10,000 days and k = 5; 10,000 groups of 1000 persons drawn and counted within 0.1 s.
//
// The first argument picks the year: a number of equally likely days (365 is the usual year),
// -1 for 365¼ days, -2 for a pasted distribution of 366 days.
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/trekking.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

Jaar JaarVoor(std::int64_t code)
{
    if (code == 365)
        return Jaar();
    if (code == -1)
        return Jaar(Jaar::Soort::Schrikkel);
    if (code == -2) {
        std::vector<double> births;
        for (int day = 1; day <= 366; ++day)
            births.push_back(day == 60 ? 120.0 : 420.0 + (day * 37) % 101);
        return Jaar::EigenVerdeling(births);
    }
    return Jaar::ZelfGekozen(static_cast<std::int32_t>(code));
}

// Arguments: year, n, k.
void KansZelfdeDagBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    const auto n = static_cast<std::int32_t>(state.range(1));
    const auto k = static_cast<std::int32_t>(state.range(2));
    for (auto _ : state)
        benchmark::DoNotOptimize(KansZelfdeDag(jaar, n, k));
}
BENCHMARK(KansZelfdeDagBench)
    ->Args({365, 23, 2})
    ->Args({365, 1000, 5})
    ->Args({-2, 1000, 5})
    ->Args({500, 1000, 5}) // past m + 1: one saddle-point integral
    ->Args({10'000, 1000, 5})
    ->Unit(benchmark::kMillisecond);

// Arguments: year, nMax, k. A whole curve for a plot, past m + 1 for 500 days.
void KansZelfdeDagReeksBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(KansZelfdeDagReeks(jaar, static_cast<std::int32_t>(state.range(1)),
                                                    static_cast<std::int32_t>(state.range(2))));
}
BENCHMARK(KansZelfdeDagReeksBench)
    ->Args({365, 1000, 5})
    ->Args({500, 1000, 5})
    ->Args({10'000, 1000, 5})
    ->Unit(benchmark::kMillisecond);

// Arguments: year, k.
void HelftVanafBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    const auto k = static_cast<std::int32_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(HelftVanaf(jaar, k));
}
BENCHMARK(HelftVanafBench)
    ->Args({365, 5})
    ->Args({-1, 5})
    ->Args({-2, 5})
    ->Args({10'000, 5})
    ->Unit(benchmark::kMillisecond);

void HelftVanafMijnVerjaardagBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(HelftVanafMijnVerjaardag(jaar));
}
BENCHMARK(HelftVanafMijnVerjaardagBench)
    ->Arg(365)
    ->Arg(-2)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

// Arguments: year, k. 2500 days and k = 5 is about the slowest: its tail runs some 800 persons
// past m + 1, each a saddle-point integral.
void EersteGedeeldeBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    const auto k = static_cast<std::int32_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(EersteGedeelde(jaar, k));
}
BENCHMARK(EersteGedeeldeBench)
    ->Args({365, 2})
    ->Args({365, 5})
    ->Args({-1, 5})
    ->Args({-2, 5})
    ->Args({1000, 5})
    ->Args({2500, 5})
    ->Args({5000, 5})
    ->Args({10'000, 5})
    ->Unit(benchmark::kMillisecond);

// 10,000 groups of 1000 persons. Arguments: year, k.
void TelGunstigeGroepenBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    const auto k = static_cast<std::int32_t>(state.range(1));
    Toevalsbron bron([] { return 20261215u; });
    bron.Zaai();
    for (auto _ : state)
        benchmark::DoNotOptimize(TelGunstigeGroepen(jaar, bron, 1000, k, 10'000));
}
BENCHMARK(TelGunstigeGroepenBench)
    ->Args({365, 2}) // decided after some 25 persons; the rest is skipped
    ->Args({365, 5})
    ->Args({-2, 5})     // weighted draws
    ->Args({10'000, 5}) // hardly ever decided: every person drawn and counted
    ->Unit(benchmark::kMillisecond);

void TelMijnVerjaardagBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    Toevalsbron bron([] { return 20261215u; });
    bron.Zaai();
    for (auto _ : state)
        benchmark::DoNotOptimize(TelMijnVerjaardag(jaar, bron, 1000, 10'000));
}
BENCHMARK(TelMijnVerjaardagBench)->Arg(365)->Arg(-2)->Arg(10'000)->Unit(benchmark::kMillisecond);

// 10,000 runs until k share a day. Arguments: year, k.
void TelEersteGedeeldeBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    const auto k = static_cast<std::int32_t>(state.range(1));
    Toevalsbron bron([] { return 20261215u; });
    bron.Zaai();
    for (auto _ : state)
        benchmark::DoNotOptimize(TelEersteGedeelde(jaar, bron, k, 10'000));
}
BENCHMARK(TelEersteGedeeldeBench)->Args({365, 2})->Args({10'000, 5})->Unit(benchmark::kMillisecond);

// One group of 1000 with all its details, as the window shows it.
void TrekGroepBench(benchmark::State& state)
{
    const Jaar jaar = JaarVoor(state.range(0));
    Toevalsbron bron([] { return 20261215u; });
    bron.Zaai();
    for (auto _ : state)
        benchmark::DoNotOptimize(TrekGroep(jaar, bron, 1000, 2));
}
BENCHMARK(TrekGroepBench)->Arg(365)->Arg(-2);

// A spreadsheet column of dates and counts, and a paste just under the size limit.
void LeesVerdelingBench(benchmark::State& state)
{
    std::string tekst;
    for (int day = 1; day <= 366; ++day)
        tekst += std::to_string(day % 28 + 1) + "-" + std::to_string(day % 12 + 1) + "-2020\t" +
                 std::to_string(12'000 + day) + "\n";
    if (state.range(0) != 0)
        while (tekst.size() + 40 < invoer::kMaxTekst)
            tekst += "1 jan;12 345 -7 x\t3.4 aantal 17\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(LeesVerdeling(tekst));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(tekst.size()));
}
BENCHMARK(LeesVerdelingBench)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LeesVerjaardagenBench(benchmark::State& state)
{
    std::string tekst;
    for (int i = 0; i < 1000; ++i)
        tekst += std::to_string(i % 28 + 1) + (i % 2 ? " juni 2011\n" : "-6\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(LeesVerjaardagen(tekst));
}
BENCHMARK(LeesVerjaardagenBench)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
