// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's controller for the page: its text, and what it says when it comes up.
#include "engine/experiment/infovenster.h"

#include <emscripten/bind.h>

#include <string>

namespace {

Reactie getoond(const std::string& tekst)
{
    return Infovenster::Getoond(tekst);
}

} // namespace

EMSCRIPTEN_BINDINGS(infovenster)
{
    emscripten::class_<Infovenster>("Infovenster")
        .class_function("Uitleg", &Infovenster::Uitleg)
        .class_function("Getoond", &getoond);
}
