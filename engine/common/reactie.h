// SPDX-License-Identifier: GPL-3.0-or-later
// What a window does once after a user's action, besides showing its controller's state anew.
// The controller decides it; each edition carries it out in its own way (an accessible
// announcement or a live region, a message box or a dialog, the desktop's bell or a tone, the
// system clipboard).
#pragma once

#include <optional>
#include <string>

struct Reactie {
    // Said by a screen reader wherever the focus is; empty: nothing.
    std::string aankondiging;
    // The focused field's new value, said by a screen reader where the field does not report it
    // of itself (a spin button on a web page does).
    std::string waarde;
    // A message in a modal box, which the user closes; empty: none.
    std::string melding;
    // The alert for a favourable group.
    bool piep = false;
    // Text for the size field, written by the program rather than typed, and whether it is then
    // selected, so that the next key replaces it.
    std::optional<std::string> veld;
    bool selecteerVeld = false;
    // Text for the clipboard; empty: the clipboard is left alone.
    std::string klembord;
    // The row of the focused table (from 0) that becomes the current one.
    std::optional<int> huidigeRij;
};
