// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the experiment's hot paths. Run by hand: build with -DVP_BENCHMARKS=ON and start
// bench/engine_bench. Targets: one TrekGroep at 60 persons, texts included, within 1 microsecond;
// the replay of a shared run at 2 million groups of 23 per second or more (items_per_second).
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/deelcodes_lezen.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/experiment.h"
#include "engine/kans/probability.h"
#include "engine/klasresultaat/klasresultaat.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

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

// Groups replayed per second, for a run of 1000 groups.
void NaspelenBench(benchmark::State& state)
{
    const auto aantal = static_cast<std::int32_t>(state.range(0));
    std::uint32_t zaad = 20261215u;
    for (auto _ : state)
        benchmark::DoNotOptimize(Naspelen(aantal, 1000, zaad++));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(NaspelenBench)->Arg(23)->Arg(60);

// A class of 30 codes of 1000 groups of 23, pasted as a chat: found, replayed, totalled.
void KlasVan30Bench(benchmark::State& state)
{
    std::string chat;
    for (std::uint32_t leerling = 0; leerling < 30; ++leerling) {
        const std::uint32_t zaad = 1000u + leerling * 7919u;
        chat += "[14:0" + std::to_string(leerling % 10) + "] leerling " + std::to_string(leerling) +
                ": " + DeelcodeTekst({23, 1000, Naspelen(23, 1000, zaad), zaad}) + "\n";
    }
    for (auto _ : state) {
        Klasresultaat klas;
        klas.VoegToe(chat);
        klas.Naspeel(std::numeric_limits<std::int64_t>::max());
        benchmark::DoNotOptimize(klas.Totalen());
    }
}
BENCHMARK(KlasVan30Bench)->Unit(benchmark::kMillisecond);

// Reading a long paste of chat that holds no code.
void LeesDeelcodesBench(benchmark::State& state)
{
    std::string chat;
    while (chat.size() < 1'000'000)
        chat += "[14:02] Anouk van Dijk: om 14:30-15:00, bel 06-1234-5678 of kijk op 2026-12-15\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(LeesDeelcodes(chat));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(chat.size()));
}
BENCHMARK(LeesDeelcodesBench);

// Junk pasted with the codes, of range(0) bytes: mistyped codes, each refused (range(1) == 0); one
// endless run of letters, digits and dashes (1); a code's first half at the end of every line,
// the next line starting with a sender (2).
void LeesRommelBench(benchmark::State& state)
{
    const auto grootte = static_cast<std::size_t>(state.range(0));
    std::string rommel;
    for (std::uint32_t i = 0; rommel.size() < grootte; ++i) {
        if (state.range(1) == 0) {
            std::string code = DeelcodeTekst({23, 1000, i % 1000, i});
            code.back() = code.back() == 'A' ? 'B' : 'A';
            rommel += code + " ";
        } else if (state.range(1) == 1) {
            rommel += "12-1000-533-ABCDE-";
        } else {
            rommel += "[14:02] Anouk: ok: ja: 23-1000-533-\n";
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LeesDeelcodes(rommel));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rommel.size()));
}
BENCHMARK(LeesRommelBench)
    ->Args({80'000, 0})
    ->Args({10'000'000, 0})
    ->Args({10'000'000, 1})
    ->Args({10'000'000, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
