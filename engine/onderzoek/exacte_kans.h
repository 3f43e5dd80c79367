// SPDX-License-Identifier: GPL-3.0-or-later
// The exact answers beside the experiments after the lesson, for any year (jaar.h): the chance
// that k of n persons share a day, that someone has my birthday, from which group size these
// reach 50 %, and how many persons come in one by one until k share a day.
//
// Computed, never simulated (see geen_zelfde_dag.h for how). Accuracy: every chance is within
// 1e-13 of the exact value (the tests measure at most 3e-14 against exact fractions), far inside
// the last digit of a percentage with four decimals; chances below 1e-300 count as 0. Time: each
// call below takes at most some tens of milliseconds in an optimised build, also at 10,000 days
// and k = 5 (see bench/onderzoek_bench.cpp).
//
// Preconditions, as the window offers them: k from 2 to kMaxK (else std::invalid_argument), n
// from 0 to kMaxPersonen (a larger n is answered too, but the times above are not promised).
#pragma once

#include "engine/onderzoek/jaar.h"

#include <cstdint>
#include <vector>

namespace onderzoek {
inline constexpr std::int32_t kMinK = 2;
inline constexpr std::int32_t kMaxK = 5;
inline constexpr std::int32_t kMaxPersonen = 1000;
// The first-coincidence distribution lists P(T = t) until P(T > t) is below this.
inline constexpr double kStaart = 1e-12;
} // namespace onderzoek

// An exact chance with what its text needs (KansTekst in onderzoekteksten.h): the chance, its
// distance from 1 computed as itself, and whether the question makes it impossible or certain.
// A chance of 0 or 1 in double is not enough: 1 - 1e-17 is 1 in double, and a chance below
// 1e-300 is given as 0, yet neither is certain or impossible.
struct ExacteKans {
    double kans = 0.0;
    // 1 - kans, to the same relative accuracy as the chances (see below) also where kans is
    // within 1e-16 of 1: it is the chance that is computed, kans is 1 minus it.
    double tegenkans = 1.0;
    bool onmogelijk = false; // no group of this size can be favourable
    bool zeker = false;      // every group of this size is favourable
};

// P(at least k of n persons share one day). 0 for n < k; 1 for n above (k - 1) times the days
// that can be drawn (no room left without k on one day).
double KansZelfdeDag(const Jaar& jaar, std::int32_t n, std::int32_t k);
// The same with its distance from 1 (the chance that no day holds k) and whether it is certain
// (n above (k - 1) times the days that can be drawn) or impossible (n < k).
ExacteKans ExacteKansZelfdeDag(const Jaar& jaar, std::int32_t n, std::int32_t k);
// KansZelfdeDag for n = 0 to nMax at once, index n; for a plot or a table, in about the time of
// one value at nMax (beyond m + 1 at more than 366 days, each value is an integral of its own).
std::vector<double> KansZelfdeDagReeks(const Jaar& jaar, std::int32_t nMax, std::int32_t k);

// P(at least one of n others has my birthday), my birthday drawn from the same year:
// sum_i p_i (1 - (1 - p_i)^n), which is 1 - (1 - 1/m)^n for m equally likely days.
double KansOpMijnVerjaardag(const Jaar& jaar, std::int32_t n);
// The same with its distance from 1, sum_i p_i (1 - p_i)^n, and whether it is impossible (no
// others) or certain (one or more others, and one day that can be drawn).
ExacteKans ExacteKansOpMijnVerjaardag(const Jaar& jaar, std::int32_t n);

// The smallest group size n with KansZelfdeDag(jaar, n, k) >= 50 %. It always exists, and is at
// most (k - 1) times the days that can be drawn, plus one; it may lie beyond kMaxPersonen (4108
// at 10,000 days and k = 5). Decided on the computed values of n - 1 and n, each well within the
// accuracy above of its exact value.
std::int32_t HelftVanaf(const Jaar& jaar, std::int32_t k);
// The smallest number of others n with KansOpMijnVerjaardag(jaar, n) >= 50 % (253 for 365
// days). It always exists: at most 6,932 at 10,000 days, and below 2,200 for any weights of at
// most 366 days.
std::int32_t HelftVanafMijnVerjaardag(const Jaar& jaar);

// T: the number of persons who come in one by one until k of them share a day.
struct EersteGedeeldeVerdeling {
    std::int32_t k = 2;
    // kansen[t] = P(T = t), from t = 0 (0, as is every t < k) up to and including the first t at
    // which P(T > t) is below onderzoek::kStaart, or to the largest T possible.
    std::vector<double> kansen;
    // P(T > t) for the same t: the chance that the first t persons have no k on one day.
    std::vector<double> nogNiet;
    // E[T] = sum_{t >= 0} P(T > t), summed past the listed t until the rest no longer changes the
    // sum's last bit.
    double verwachting = 0.0;
    // The smallest t with P(T <= t) >= 50 %: the median, which is HelftVanaf(jaar, k).
    std::int32_t mediaan = 0;
};
EersteGedeeldeVerdeling EersteGedeelde(const Jaar& jaar, std::int32_t k);
