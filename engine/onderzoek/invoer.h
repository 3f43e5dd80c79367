// SPDX-License-Identifier: GPL-3.0-or-later
// What users paste into the window for the questions after the lesson: a distribution of births
// per day, and a class's birthdays. Reading is a pure function of the text: it takes all of it or
// nothing, and a refused text gets one Dutch message that says what is wrong and on which line.
// Time grows linearly with the text; texts above kMaxTekst characters are refused at once. A
// character is counted as the desktop's and the page's text fields count it (a QString's length,
// a textarea's maxLength): one UTF-16 code unit of the UTF-8 text, so "é" counts one and a
// character beyond U+FFFF (an emoji) two.
//
// A distribution: 365 or 366 whole numbers (births on 1 January, 2 January, ...; with 366, day
// 60 is 29 February), as a column copied from a spreadsheet, a table with a date column beside
// the counts (tab, semicolon or comma separated, with or without quotes), or a list on one or
// more lines separated by anything. The rules, in this order:
//  - Lines without digits (headings, empty lines) are skipped. So is a first line with digits
//    that holds a letter and differs from the next line with digits in holding letters or in how
//    many numbers it holds (a title such as "Geboorten 2020"), and likewise such a last line (a
//    total such as "Totaal;168679" or a source line).
//  - If 365 or 366 lines remain, each line gives its last number (the count beside its date),
//    and all of them must hold equally many numbers. Otherwise all numbers are taken in order.
//  - Thousands separators: a point or a space (also a no-break, narrow no-break or thin space)
//    between groups of three digits, after one to three digits that start a cell and do not
//    start with 0: "12.345", "12 345" and "1.234.567" are one number each. A plain space is read
//    that way only if that gives 365 or 366 numbers and reading the spaces as separators does not
//    give a table whose first column counts the days 1, 2, 3, ...; otherwise it separates.
//  - A comma always separates numbers (CSV), except in a line that holds a tab or a semicolon:
//    there a comma between digits is a decimal comma, and a count with decimals is refused.
//  - A minus sign directly before a number at the start of a cell makes it negative, and
//    refused; a hyphen between digits (a date such as 05-06-2020) separates.
//  - A count has at most 15 digits; at least one count must be above 0.
//
// A class's birthdays: one per line, or several on a line separated by commas or semicolons;
// empty lines and pieces are skipped. Day before month, in any case: "5 juni", "5 jun", "5 jun.",
// "05-06", "5/6", "5-6", "5.6", "5 6", "5-jun", each optionally with a year of two or four digits
// ("5 juni 2011", "05-06-2011", "5/6/11"), or year first as in 2011-06-05. Month names in full or
// abbreviated: jan, feb/febr, mrt/maa, apr, mei, jun, jul, aug, sep/sept, okt, nov, dec. 29
// February is a birthday, unless the year given has no 29 February. At most kMaxVerjaardagen.
#pragma once

#include "engine/onderzoek/jaar.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace invoer {
inline constexpr std::size_t kMaxTekst = 1'000'000; // characters, as UTF-16 code units
inline constexpr std::size_t kMaxVerjaardagen = 1000;
inline constexpr int kMaxCijfers = 15;
// A refused piece of text is quoted with at most this many bytes.
inline constexpr std::size_t kMaxCitaat = 40;
} // namespace invoer

// Why a text was refused.
struct Invoerfout {
    // One Dutch sentence without a closing full stop, the line number included where there is
    // one: "Regel 12: '-3' is negatief; een aantal geboorten is 0 of meer".
    std::string bericht;
    std::int32_t regel = 0; // the line it is about, from 1; 0 for the text as a whole
};

struct GelezenVerdeling {
    std::optional<Jaar> jaar;            // kind EigenVerdeling; empty when the text was refused
    std::vector<std::int64_t> aantallen; // the counts read, day 1 first
    // What was read, for the window to confirm: "365 dagen gelezen, van elke regel het laatste
    // getal; samen 168679 geboorten, per dag 372 tot 521". Empty when refused.
    std::string samenvatting;
    std::optional<Invoerfout> fout;
};
GelezenVerdeling LeesVerdeling(std::string_view tekst);

struct Verjaardag {
    std::int32_t maand = 0;     // 1 to 12
    std::int32_t dag = 0;       // day of the month
    std::int32_t dagnummer = 0; // day of the 366-day calendar: 1 to 366, 29 February is 60
    std::int32_t regel = 0;     // the line it stood on, from 1

    friend bool operator==(const Verjaardag&, const Verjaardag&) = default;
};

struct GelezenVerjaardagen {
    std::vector<Verjaardag> verjaardagen; // in the order of the text; empty when refused
    std::optional<Invoerfout> fout;
};
GelezenVerjaardagen LeesVerjaardagen(std::string_view tekst);
