// SPDX-License-Identifier: GPL-3.0-or-later
// Q(n): the exact chance that no day of a year holds k or more of n persons, whose birthdays fall
// independently, each day as likely as the year says. Every exact answer in exacte_kans.h is made
// of these values: P(at least k on one day) = 1 - Q(n), and the first k on one day come after
// person t with chance Q(t).
//
// How it is computed, always with every intermediate value a probability or a ratio of moderate
// size, so that nothing overflows (1000! and m^n would) and nothing depends on a wider type than
// double (the page runs this as WebAssembly):
//
//  - Up to 366 days, equally likely or not: the days are added one at a time. With the persons
//    spread over the days so far (chances summing to W), a new day of chance p takes c of j
//    persons with the binomial chance C(j, c) (p / (W + p))^c (W / (W + p))^(j - c), so Q for all
//    n up to m (k - 1) follows in O(m * n * k) steps of sums of positive terms.
//  - More equally likely days: Q(n) = n! / m^n [x^n] e(x)^m with e(x) = sum_{c<k} x^c / c!. For
//    n <= m + 1 the coefficients of a power of a polynomial follow from the ones before them
//    (f g' = m f' g for g = f^m), a sum of positive terms in Q itself; each value costs O(k).
//    Beyond m + 1 that recurrence loses its positive terms and each Q(n) is a Cauchy integral on
//    the circle through the saddle point, summed by the trapezoidal rule (exponential
//    convergence; the number of points is doubled until two sums agree closely).
//
// Accuracy: each value has a relative error below 1e-12 (the tests measure at most 2e-13 against
// exact fractions, the largest in the saddle-point region); values below 1e-300 are given as 0.
#pragma once

#include "engine/onderzoek/jaar.h"

#include <cstdint>
#include <vector>

class GeenZelfdeDag {
public:
    // k from 2 to 64 (the window uses 2 to 5); throws std::invalid_argument otherwise.
    GeenZelfdeDag(const Jaar& jaar, std::int32_t k);

    // Q(n): 1 for n < k, 0 for n > Grens(). Values are kept, so asking for n = 0, 1, 2, ... in
    // turn costs about as much as asking for the last one alone; only beyond m + 1 with more than
    // 366 days is each value an integral of its own (some tens of microseconds).
    double Kans(std::int32_t n);
    // The most persons that can be spread without k on one day: (k - 1) times the days with a
    // chance above 0. Q is 0 beyond.
    std::int32_t Grens() const { return grens_; }
    std::int32_t K() const { return k_; }

private:
    void RekenDagenTot(std::int32_t n);
    void RekenReeksTot(std::int32_t n);

    std::vector<double> gewichten_; // empty: m equally likely days
    std::int32_t m_;
    std::int32_t k_;
    std::int32_t grens_;
    bool doorDeDagen_;      // the day-by-day method, else the recurrence with the saddle point
    std::vector<double> q_; // Q(0), Q(1), ... as far as computed
};

// The saddle-point integral alone, for m equally likely days and 0 < n <= m (k - 1): Q(n). Used
// beyond n = m + 1; exposed so that the tests can check it against the other two methods where
// they overlap.
double GeenZelfdeDagZadelpunt(std::int32_t m, std::int32_t k, std::int32_t n);
