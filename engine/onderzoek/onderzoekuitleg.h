// SPDX-License-Identifier: GPL-3.0-or-later
// Verder onderzoeken's explanation ("Uitleg") per question, in plain Dutch for a student of
// fifteen, with the question's own numbers: why 23 and not 183, why 253 for my own birthday, why
// three on one day needs so many more, what the histogram shows against its exact line, what the
// class's own chance says, and what 29 February and unequal days change. Paragraphs are separated
// by an empty line.
#pragma once

#include "engine/onderzoek/jaar.h"

#include <cstdint>
#include <string>
#include <string_view>

// At least k (zelfde) of n persons on one day.
std::string ZelfdeDagUitleg(const Jaar& jaar, std::int32_t personen, std::int32_t zelfde,
                            std::string_view decimaalteken);
// At least one of n others on my birthday.
std::string MijnVerjaardagUitleg(const Jaar& jaar, std::int32_t anderen,
                                 std::string_view decimaalteken);
// Persons coming in until k share a day.
std::string EersteGedeeldeUitleg(const Jaar& jaar, std::int32_t zelfde,
                                 std::string_view decimaalteken);
// The class's own birthdays, in the class's year; klasgrootte 0 before they are read.
std::string OnzeKlasUitleg(const Jaar& klasjaar, std::int32_t klasgrootte,
                           std::string_view decimaalteken);
// What the year itself changes (29 February, unequal days, another number of days); empty for
// 365 equally likely days.
std::string JaarUitleg(const Jaar& jaar);
// What a pasted distribution of births changes, also before one is read.
std::string EigenVerdelingUitleg();

// n(n - 1) / 2: the pairs among n persons.
std::int64_t Paren(std::int32_t personen);
