// SPDX-License-Identifier: GPL-3.0-or-later
// Plays any sequence of the course window's actions (its batches of 10, 100 and 1000 groups, the
// copy of the share code) among the main window's, which the course window shows. After every
// step, besides the main window's checks (hoofdvenster_speler.h), the plot is laid out at some
// size and its curve drawn, and: the title and description are never empty; the share code is
// there from the first group on, reads back as the run the main window shows, is spelt and
// copied as itself, and a copy without a code says nothing.
//
// An input: the clock (four bytes at its end), then steps, each an action and what it takes.
// The tests run it briefly; run it long by hand in the clang sanitizer build:
//   cmake --build build/test-sanitize --target verloopvenster_fuzzer_long
#include "engine/deelcode/deelcode.h"
#include "engine/verloop/verloopvenster.h"
#include "hoofdvenster_speler.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace {

void Controleer(const Verloopvenster& venster, const Experiment& experiment,
                const fuzzing::PlotSize& formaat, std::string_view scheiding)
{
    Require(!venster.GrafiekTitel().empty());
    Require(!venster.GrafiekBeschrijving().empty());
    const std::string code = venster.Deelcode();
    Require(code.empty() == (experiment.AantGroepen() == 0));
    Require(venster.DeelcodeGespeld().empty() == code.empty());
    if (!code.empty())
        Require(LeesDeelcode(code) == Deelcode{experiment.Aantal(), experiment.AantGroepen(),
                                               experiment.AantGunstig(), experiment.StartZaad()});
    const plot::PlotRequest aanvraag = venster.GrafiekAanvraag(
        formaat.width, formaat.height, formaat.pixelRatio, std::string(scheiding));
    Require(aanvraag.description == venster.GrafiekTitel());
    const plot::Plot grafiek = plot::LayOut(
        aanvraag, fuzzing::Measures(plot::FontPixels(aanvraag.width, aanvraag.height)));
    static_cast<void>(venster.Curve(grafiek));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider invoer(data, size);
    fuzzing::HoofdvensterSpeler speler;
    Verloopvenster venster(speler.hoofd());
    speler.Start(invoer.ConsumeIntegral<std::uint32_t>());
    fuzzing::PlotSize formaat;
    std::string_view scheiding = ".";
    const Experiment& experiment = speler.hoofd().experiment();

    speler.Controleer();
    Controleer(venster, experiment, formaat, scheiding);
    constexpr int kActies = fuzzing::HoofdvensterSpeler::kActies;
    for (int stap = 0; stap < fuzzing::kMaxSteps && invoer.remaining_bytes() > 0; ++stap) {
        const int actie = invoer.ConsumeIntegralInRange(0, kActies + 2);
        if (actie < kActies) {
            speler.Stap(invoer, actie);
        } else if (actie == kActies) {
            const Verloopvenster::Trek& trek =
                Verloopvenster::kTrekken[invoer.ConsumeIntegralInRange<std::size_t>(
                    0, std::size(Verloopvenster::kTrekken) - 1)];
            if (!speler.MagTrekken(trek.groepen))
                continue;
            const std::int32_t voor = experiment.AantGroepen();
            Require(!venster.TrekClick(trek.groepen).aankondiging.empty());
            Require(experiment.AantGroepen() == voor + trek.groepen);
        } else if (actie == kActies + 1) {
            const Reactie reactie = venster.KopieerCodeClick();
            Require(reactie.klembord == venster.Deelcode());
            Require(reactie.aankondiging.empty() == reactie.klembord.empty());
        } else {
            formaat = fuzzing::ChoosePlotSize(invoer);
            scheiding = fuzzing::kGroupSeparators[invoer.ConsumeIntegralInRange<std::size_t>(
                0, std::size(fuzzing::kGroupSeparators) - 1)];
        }
        speler.Controleer();
        Controleer(venster, experiment, formaat, scheiding);
    }
    return 0;
}
