// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments after the lesson: groups drawn over any year (jaar.h) from the experiment's own
// random source, one with all its details for the window to show, or many at once that are only
// counted.
//
// Every person takes exactly one step of the source, in the order of the persons (for "my
// birthday": mine first, then the others). A batch leaves the source where the same number of
// single draws would, and counts what they would find, so a run can be replayed from its start
// seed in either way. Persons are numbered from 1.
#pragma once

#include "engine/common/birthday.h"
#include "engine/onderzoek/jaar.h"

#include <cstdint>
#include <string>
#include <vector>

// A day that k or more persons of a group share.
struct GedeeldeDag {
    std::int32_t dag = 0;
    std::vector<std::int32_t> personen; // in increasing order

    friend bool operator==(const GedeeldeDag&, const GedeeldeDag&) = default;
};

// One group: each person's day and who shares a day with whom.
struct Groep {
    std::vector<std::int32_t> dagen; // dagen[i] is the day of person i + 1
    std::int32_t k = 2;
    // The most persons on one day; 0 for an empty group.
    std::int32_t grootsteAantal = 0;
    // Every day with at least k persons, in the order of each day's first person, so that a text
    // can read "personen 3, 17 en 40 op 5 jun".
    std::vector<GedeeldeDag> gedeeld;

    // At least k persons on one day.
    bool Gunstig() const { return !gedeeld.empty(); }

    friend bool operator==(const Groep&, const Groep&) = default;
};

// A group of n persons (0 up), each day drawn from the year; k from 2 up.
Groep TrekGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k);
// The same description of days that were not drawn, such as a class's birthdays (any day
// numbers, for instance those of the 366-day calendar).
Groep BekijkGroep(std::vector<std::int32_t> dagen, std::int32_t k);

// "Someone has my birthday": my day, then n others.
struct MijnVerjaardagGroep {
    std::int32_t mijnDag = 0;
    std::vector<std::int32_t> dagen;    // the others' days, person 1 first
    std::vector<std::int32_t> treffers; // the others on my day, in increasing order

    bool Gunstig() const { return !treffers.empty(); }

    friend bool operator==(const MijnVerjaardagGroep&, const MijnVerjaardagGroep&) = default;
};
MijnVerjaardagGroep TrekMijnVerjaardag(const Jaar& jaar, Toevalsbron& bron, std::int32_t n);

// Persons drawn one by one until k of them share a day.
struct EersteGedeeldeTrekking {
    std::vector<std::int32_t> dagen;    // every person's day; the last person made the k
    std::int32_t dag = 0;               // the day that k share
    std::vector<std::int32_t> personen; // the k persons on it, in increasing order

    // T: how many persons came in.
    std::int32_t Aantal() const { return static_cast<std::int32_t>(dagen.size()); }

    friend bool operator==(const EersteGedeeldeTrekking&, const EersteGedeeldeTrekking&) = default;
};
EersteGedeeldeTrekking TrekTotZelfdeDag(const Jaar& jaar, Toevalsbron& bron, std::int32_t k);

// Batches that only count. groepen >= 0; each stands for that many calls of the single draw.
// The groups of n with at least k persons on one day:
std::int64_t TelGunstigeGroepen(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k,
                                std::int64_t groepen);
// The groups in which one of n others has my birthday:
std::int64_t TelMijnVerjaardag(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                               std::int64_t groepen);
// How often each T came out in that many runs of TrekTotZelfdeDag: index T, as long as the
// largest T seen, plus one.
std::vector<std::int64_t> TelEersteGedeelde(const Jaar& jaar, Toevalsbron& bron, std::int32_t k,
                                            std::int64_t keren);
// The same batches with the outcome of each group in order (true: favourable), for the course of
// a run; the source is left where TelGunstigeGroepen and TelMijnVerjaardag leave it.
std::vector<bool> GunstigPerGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                                  std::int32_t k, std::int64_t groepen);
std::vector<bool> MijnVerjaardagPerGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                                         std::int64_t groepen);

// The markers of the main window's grid for any number of persons, index person - 1: every pair
// of persons on the same day numbered in the order of the smaller person and then the larger
// one, and each person given the number of the last pair it is in (three on one day show 2, 3,
// 3); 0 for a person who shares no day.
std::vector<std::int32_t> PaarNummers(const std::vector<std::int32_t>& dagen);
