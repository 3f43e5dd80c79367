// SPDX-License-Identifier: GPL-3.0-or-later
// The course window's controller for the page: the batches, the share code and its copy and share
// buttons, and the plot of the run's course laid out for the page's canvas.
#include "engine/verloop/verloopvenster.h"
#include "plot.h"

#include <emscripten/bind.h>

#include <string>

namespace {

// The batches, by the name of their button: [{naam, groepen}].
emscripten::val trekken()
{
    emscripten::val lijst = emscripten::val::array();
    for (const Verloopvenster::Trek& trek : Verloopvenster::kTrekken) {
        emscripten::val item = emscripten::val::object();
        item.set("naam", std::string(trek.naam.naam));
        item.set("groepen", trek.groepen);
        lijst.call<void>("push", item);
    }
    return lijst;
}

// Every caption the copy button can read, as an array of strings.
emscripten::val kopieerKnopTeksten(const Verloopvenster& verloop)
{
    emscripten::val lijst = emscripten::val::array();
    for (const std::string& tekst : verloop.KopieerKnopTeksten())
        lijst.call<void>("push", tekst);
    return lijst;
}

// The plot for a canvas of breedte x hoogte CSS pixels at pixelverhouding screen pixels each,
// measured in the page's plot font (binding::fontMeasures), with its curve.
emscripten::val grafiek(const Verloopvenster& verloop, double breedte, double hoogte,
                        double pixelverhouding, emscripten::val maten, const std::string& scheiding)
{
    const plot::Plot plot =
        plot::LayOut(verloop.GrafiekAanvraag(breedte, hoogte, pixelverhouding, scheiding),
                     binding::fontMeasures(maten));
    emscripten::val waarde = binding::plotValue(plot);
    waarde.set("curve", binding::curveValue(verloop.Curve(plot)));
    return waarde;
}

} // namespace

EMSCRIPTEN_BINDINGS(verloopvenster)
{
    emscripten::class_<Verloopvenster>("Verloopvenster")
        .constructor<Hoofdvenster&>()
        .class_function("Trekken", &trekken)
        .function("TrekClick", &Verloopvenster::TrekClick)
        .class_property("kBevestigingMs", &Verloopvenster::kBevestigingMs)
        .function("KopieerCodeClick", &Verloopvenster::KopieerCodeClick)
        .function("KlembordGeweigerd", &Verloopvenster::KlembordGeweigerd)
        .function("BevestigingVoorbij", &Verloopvenster::BevestigingVoorbij)
        .function("DelenMislukt", &Verloopvenster::DelenMislukt)
        .function("KopieerKnopTekst", &Verloopvenster::KopieerKnopTekst)
        .function("KopieerKnopTeksten", &kopieerKnopTeksten)
        .function("DeelcodeMelding", &Verloopvenster::DeelcodeMelding)
        .function("DeelTekst", &Verloopvenster::DeelTekst)
        .function("Deelcode", &Verloopvenster::Deelcode)
        .function("DeelcodeGespeld", &Verloopvenster::DeelcodeGespeld)
        .function("GrafiekTitel", &Verloopvenster::GrafiekTitel)
        .function("GrafiekBeschrijving", &Verloopvenster::GrafiekBeschrijving)
        .function("Uitleg", &Verloopvenster::Uitleg)
        .function("Grafiek", &grafiek);
}
