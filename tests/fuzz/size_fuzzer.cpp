// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the size operation, then draws and starts over. The experiment must
// never crash, never hold a size outside 0..60, and never write outside the persons' rows: the
// table checks every address in this build.
//
// The first byte chooses how many groups to draw; the rest is the size text.
//
// The tests run it briefly. Run it long by hand, in the clang sanitizer build, before a release
// or after a change to the size operation:
//   cmake --build build/test-sanitize --target size_fuzzer_long
// Inputs it finds go to build/test-sanitize/tests/fuzz/found; a crash leaves its input in the
// working folder, and `tests/fuzz/size_fuzzer FILE` replays it.
#include "engine/experiment/experiment.h"
#include "require.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // A fresh experiment for every input, so that a saved input reproduces a crash on its own.
    // It starts as the program does: the spin button's first write puts 25 in the size field.
    Experiment experiment(",", [] { return 20261215u; });
    experiment.Initialiseer();
    experiment.ZetAantal("25");

    const int draws = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::int32_t before = experiment.Aantal();
    try {
        experiment.ZetAantal(text);
    } catch (const AantalFout&) {
        Require(experiment.Aantal() == before);
    }
    const std::int32_t aantal = experiment.Aantal();
    Require(aantal >= 0 && aantal <= Experiment::kMaxPersonen);

    for (int i = 0; i < draws; ++i)
        experiment.TrekGroep();
    for (std::int32_t p = 1; p <= Experiment::kMaxPersonen; ++p) {
        const auto& tabel = experiment.GroepTabel();
        const bool drawn = draws > 0 && p <= aantal;
        Require(tabel.cell(Experiment::DatumKolom(p), Experiment::Rij(p)).empty() != drawn);
        Require(tabel.cell(Experiment::NummerKolom(p), Experiment::Rij(p)).empty() == (p > aantal));
    }
    Require(experiment.AantGroepen() == draws);
    experiment.NieuwAantal();
    Require(experiment.AantGroepen() == 0 && !experiment.Weergave().Vergrendeld);
    return 0;
}
