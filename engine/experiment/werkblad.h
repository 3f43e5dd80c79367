// SPDX-License-Identifier: GPL-3.0-or-later
// The students' worksheet ("Werkblad afdrukken"), one A4 page: a guess first, boxes for the
// student's own run and for the class's pooled result, and the questions that follow the lesson.
// Where the student's numbers already stand in the experiment (the group size, and once a group
// is drawn the counts, the percentage, P(n) and the share code), their boxes come filled in; the
// rest are left empty to write in. Each edition lays the parts out on paper as it can; every word
// comes from here.
#pragma once

#include "engine/experiment/experiment.h"

#include <cstdint>
#include <string>
#include <vector>

// One box to write in: its caption and what already stands in it (empty: to be filled in by
// hand).
struct WerkbladVak {
    std::string label;
    std::string waarde;

    friend bool operator==(const WerkbladVak&, const WerkbladVak&) = default;
};

// One part of the sheet, in reading order.
struct WerkbladDeel {
    enum class Soort : std::int32_t {
        Kop,    // a numbered heading: tekst
        Zin,    // a paragraph: tekst
        Vakken, // a row of boxes: vakken
        Vraag,  // a question (tekst) with lijnen ruled lines under it to answer on
    };
    Soort soort = Soort::Zin;
    std::string tekst;
    std::vector<WerkbladVak> vakken;
    std::int32_t lijnen = 0;
};

struct Werkblad {
    std::string titel;
    std::vector<WerkbladDeel> delen;
};

// The worksheet for the experiment as it stands.
Werkblad MaakWerkblad(const Experiment& experiment);
