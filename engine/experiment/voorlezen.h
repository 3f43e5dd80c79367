// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a screen reader says about the experiment, the same in every edition: the counts
// in words, the announcement after a draw, a cell of the group table, and where the run stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Experiment;

// The counts in words: "1 gunstige groep van 2", "3 gunstige groepen van 5"; before the first
// group of a count "nog geen groepen getrokken".
std::string GunstigSamenvatting(std::int32_t gunstig, std::int32_t groepen);

// Where the experiment stands, as the draw button's description: "2 gunstige groepen van 3,
// 66,7 %", or "nog geen groepen getrokken" before the first group.
std::string StandSamenvatting(const Experiment& experiment);

// Who share a birthday in the latest group, by day in the order of the first person: "personen
// 9 en 21 op 29 jun, 4, 7 en 30 op 1 jan"; after three days only how many more there are
// (" en nog 2 gedeelde verjaardagen"); empty when nobody shares one.
std::string GedeeldeVerjaardagen(const Experiment& experiment);

// What a screen reader says after a draw: the group's number, whether it was favourable and who
// share a birthday, and the counts last:
// "Groep 3: gunstig, personen 9 en 21 op 29 jun. 2 gunstige groepen van 3, 66,7 %".
std::string TrekkingAankondiging(const Experiment& experiment, bool gunstig);

// What a screen reader says when the counters are reset for a new size: "Tellers op nul, groepen
// van 25 personen".
std::string NieuwAantalAankondiging(const Experiment& experiment);

// How a screen reader reads a cell of the group table: a marker such as "2***" as
// "gelijke verjaardag 2", every other text as it stands.
std::string VoorleesTekst(std::string_view cel);

// The run's course as the plot describes it: "Na 250 groepen: 55,2 % gunstig; P(25) = 56,9 %;
// binnen de band" (see the other VerloopTekst, in verloop.h).
std::string VerloopTekst(const Experiment& experiment);

// The course's description with the run's share code, for a screen reader: "Na 1000 groepen:
// 53,3 % gunstig; P(23) = 50,7 %; binnen de band; deelcode 23-1000-533-NJFWJ-HFCVM".
std::string VerloopTekstMetCode(const Experiment& experiment);
