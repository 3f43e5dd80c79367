// SPDX-License-Identifier: GPL-3.0-or-later
// The controller of the window for the questions after the lesson for the page: its choices,
// fields, pasted texts and draws, what each control shows, and its plot (the course of the
// percentage, or the histogram of the first shared birthday) laid out for the page's canvas.
#include "engine/onderzoek/klasgroep_voorlezen.h"
#include "engine/onderzoek/onderzoekvenster.h"
#include "plot.h"
#include "values.h"

#include <emscripten/bind.h>

#include <span>
#include <string>
#include <vector>

namespace {

emscripten::val namen(std::span<const teksten::TekstNaam> lijst)
{
    emscripten::val uit = emscripten::val::array();
    for (const teksten::TekstNaam naam : lijst)
        uit.call<void>("push", std::string(naam.naam));
    return uit;
}

// The names of a table of {enum, name} entries, in its order.
template <typename Tabel> emscripten::val tabelNamen(const Tabel& tabel)
{
    emscripten::val uit = emscripten::val::array();
    for (const auto& item : tabel)
        uit.call<void>("push", std::string(item.naam));
    return uit;
}

// The entry of the table by its name; a name that is not in it throws a JavaScript Error.
template <typename Tabel> const auto& zoek(const Tabel& tabel, const std::string& naam)
{
    for (const auto& item : tabel)
        if (naam == item.naam)
            return item;
    emscripten::val::global("Error")
        .new_("Form5 has no control or part named '" + naam + "'")
        .throw_();
}

// The items of the choices Vraag, Jaar and Zelfde, by the names of their texts, in order.
emscripten::val vraagItems()
{
    return namen(Onderzoekvenster::kVraagItems);
}

emscripten::val jaarItems()
{
    return namen(Onderzoekvenster::kJaarItems);
}

emscripten::val zelfdeItems()
{
    return namen(Onderzoekvenster::kZelfdeItems);
}

// The controls that a question or year enables, the parts it shows, and the results, by name.
emscripten::val besturingen()
{
    return tabelNamen(Onderzoekvenster::kBesturingen);
}

emscripten::val delen()
{
    return tabelNamen(Onderzoekvenster::kDelen);
}

emscripten::val uitslagen()
{
    emscripten::val uit = emscripten::val::array();
    for (const char* naam : Onderzoekvenster::kUitslagen)
        uit.call<void>("push", std::string(naam));
    return uit;
}

// The longest text Verdeling and Verjaardagen take, in characters as a textarea counts them.
double maxGeplakt()
{
    return static_cast<double>(Onderzoekvenster::kMaxGeplakt);
}

// The draws, by the name of their button: [{naam, groepen}].
emscripten::val trekken()
{
    emscripten::val lijst = emscripten::val::array();
    for (const Onderzoekvenster::Trek& trek : Onderzoekvenster::kTrekken) {
        emscripten::val item = emscripten::val::object();
        item.set("naam", std::string(trek.naam.naam));
        item.set("groepen", trek.groepen);
        lijst.call<void>("push", item);
    }
    return lijst;
}

std::string klasgroepVoorleesTekst(int kolom, const std::string& cel)
{
    return KlasgroepVoorleesTekst(kolom, cel);
}

Reactie dagenChange(Onderzoekvenster& onderzoek, const std::string& veld)
{
    return onderzoek.DagenChange(veld);
}

Reactie personenChange(Onderzoekvenster& onderzoek, const std::string& veld)
{
    return onderzoek.PersonenChange(veld);
}

Reactie verdelingLezenClick(Onderzoekvenster& onderzoek, const std::string& geplakt)
{
    return onderzoek.VerdelingLezenClick(geplakt);
}

Reactie verjaardagenLezenClick(Onderzoekvenster& onderzoek, const std::string& geplakt)
{
    return onderzoek.VerjaardagenLezenClick(geplakt);
}

bool ingeschakeld(const Onderzoekvenster& onderzoek, const std::string& besturing)
{
    return onderzoek.Ingeschakeld(zoek(Onderzoekvenster::kBesturingen, besturing).besturing);
}

bool zichtbaar(const Onderzoekvenster& onderzoek, const std::string& deel)
{
    return onderzoek.Zichtbaar(zoek(Onderzoekvenster::kDelen, deel).deel);
}

// The names of the texts that caption and name Personen: {bijschrift, naam}.
emscripten::val personenTekst(const Onderzoekvenster& onderzoek)
{
    const Onderzoekvenster::PersonenNamen namen = onderzoek.PersonenTekst();
    emscripten::val waarde = emscripten::val::object();
    waarde.set("bijschrift", std::string(namen.bijschrift.naam));
    waarde.set("naam", std::string(namen.naam.naam));
    return waarde;
}

std::string samenvatting(const Onderzoekvenster& onderzoek)
{
    return onderzoek.Samenvatting();
}

std::string melding(const Onderzoekvenster& onderzoek)
{
    return onderzoek.Melding();
}

std::string laatsteGroep(const Onderzoekvenster& onderzoek)
{
    return onderzoek.LaatsteGroep();
}

// A result by its index in Uitslagen(): {bijschrift, tekst, naam}, its caption, its text and its
// accessible name.
emscripten::val uitslag(const Onderzoekvenster& onderzoek, int index)
{
    const auto welke = static_cast<Onderzoekvenster::Uitslag>(index);
    emscripten::val waarde = emscripten::val::object();
    waarde.set("bijschrift", onderzoek.UitslagBijschrift(welke));
    waarde.set("tekst", onderzoek.UitslagTekst(welke));
    waarde.set("naam", onderzoek.UitslagNaam(welke));
    return waarde;
}

emscripten::val klasTabel(const Onderzoekvenster& onderzoek)
{
    return binding::tableValue(onderzoek.KlasTabel());
}

double groepen(const Onderzoekvenster& onderzoek)
{
    return static_cast<double>(onderzoek.Groepen());
}

// The plot for a canvas of breedte x hoogte CSS pixels at pixelverhouding screen pixels each,
// measured in the page's plot font (binding::fontMeasures): the course with its curve, or for
// "Eerste gedeelde verjaardag" the histogram: histogram true, its bars (one Float64Array of
// left, top, width, height each), the exact distribution's points and the radius of their marks.
emscripten::val grafiek(const Onderzoekvenster& onderzoek, double breedte, double hoogte,
                        double pixelverhouding, emscripten::val maten, const std::string& scheiding)
{
    if (!onderzoek.IsHistogram()) {
        const plot::Plot plot =
            plot::LayOut(onderzoek.GrafiekAanvraag(breedte, hoogte, pixelverhouding, scheiding),
                         binding::fontMeasures(maten));
        emscripten::val waarde = binding::plotValue(plot);
        waarde.set("histogram", false);
        waarde.set("curve", binding::curveValue(onderzoek.Curve(plot)));
        return waarde;
    }
    const plot::Histogram histogram = plot::LayOutHistogram(
        onderzoek.HistogramAanvraag(breedte, hoogte, pixelverhouding, scheiding),
        binding::fontMeasures(maten));
    emscripten::val waarde = binding::plotValue(histogram.plot);
    waarde.set("histogram", true);
    plot::Curve balken;
    balken.shape = plot::Curve::Shape::Steps;
    balken.steps = histogram.bars;
    waarde.set("bars", binding::curveValue(balken)["numbers"]);
    waarde.set("exact", binding::marksValue({histogram.markRadius, histogram.exact}));
    waarde.set("first", static_cast<double>(histogram.first));
    waarde.set("binWidth", static_cast<double>(histogram.binWidth));
    return waarde;
}

} // namespace

EMSCRIPTEN_BINDINGS(onderzoekvenster)
{
    emscripten::function("KlasgroepVoorleesTekst", &klasgroepVoorleesTekst);
    emscripten::class_<Onderzoekvenster>("Onderzoekvenster")
        .constructor<std::string>()
        .class_function("VraagItems", &vraagItems)
        .class_function("JaarItems", &jaarItems)
        .class_function("ZelfdeItems", &zelfdeItems)
        .class_function("Besturingen", &besturingen)
        .class_function("Delen", &delen)
        .class_function("Uitslagen", &uitslagen)
        .class_function("Trekken", &trekken)
        .class_function("MaxGeplakt", &maxGeplakt)
        .function("VraagChange", &Onderzoekvenster::VraagChange)
        .function("JaarChange", &Onderzoekvenster::JaarChange)
        .function("ZelfdeChange", &Onderzoekvenster::ZelfdeChange)
        .function("DagenChange", &dagenChange)
        .function("PersonenChange", &personenChange)
        .function("VerdelingLezenClick", &verdelingLezenClick)
        .function("VerjaardagenLezenClick", &verjaardagenLezenClick)
        .function("VerdelingTeLang", &Onderzoekvenster::VerdelingTeLang)
        .function("VerjaardagenTeLang", &Onderzoekvenster::VerjaardagenTeLang)
        .function("TrekClick", &Onderzoekvenster::TrekClick)
        .function("OpnieuwClick", &Onderzoekvenster::OpnieuwClick)
        .function("VraagIndex", &Onderzoekvenster::VraagIndex)
        .function("JaarIndex", &Onderzoekvenster::JaarIndex)
        .function("ZelfdeIndex", &Onderzoekvenster::ZelfdeIndex)
        .function("DagenVeld", &Onderzoekvenster::DagenVeld)
        .function("PersonenVeld", &Onderzoekvenster::PersonenVeld)
        .function("PersonenTekst", &personenTekst)
        .function("Ingeschakeld", &ingeschakeld)
        .function("Zichtbaar", &zichtbaar)
        .function("Samenvatting", &samenvatting)
        .function("Melding", &melding)
        .function("Uitslag", &uitslag)
        .function("LaatsteGroep", &laatsteGroep)
        .function("KlasTabel", &klasTabel)
        .function("IsHistogram", &Onderzoekvenster::IsHistogram)
        .function("Groepen", &groepen)
        .function("GrafiekBeschrijving", &Onderzoekvenster::GrafiekBeschrijving)
        .function("Uitleg", &Onderzoekvenster::Uitleg)
        .function("Grafiek", &grafiek);
}
