// SPDX-License-Identifier: GPL-3.0-or-later
// Plays any sequence of the course window's actions (its batches of 10, 100 and 1000 groups, the
// copy of the share code, the end of the copy button's moment of "Gekopieerd", a clipboard or a
// share sheet that refuses the code) among the main window's, which the course window shows.
// After every step, besides the main window's checks (hoofdvenster_speler.h), the plot is laid
// out at some size and its curve drawn, and: the title and description are never empty; the share
// code is there from the first group on, reads back as the run the main window shows, is spelt,
// copied and shared (in the share sentence) as itself, and a copy without a code says nothing; the
// copy button reads one of its captions, and "Gekopieerd" exactly while the code shown is the one
// last copied and neither its moment has ended nor the clipboard refused it since; the message by
// the code is the latest refusal's, shown exactly while the code shown is the one it was said of
// and no copy came since. A run that comes back to the same code (the same start on a clock that
// stands still) finds both as they were, as the clipboard still holds that code.
//
// An input: the clock (four bytes at its end), then steps, each an action and what it takes.
// The tests run it briefly; run it long by hand in the clang sanitizer build:
//   cmake --build build/test-sanitize --target verloopvenster_fuzzer_long
#include "engine/common/teksten.h"
#include "engine/deelcode/deelcode.h"
#include "engine/verloop/verloopteksten.h"
#include "engine/verloop/verloopvenster.h"
#include "hoofdvenster_speler.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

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

    const std::string deeltekst = venster.DeelTekst();
    Require(deeltekst.empty() == code.empty());
    Require(deeltekst.ends_with(code));
    const std::vector<std::string> opschriften = venster.KopieerKnopTeksten();
    Require(std::ranges::find(opschriften, venster.KopieerKnopTekst()) != opschriften.end());
    const std::string melding = venster.DeelcodeMelding();
    Require(melding.empty() || (!code.empty() && (melding == verloopteksten::kKlembordGeweigerd ||
                                                  melding == verloopteksten::kDelenMislukt)));
}

bool LeestGekopieerd(const Verloopvenster& venster)
{
    return venster.KopieerKnopTekst() == verloopteksten::kKnopGekopieerd;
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

    // The code that the clipboard took, and the latest refusal with the code it was said of.
    std::string gekopieerd;
    std::string melding;
    std::string meldingBij;

    speler.Controleer();
    Controleer(venster, experiment, formaat, scheiding);
    constexpr int kActies = fuzzing::HoofdvensterSpeler::kActies;
    for (int stap = 0; stap < fuzzing::kMaxSteps && invoer.remaining_bytes() > 0; ++stap) {
        const std::string codeVoor = venster.Deelcode();
        const int actie = invoer.ConsumeIntegralInRange(0, kActies + 5);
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
            Require(LeestGekopieerd(venster) == !reactie.klembord.empty());
            Require(venster.DeelcodeMelding().empty());
            gekopieerd = reactie.klembord;
            meldingBij.clear();
        } else if (actie == kActies + 3) {
            venster.BevestigingVoorbij();
            gekopieerd.clear();
            Require(venster.KopieerKnopTekst() == teksten::Van("KopieerCode"));
        } else if (actie == kActies + 4) {
            const Reactie reactie = venster.KlembordGeweigerd();
            Require(reactie.aankondiging == verloopteksten::kKlembordGeweigerd);
            Require(!LeestGekopieerd(venster));
            Require(venster.DeelcodeMelding() == (codeVoor.empty() ? "" : reactie.aankondiging));
            gekopieerd.clear();
            melding = reactie.aankondiging;
            meldingBij = codeVoor;
        } else if (actie == kActies + 5) {
            const bool leesGekopieerd = LeestGekopieerd(venster);
            const Reactie reactie = venster.DelenMislukt();
            Require(reactie.aankondiging == verloopteksten::kDelenMislukt);
            Require(LeestGekopieerd(venster) == leesGekopieerd);
            Require(venster.DeelcodeMelding() == (codeVoor.empty() ? "" : reactie.aankondiging));
            melding = reactie.aankondiging;
            meldingBij = codeVoor;
        } else {
            formaat = fuzzing::ChoosePlotSize(invoer);
            scheiding = fuzzing::kGroupSeparators[invoer.ConsumeIntegralInRange<std::size_t>(
                0, std::size(fuzzing::kGroupSeparators) - 1)];
        }
        const std::string code = venster.Deelcode();
        Require(LeestGekopieerd(venster) == (!gekopieerd.empty() && gekopieerd == code));
        Require(venster.DeelcodeMelding() ==
                (!meldingBij.empty() && meldingBij == code ? melding : std::string()));
        speler.Controleer();
        Controleer(venster, experiment, formaat, scheiding);
    }
    return 0;
}
