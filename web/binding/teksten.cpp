// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the windows, by the name of their control, for the page's elements that name
// one (data-tekst, data-naam, data-beschrijving in page.html), and the explanation's paragraphs. A
// name that is in neither table throws a JavaScript Error, so a misspelt name fails where it is
// asked for instead of showing nothing.
#include "engine/common/getal_schrijven.h"
#include "engine/common/teksten.h"

#include <emscripten/bind.h>

#include <string>

namespace {

[[noreturn]] void onbekend(const std::string& naam)
{
    emscripten::val::global("Error").new_("no text named '" + naam + "'").throw_();
}

std::string vasteTekst(const std::string& naam)
{
    const teksten::VasteTekst* vast = teksten::ZoekVast(naam);
    if (vast == nullptr)
        onbekend(naam);
    return std::string(vast->tekst);
}

const teksten::Voorlezen& voorlezen(const std::string& naam)
{
    const teksten::Voorlezen* item = teksten::ZoekVoorlezen(naam);
    if (item == nullptr)
        onbekend(naam);
    return *item;
}

std::string toegankelijkeNaam(const std::string& naam)
{
    return std::string(voorlezen(naam).toegankelijkeNaam);
}

std::string beschrijving(const std::string& naam)
{
    return std::string(voorlezen(naam).beschrijving);
}

emscripten::val uitleg()
{
    emscripten::val alineas = emscripten::val::array();
    for (std::string_view alinea : teksten::kUitleg)
        alineas.call<void>("push", std::string(alinea));
    return alineas;
}

} // namespace

EMSCRIPTEN_BINDINGS(teksten)
{
    emscripten::function("VasteTekst", &vasteTekst);
    emscripten::function("ToegankelijkeNaam", &toegankelijkeNaam);
    emscripten::function("Beschrijving", &beschrijving);
    emscripten::function("Uitleg", &uitleg);
    // The separator between thousands of the page's language, for every count of 1000 or more.
    emscripten::function("ZetDuizendtal", &ZetDuizendtal);
}
