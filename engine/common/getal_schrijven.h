// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a count as every window shows it: from 1000 on with the separator of the user's locale
// between its thousands ("1.105 groepen", "10.000 keer"), as the plots' axes write theirs. Only
// counts: a share code ("23-1000-520-…") and a year keep their digits as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The count with that separator between its thousands: "999", "1.000", "-12.345".
std::string GetalTekst(std::int64_t getal, std::string_view duizendtal);

// The count with the locale's separator, as set by ZetDuizendtal.
std::string GetalTekst(std::int64_t getal);

// The separator between thousands of the user's locale: "." until an edition sets its locale's,
// once at start, before any window or thread writes a count.
void ZetDuizendtal(std::string duizendtal);
const std::string& Duizendtal();
