// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controller for the page: its actions, each answered with a Reactie, and
// what its controls show (the experiment's display state and both grids).
#include "engine/experiment/hoofdvenster.h"
#include "values.h"

#include <emscripten/bind.h>

#include <string>

namespace {

// Embind passes the bound object as the first argument of a free function, so this acts as a
// method on the page's side, with the JavaScript string converted to a std::string for the
// duration of the call.
Reactie edAantalChange(Hoofdvenster& hoofd, const std::string& veld)
{
    return hoofd.EdAantalChange(veld);
}

Reactie upDown1Click(Hoofdvenster& hoofd, int richting, const std::string& veld, bool uitVeld)
{
    return hoofd.UpDown1Click(richting, veld, uitVeld);
}

// Takes no controller, so it is bound as a class function that the page calls on the class itself.
std::int32_t waarde(const std::string& veld, std::int32_t positie)
{
    return Hoofdvenster::Waarde(veld, positie);
}

// The page receives a copy of the state at this moment; after an action it has to ask again.
Weergave weergave(const Hoofdvenster& hoofd)
{
    return hoofd.experiment().Weergave();
}

std::int32_t aantal(const Hoofdvenster& hoofd)
{
    return hoofd.experiment().Aantal();
}

// Builds a new JavaScript value from the table on each call, so a value fetched earlier does not
// follow later draws.
emscripten::val groepTabel(const Hoofdvenster& hoofd)
{
    return binding::tableValue(hoofd.experiment().GroepTabel());
}

emscripten::val kansTabel(const Hoofdvenster& hoofd)
{
    return binding::tableValue(hoofd.experiment().KansTabel());
}

} // namespace

EMSCRIPTEN_BINDINGS(hoofdvenster)
{
    // A value object arrives in JavaScript as a plain object with these fields, which needs no
    // delete().
    emscripten::value_object<Weergave>("Weergave")
        .field("KnopTekst", &Weergave::KnopTekst)
        .field("GunstigTekst", &Weergave::GunstigTekst)
        .field("ProcentTekst", &Weergave::ProcentTekst)
        .field("KansTekst", &Weergave::KansTekst)
        .field("Vergrendeld", &Weergave::Vergrendeld)
        .field("Nadruk", &Weergave::Nadruk);

    // The page owns each instance it constructs and must call delete() on it, as Embind objects
    // live on the C++ heap. The quoted names are what the page's script uses, so renaming one
    // breaks the page without a C++ compile error.
    emscripten::class_<Hoofdvenster>("Hoofdvenster")
        .constructor<std::string>()
        .class_property("kUitslagLinks", &Hoofdvenster::kUitslagLinks)
        .class_property("kUitslagRechts", &Hoofdvenster::kUitslagRechts)
        .class_property("kKleinsteAantal", &Experiment::kKleinsteAantal)
        .class_property("kMaxPersonen", &Experiment::kMaxPersonen)
        .class_function("Waarde", &waarde)
        .function("FormCreate", &Hoofdvenster::FormCreate)
        .function("UpDown1Getoond", &Hoofdvenster::UpDown1Getoond)
        .function("EdAantalChange", &edAantalChange)
        .function("UpDown1Click", &upDown1Click)
        .function("BuAantGrClick", &Hoofdvenster::BuAantGrClick)
        .function("NieuweGroep1Click", &Hoofdvenster::NieuweGroep1Click)
        .function("GeluidClick", &Hoofdvenster::GeluidClick)
        .function("GeluidAan", &Hoofdvenster::GeluidAan)
        .function("Positie", &Hoofdvenster::Positie)
        .function("KnopBeschrijving", &Hoofdvenster::KnopBeschrijving)
        .function("Weergave", &weergave)
        .function("Aantal", &aantal)
        .function("GroepTabel", &groepTabel)
        .function("KansTabel", &kansTabel);
}
