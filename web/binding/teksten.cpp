// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the windows, by the name of their control, for the page's elements that name
// one (data-tekst, data-naam, data-beschrijving in page.html), and the explanation's paragraphs.
#include "engine/common/teksten.h"

#include <emscripten/bind.h>

#include <string>

namespace {

std::string vasteTekst(const std::string& naam)
{
    return std::string(teksten::Van(naam));
}

std::string toegankelijkeNaam(const std::string& naam)
{
    return std::string(teksten::ToegankelijkeNaam(naam));
}

std::string beschrijving(const std::string& naam)
{
    return std::string(teksten::Beschrijving(naam));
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
}
