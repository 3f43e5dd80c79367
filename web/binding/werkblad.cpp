// SPDX-License-Identifier: GPL-3.0-or-later
// The students' worksheet for the page: for the main window's experiment as it stands, a plain
// object {titel, delen}, each part {soort, tekst, vakken: [{label, waarde}], lijnen}, soort one
// of "Kop", "Zin", "Vakken", "Vraag".
#include "engine/experiment/werkblad.h"
#include "engine/experiment/hoofdvenster.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

const char* soortNaam(WerkbladDeel::Soort soort)
{
    switch (soort) {
    case WerkbladDeel::Soort::Kop:
        return "Kop";
    case WerkbladDeel::Soort::Zin:
        return "Zin";
    case WerkbladDeel::Soort::Vakken:
        return "Vakken";
    case WerkbladDeel::Soort::Vraag:
        return "Vraag";
    }
    return "Zin";
}

emscripten::val werkblad(const Hoofdvenster& hoofd)
{
    const Werkblad blad = MaakWerkblad(hoofd.experiment());
    emscripten::val delen = emscripten::val::array();
    for (const WerkbladDeel& deel : blad.delen) {
        emscripten::val vakken = emscripten::val::array();
        for (const WerkbladVak& vak : deel.vakken) {
            emscripten::val item = emscripten::val::object();
            item.set("label", vak.label);
            item.set("waarde", vak.waarde);
            vakken.call<void>("push", item);
        }
        emscripten::val item = emscripten::val::object();
        item.set("soort", std::string(soortNaam(deel.soort)));
        item.set("tekst", deel.tekst);
        item.set("vakken", vakken);
        item.set("lijnen", deel.lijnen);
        delen.call<void>("push", item);
    }
    emscripten::val uitkomst = emscripten::val::object();
    uitkomst.set("titel", blad.titel);
    uitkomst.set("delen", delen);
    return uitkomst;
}

} // namespace

EMSCRIPTEN_BINDINGS(werkblad)
{
    emscripten::function("Werkblad", &werkblad);
}
