// SPDX-License-Identifier: GPL-3.0-or-later
// How a screen reader reads a cell of the class's grid in "Onze klas".
#pragma once

#include <string>
#include <string_view>

// kolom: 0 the person, 1 the date, 2 the marker of a shared birthday (KlasTabel). A date is read
// with its month in full ("12 maart"; the grid shows "12 maa"), a marker as the main window's
// grid reads it ("gelijke verjaardag 1"), anything else as it stands.
std::string KlasgroepVoorleesTekst(int kolom, std::string_view cel);
