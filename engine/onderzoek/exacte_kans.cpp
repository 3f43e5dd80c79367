// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/exacte_kans.h"

#include "engine/onderzoek/geen_zelfde_dag.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

void ControleerK(std::int32_t k)
{
    if (k < onderzoek::kMinK || k > onderzoek::kMaxK)
        throw std::invalid_argument("k outside 2 to 5");
}

// 1 - (1 - p)^n, also for p close to 0 (where 1 - p would lose p's digits) and for p = 1.
double MinstensEenKeer(double p, std::int32_t n)
{
    if (n <= 0 || p <= 0.0)
        return 0.0;
    if (p >= 1.0)
        return 1.0;
    return -std::expm1(n * std::log1p(-p));
}

// (1 - p)^n, the chance that none of n persons falls on a day of chance p.
double GeenEnkeleKeer(double p, std::int32_t n)
{
    if (n <= 0 || p <= 0.0)
        return 1.0;
    if (p >= 1.0)
        return 0.0;
    return std::exp(n * std::log1p(-p));
}

} // namespace

double KansZelfdeDag(const Jaar& jaar, std::int32_t n, std::int32_t k)
{
    ControleerK(k);
    GeenZelfdeDag geen(jaar, k);
    return 1.0 - geen.Kans(n);
}

std::vector<double> KansZelfdeDagReeks(const Jaar& jaar, std::int32_t nMax, std::int32_t k)
{
    ControleerK(k);
    GeenZelfdeDag geen(jaar, k);
    std::vector<double> kansen;
    for (std::int32_t n = 0; n <= nMax; ++n)
        kansen.push_back(1.0 - geen.Kans(n));
    return kansen;
}

ExacteKans ExacteKansZelfdeDag(const Jaar& jaar, std::int32_t n, std::int32_t k)
{
    ControleerK(k);
    GeenZelfdeDag geen(jaar, k);
    ExacteKans uit;
    uit.tegenkans = geen.Kans(n);
    uit.kans = 1.0 - uit.tegenkans;
    uit.onmogelijk = n < k;
    uit.zeker = n > geen.Grens();
    return uit;
}

double KansOpMijnVerjaardag(const Jaar& jaar, std::int32_t n)
{
    return ExacteKansOpMijnVerjaardag(jaar, n).kans;
}

ExacteKans ExacteKansOpMijnVerjaardag(const Jaar& jaar, std::int32_t n)
{
    ExacteKans uit;
    uit.onmogelijk = n <= 0;
    uit.zeker = n > 0 && jaar.MogelijkeDagen() == 1;
    if (jaar.GelijkeKansen()) {
        const double p = 1.0 / jaar.AantalDagen();
        uit.kans = MinstensEenKeer(p, n);
        uit.tegenkans = GeenEnkeleKeer(p, n);
        return uit;
    }
    // Each sum from its own terms, so that each keeps its digits where it is small.
    uit.tegenkans = 0.0;
    for (const double p : jaar.Kansen()) {
        uit.kans += p * MinstensEenKeer(p, n);
        uit.tegenkans += p * GeenEnkeleKeer(p, n);
    }
    return uit;
}

std::int32_t HelftVanaf(const Jaar& jaar, std::int32_t k)
{
    ControleerK(k);
    GeenZelfdeDag geen(jaar, k);
    // Q falls with n, and is 0 past Grens(), so the loop ends there at the latest. P >= 1/2 is
    // Q <= 1/2: 1 - Q is exact for Q from 1/2 to 1.
    std::int32_t n = k;
    while (geen.Kans(n) > 0.5)
        ++n;
    return n;
}

std::int32_t HelftVanafMijnVerjaardag(const Jaar& jaar)
{
    const auto genoeg = [&jaar](std::int32_t n) { return KansOpMijnVerjaardag(jaar, n) >= 0.5; };
    std::int32_t hoog = 1;
    if (jaar.GelijkeKansen()) {
        // (1 - 1/m)^n = 1/2 gives the answer to within one; the computed values either side
        // decide.
        const double schatting = std::log(0.5) / std::log1p(-1.0 / jaar.AantalDagen());
        hoog = std::max(1, static_cast<std::int32_t>(std::ceil(schatting)) + 1);
    }
    while (!genoeg(hoog))
        hoog *= 2;
    std::int32_t laag = 0; // not enough, as KansOpMijnVerjaardag(jaar, 0) = 0
    while (hoog - laag > 1) {
        const std::int32_t midden = laag + (hoog - laag) / 2;
        (genoeg(midden) ? hoog : laag) = midden;
    }
    return hoog;
}

EersteGedeeldeVerdeling EersteGedeelde(const Jaar& jaar, std::int32_t k)
{
    ControleerK(k);
    GeenZelfdeDag geen(jaar, k);
    EersteGedeeldeVerdeling verdeling;
    verdeling.k = k;

    double vorige = 1.0; // P(T > t - 1)
    double som = 0.0;
    std::int32_t t = 0;
    for (;; ++t) {
        const double nogNiet = geen.Kans(t);
        verdeling.kansen.push_back(vorige - nogNiet);
        verdeling.nogNiet.push_back(nogNiet);
        som += nogNiet;
        if (verdeling.mediaan == 0 && nogNiet <= 0.5)
            verdeling.mediaan = t;
        vorige = nogNiet;
        if (nogNiet < onderzoek::kStaart)
            break;
    }
    // The rest of the sum: P(T > t) falls faster than geometrically, so once a term times
    // 1 / (1 - its ratio to the one before) is below the last bit of the sum, so is all of it.
    for (++t; vorige > 0.0; ++t) {
        const double nogNiet = geen.Kans(t);
        som += nogNiet;
        const double verhouding = nogNiet / vorige;
        vorige = nogNiet;
        if (verhouding < 1.0 &&
            nogNiet / (1.0 - verhouding) < som * std::numeric_limits<double>::epsilon() / 4)
            break;
    }
    verdeling.verwachting = som;
    return verdeling;
}
