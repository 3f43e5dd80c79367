// SPDX-License-Identifier: GPL-3.0-or-later
// What the information window does: it shows the explanation, which the user may type in, and
// each time it comes up a screen reader reads the whole text as it stands.
#pragma once

#include "engine/common/reactie.h"

#include <string>
#include <string_view>

class Infovenster {
public:
    // The explanation as the window shows it at first.
    static std::string Uitleg();
    // The window came up, its text as it stands now, typed text included: focused, the text field
    // alone would say its name and one line.
    static Reactie Getoond(std::string_view tekst);
};
