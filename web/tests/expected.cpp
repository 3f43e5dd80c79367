// SPDX-License-Identifier: GPL-3.0-or-later
// What the page must show, computed by the native engine: the experiment seeded with a given
// number of milliseconds since midnight, sized from a text, then drawn a number of times.
//
//   web_expected SEED SEPARATOR SIZE DRAWS [TEXT...]
//
// prints one JSON object: the fixed texts, the explanation, the probability table, the display
// state, group table, draw button's description and course description (with and without the
// run's share code) after the size is set and after each draw (with its announcement) and a
// reset (with its announcement); and for each TEXT put into the size field of a freshly started
// main window at once (a paste), the message its controller gives and what the field then shows.
#include "engine/common/teksten.h"
#include "engine/experiment/experiment.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/experiment/voorlezen.h"
#include "engine/verloop/verloopuitleg.h"
#include "json_writer.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string State(const Experiment& experiment)
{
    const Weergave& weergave = experiment.Weergave();
    return json::Object()
        .add("knop", json::text(weergave.KnopTekst))
        .add("gunstig", json::text(weergave.GunstigTekst))
        .add("procent", json::text(weergave.ProcentTekst))
        .add("kans", json::text(weergave.KansTekst))
        .add("vergrendeld", json::boolean(weergave.Vergrendeld))
        .add("nadruk", json::boolean(weergave.Nadruk))
        .add("groepTabel", json::table(experiment.GroepTabel()))
        .add("samenvatting", json::text(StandSamenvatting(experiment)))
        .add("verloopTekst", json::text(VerloopTekst(experiment)))
        .add("verloopTekstMetCode", json::text(VerloopTekstMetCode(experiment)))
        .add("verloopUitleg",
             json::text(VerloopUitleg(experiment.Aantal(), experiment.AantGroepen(),
                                      experiment.ProcGunstig(), experiment.Decimaalteken())))
        .str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: web_expected SEED SEPARATOR SIZE DRAWS [TEXT...]\n";
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const int draws = std::atoi(argv[4]);

    Experiment experiment(argv[2], [seed] { return seed; });
    experiment.Initialiseer();

    json::Object vasteTeksten;
    for (const teksten::VasteTekst& vast : teksten::kVasteTeksten)
        vasteTeksten.add(vast.naam, json::text(vast.tekst));
    json::List uitleg;
    for (const std::string_view alinea : teksten::kUitleg)
        uitleg.add(json::text(alinea));
    json::Object out;
    out.add("vasteTeksten", vasteTeksten.str())
        .add("uitleg", uitleg.str())
        .add("kansTabel", json::table(experiment.KansTabel()))
        .add("begin", State(experiment));

    experiment.ZetAantal(argv[3]);
    out.add("aantalGezet", State(experiment));
    json::List trekkingen;
    for (int draw = 0; draw < draws; ++draw) {
        const bool gunstig = experiment.TrekGroep();
        trekkingen.add(
            json::Object()
                .add("gunstigeGroep", json::boolean(gunstig))
                .add("aankondiging", json::text(TrekkingAankondiging(experiment, gunstig)))
                .add("toestand", State(experiment))
                .str());
    }
    out.add("trekkingen", trekkingen.str());
    experiment.NieuwAantal();
    out.add("nieuw", State(experiment))
        .add("nieuwAankondiging", json::text(NieuwAantalAankondiging(experiment)));

    json::Object meldingen;
    json::Object velden;
    for (int i = 5; i < argc; ++i) {
        Hoofdvenster hoofd(argv[2], [seed] { return seed; });
        hoofd.FormCreate();
        hoofd.UpDown1Getoond();
        const Reactie reactie = hoofd.EdAantalChange(argv[i]);
        meldingen.add(argv[i], json::text(reactie.melding));
        velden.add(argv[i], json::text(reactie.veld.value_or(argv[i])));
    }
    out.add("meldingen", meldingen.str()).add("velden", velden.str());
    std::cout << out.str() << '\n';
    return 0;
}
