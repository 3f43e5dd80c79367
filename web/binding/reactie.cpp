// SPDX-License-Identifier: GPL-3.0-or-later
// A controller's Reactie as the page's script takes it: a plain object with the same fields, the
// field's text and the current row undefined where the controller leaves them out.
#include "engine/common/reactie.h"
#include "values.h"

#include <emscripten/bind.h>

namespace {

emscripten::val veld(const Reactie& reactie)
{
    return binding::optionalValue(reactie.veld);
}

emscripten::val huidigeRij(const Reactie& reactie)
{
    return binding::optionalValue(reactie.huidigeRij);
}

// A Reactie goes out to the page only; nothing comes back in.
void negeer(Reactie&, emscripten::val) {}

} // namespace

EMSCRIPTEN_BINDINGS(reactie)
{
    emscripten::value_object<Reactie>("Reactie")
        .field("aankondiging", &Reactie::aankondiging)
        .field("waarde", &Reactie::waarde)
        .field("melding", &Reactie::melding)
        .field("piep", &Reactie::piep)
        .field("veld", &veld, &negeer)
        .field("selecteerVeld", &Reactie::selecteerVeld)
        .field("klembord", &Reactie::klembord)
        .field("huidigeRij", &huidigeRij, &negeer);
}
