// SPDX-License-Identifier: GPL-3.0-or-later
// Klasresultaat's explanation ("Uitleg"), in plain Dutch for a student of fifteen, with the
// class's own numbers for the group size the funnel shows: what each dot is, why the axis to the
// right is logarithmic, what the large dot is, why the funnel narrows and why the class's dot
// lies closer to P(n) than almost every student's (the band's reach for one student's groups and
// for the class's), and what the count beside a dot that several runs share says. Paragraphs are
// separated by an empty line.
#pragma once

#include "engine/klasresultaat/klasresultaat.h"

#include <cstdint>
#include <string>
#include <string_view>

// aantal: the group size the funnel shows; none before the first counted code.
std::string KlasresultaatUitleg(const Klasresultaat& klas, std::optional<std::int32_t> aantal,
                                std::string_view decimaalteken);
