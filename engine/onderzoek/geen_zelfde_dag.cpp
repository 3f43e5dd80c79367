// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/geen_zelfde_dag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Up to this many days the day-by-day method is fast enough for every n (a few milliseconds at
// 366 days and k = 5); weighted years never have more.
constexpr std::int32_t kMaxDagenPerDag = 366;
// Below this a value is taken as 0: nothing shown or summed depends on it.
constexpr double kVerwaarloosbaar = 1e-300;
constexpr int kMaxK = 64;

// log(n!) - (n log n - n + log(2 pi n) / 2): the error of Stirling's formula.
double Stirlingfout(double n)
{
    if (n < 16.0)
        return std::lgamma(n + 1.0) -
               (n * std::log(n) - n + 0.5 * std::log(2.0 * std::numbers::pi * n));
    const double n2 = n * n;
    return (1.0 / 12.0 - (1.0 / 360.0 - (1.0 / 1260.0 - 1.0 / (1680.0 * n2)) / n2) / n2) / n;
}

struct Verdeling {
    double gemiddelde;
    double variantie;
};

// Mean and variance of c = 0 .. k-1 with chances proportional to r^c / c!, r = e^s: a Poisson
// variable with r as its mean, cut off above k - 1. chances gets the normalised chances.
Verdeling Afgekapt(double s, std::int32_t k, std::array<double, kMaxK>& kansen)
{
    // Exponents relative to the largest, so that no term overflows however large r is.
    double grootste = -INFINITY;
    double logFaculteit = 0.0;
    for (std::int32_t c = 0; c < k; ++c) {
        if (c > 0)
            logFaculteit += std::log(static_cast<double>(c));
        kansen[static_cast<std::size_t>(c)] = c * s - logFaculteit;
        grootste = std::max(grootste, kansen[static_cast<std::size_t>(c)]);
    }
    double som = 0.0;
    for (std::int32_t c = 0; c < k; ++c) {
        auto& kans = kansen[static_cast<std::size_t>(c)];
        kans = std::exp(kans - grootste);
        som += kans;
    }
    double gemiddelde = 0.0;
    for (std::int32_t c = 0; c < k; ++c) {
        auto& kans = kansen[static_cast<std::size_t>(c)];
        kans /= som;
        gemiddelde += c * kans;
    }
    double variantie = 0.0;
    for (std::int32_t c = 0; c < k; ++c) {
        const double afstand = c - gemiddelde;
        variantie += afstand * afstand * kansen[static_cast<std::size_t>(c)];
    }
    return {gemiddelde, variantie};
}

// log of e(r) = sum_{c<k} r^c / c!, r = e^s.
double LogAfgekapteExp(double s, std::int32_t k)
{
    double grootste = -INFINITY;
    std::array<double, kMaxK> exponent{};
    double logFaculteit = 0.0;
    for (std::int32_t c = 0; c < k; ++c) {
        if (c > 0)
            logFaculteit += std::log(static_cast<double>(c));
        exponent[static_cast<std::size_t>(c)] = c * s - logFaculteit;
        grootste = std::max(grootste, exponent[static_cast<std::size_t>(c)]);
    }
    double som = 0.0;
    for (std::int32_t c = 0; c < k; ++c)
        som += std::exp(exponent[static_cast<std::size_t>(c)] - grootste);
    return grootste + std::log(som);
}

// One point of the integrand, exp(m log(e(r e^it) / e(r)) - i n t), as its real part; the parts
// of the logarithm come from sines of half angles, which keep their precision near t = 0.
double Integrand(double t, std::int32_t m, std::int32_t n, std::int32_t k,
                 const std::array<double, kMaxK>& kansen)
{
    const double halfSin = std::sin(0.5 * t);
    const double halfCos = std::cos(0.5 * t);
    // sin(c t / 2) and cos(c t / 2) for c = 1, 2, ... by the angle-addition recurrence.
    double sinVorige = 0.0;
    double sinHuidige = halfSin;
    double cosVorige = 1.0;
    double cosHuidige = halfCos;
    double re = 0.0; // sum p_c (cos(c t) - 1) = -2 sum p_c sin^2(c t / 2)
    double im = 0.0; // sum p_c sin(c t)
    for (std::int32_t c = 1; c < k; ++c) {
        const double p = kansen[static_cast<std::size_t>(c)];
        re -= 2.0 * p * sinHuidige * sinHuidige;
        im += 2.0 * p * sinHuidige * cosHuidige;
        const double sinVolgende = 2.0 * halfCos * sinHuidige - sinVorige;
        const double cosVolgende = 2.0 * halfCos * cosHuidige - cosVorige;
        sinVorige = sinHuidige;
        sinHuidige = sinVolgende;
        cosVorige = cosHuidige;
        cosHuidige = cosVolgende;
    }
    // log|1 + z| = log1p(2 re + re^2 + im^2) / 2. The point at 0 is 1 and the mean of all
    // points is of the order of 1 / sqrt(m variance), so a point below e^-45 changes nothing.
    const double logGrootte = 0.5 * m * std::log1p(re * (2.0 + re) + im * im);
    if (logGrootte < -45.0)
        return 0.0;
    const double fase = m * std::atan2(im, 1.0 + re) - n * t;
    return std::exp(logGrootte) * std::cos(fase);
}

} // namespace

double GeenZelfdeDagZadelpunt(std::int32_t m, std::int32_t k, std::int32_t n)
{
    const std::int64_t grens = std::int64_t{m} * (k - 1);
    if (k < 2 || k > kMaxK || m < 1 || n <= 0 || n > grens)
        throw std::invalid_argument("GeenZelfdeDagZadelpunt: needs 0 < n <= m (k - 1)");
    if (n == grens) {
        // Every day holds k - 1 persons: n! / ((k - 1)!^m m^n) of all ways, and no saddle point.
        const double logQ = std::lgamma(n + 1.0) - n * std::log(static_cast<double>(m)) -
                            m * std::lgamma(static_cast<double>(k));
        return logQ < std::log(kVerwaarloosbaar) ? 0.0 : std::exp(logQ);
    }

    // The saddle point: the r at which m cut-off Poisson variables have n as their expected sum.
    // Any r > 0 gives the exact integral; the saddle point keeps its terms of moderate size and
    // few points enough. Newton's method on s = log r, within a bracket that bisection keeps.
    const double doel = static_cast<double>(n) / m;
    std::array<double, kMaxK> kansen{};
    double laag = std::log(doel); // the cut-off mean is below r, so the saddle lies above
    double hoog = laag + 1.0;
    while (Afgekapt(hoog, k, kansen).gemiddelde < doel)
        hoog += hoog - laag;
    double s = 0.5 * (laag + hoog);
    for (int stap = 0; stap < 200 && hoog - laag > 1e-12 * std::max(1.0, std::fabs(s)); ++stap) {
        const Verdeling v = Afgekapt(s, k, kansen);
        if (v.gemiddelde < doel)
            laag = s;
        else
            hoog = s;
        double volgende = s + (doel - v.gemiddelde) / v.variantie;
        if (!(volgende > laag && volgende < hoog))
            volgende = 0.5 * (laag + hoog);
        if (std::fabs(volgende - s) < 1e-14 * std::max(1.0, std::fabs(s)))
            break;
        s = volgende;
    }
    const Verdeling v = Afgekapt(s, k, kansen);

    // Q(n) = n! / (m r)^n * e(r)^m * I, with I the mean of the integrand over the circle:
    // log Q = m log e(r) - n log(m r / n) - n + Stirlingfout(n) + log(2 pi n) / 2 + log I.
    // The terms are written so that m r, which can be large, cancels before anything is summed.
    const double dn = n;
    const double logVoorfactor = m * LogAfgekapteExp(s, k) - dn * (std::log(m / dn) + s) - dn +
                                 Stirlingfout(dn) + 0.5 * std::log(2.0 * std::numbers::pi * dn);

    // The trapezoidal rule on 0 .. 2 pi, whose points pair up as complex conjugates. Start with
    // points about 1.5 standard widths of the peak apart, and double them until two sums agree
    // to 1e-9; the convergence is then so fast that the last sum is accurate to rounding. With
    // more points than max(n, m (k - 1) - n) the rule is exact for the polynomial, so no more are
    // needed.
    const double breedte = 1.0 / std::sqrt(std::max(m * v.variantie, 1e-300));
    const std::int64_t genoeg = std::max<std::int64_t>(n, std::int64_t{m} * (k - 1) - n) + 1;
    std::int64_t punten = 16;
    while (punten < genoeg && 2.0 * std::numbers::pi / static_cast<double>(punten) > 1.5 * breedte)
        punten *= 2;
    // Halve-circle sum: the point at 0 (which is 1), the points at pi, and twice the others.
    double som = 1.0 + Integrand(std::numbers::pi, m, n, k, kansen);
    for (std::int64_t j = 1; j < punten / 2; ++j)
        som += 2.0 * Integrand(2.0 * std::numbers::pi * static_cast<double>(j) /
                                   static_cast<double>(punten),
                               m, n, k, kansen);
    double integraal = som / static_cast<double>(punten);
    while (punten < genoeg) {
        const std::int64_t dubbel = punten * 2;
        for (std::int64_t j = 1; j < dubbel / 2; j += 2)
            som += 2.0 * Integrand(2.0 * std::numbers::pi * static_cast<double>(j) /
                                       static_cast<double>(dubbel),
                                   m, n, k, kansen);
        const double nieuw = som / static_cast<double>(dubbel);
        punten = dubbel;
        const bool klaar = std::fabs(nieuw - integraal) <= 1e-9 * std::fabs(nieuw);
        integraal = nieuw;
        if (klaar)
            break;
    }
    if (!(integraal > 0.0))
        return 0.0;
    const double logQ = logVoorfactor + std::log(integraal);
    if (logQ < std::log(kVerwaarloosbaar))
        return 0.0;
    return std::min(1.0, std::exp(logQ));
}

GeenZelfdeDag::GeenZelfdeDag(const Jaar& jaar, std::int32_t k)
    : gewichten_(jaar.Gewichten())
    , m_(jaar.AantalDagen())
    , k_(k)
    , grens_(jaar.MogelijkeDagen() * (k - 1))
    , doorDeDagen_(!gewichten_.empty() || m_ <= kMaxDagenPerDag)
{
    if (k < 2 || k > kMaxK)
        throw std::invalid_argument("GeenZelfdeDag: k outside 2 to 64");
    q_.push_back(1.0);
}

double GeenZelfdeDag::Kans(std::int32_t n)
{
    if (n < k_)
        return 1.0;
    if (n > grens_)
        return 0.0;
    if (n < static_cast<std::int32_t>(q_.size()))
        return q_[static_cast<std::size_t>(n)];
    if (doorDeDagen_) {
        // Recomputed from the start, to at least twice as far each time, so that asking in turn
        // costs no more than a few times the last value.
        const std::int32_t verder = static_cast<std::int32_t>(std::min<std::int64_t>(
            grens_, std::max<std::int64_t>({n, 2 * static_cast<std::int64_t>(q_.size()), 64})));
        RekenDagenTot(verder);
        return q_[static_cast<std::size_t>(n)];
    }
    if (n <= m_ + 1) {
        RekenReeksTot(n);
        return q_[static_cast<std::size_t>(n)];
    }
    // Q falls with n, so once it is negligible at m + 1 it is beyond too.
    if (Kans(m_ + 1) == 0.0)
        return 0.0;
    return GeenZelfdeDagZadelpunt(m_, k_, n);
}

void GeenZelfdeDag::RekenDagenTot(std::int32_t n)
{
    const auto lengte = static_cast<std::size_t>(n) + 1;
    std::vector<double> r(lengte, 0.0);
    std::vector<double> machten(lengte);
    std::vector<double> qMacht(static_cast<std::size_t>(k_));
    double totaal = 0.0;
    std::int32_t dagen = 0;
    const std::int32_t m = gewichten_.empty() ? m_ : static_cast<std::int32_t>(gewichten_.size());
    for (std::int32_t dag = 0; dag < m; ++dag) {
        const double gewicht = gewichten_.empty() ? 1.0 : gewichten_[static_cast<std::size_t>(dag)];
        if (!(gewicht > 0.0))
            continue;
        ++dagen;
        const std::int32_t hoogste = static_cast<std::int32_t>(
            std::min<std::int64_t>(n, static_cast<std::int64_t>(dagen) * (k_ - 1)));
        if (dagen == 1) {
            for (std::int32_t j = 0; j <= hoogste; ++j)
                r[static_cast<std::size_t>(j)] = 1.0;
            totaal = gewicht;
            continue;
        }
        // r[j]: the chance that j persons, spread over the days so far, leave none with k. The
        // new day takes c of them with the binomial chance; the rest stay where they were.
        const double nieuwTotaal = totaal + gewicht;
        const double q = gewicht / nieuwTotaal;
        const double blijf = totaal / nieuwTotaal;
        totaal = nieuwTotaal;
        // blijf^i by squaring, whose error grows with log i rather than with i.
        machten[0] = 1.0;
        for (std::int32_t i = 1; i <= hoogste; ++i) {
            const double half = machten[static_cast<std::size_t>(i / 2)];
            machten[static_cast<std::size_t>(i)] = half * half * ((i & 1) ? blijf : 1.0);
        }
        qMacht[0] = 1.0;
        for (std::int32_t c = 1; c < k_; ++c)
            qMacht[static_cast<std::size_t>(c)] = qMacht[static_cast<std::size_t>(c - 1)] * q;
        // From the top down, so that r[j - c] still holds the value before this day.
        for (std::int32_t j = hoogste; j >= 0; --j) {
            double som = 0.0;
            double binomiaal = 1.0;
            const std::int32_t tot = std::min(j, k_ - 1);
            for (std::int32_t c = 0; c <= tot; ++c) {
                const auto rest = static_cast<std::size_t>(j - c);
                som += binomiaal * qMacht[static_cast<std::size_t>(c)] * machten[rest] * r[rest];
                binomiaal = binomiaal * (j - c) / (c + 1);
            }
            r[static_cast<std::size_t>(j)] = som < kVerwaarloosbaar ? 0.0 : som;
        }
    }
    q_ = std::move(r);
}

void GeenZelfdeDag::RekenReeksTot(std::int32_t n)
{
    // Q(n) = sum_{j=1}^{k-1} ((m + 1) j - n) t_j Q(n - j), t_j = (n-1)! / ((n-j)! j! m^j): every
    // term positive for n <= m + 1.
    const double m = m_;
    for (auto i = static_cast<std::int32_t>(q_.size()); i <= n; ++i) {
        double som = 0.0;
        double t = 1.0 / m;
        const std::int32_t tot = std::min(i, k_ - 1);
        for (std::int32_t j = 1; j <= tot; ++j) {
            if (j > 1)
                t *= static_cast<double>(i - j + 1) / (m * j);
            som += ((m + 1.0) * j - i) * t * q_[static_cast<std::size_t>(i - j)];
        }
        q_.push_back(som < kVerwaarloosbaar ? 0.0 : som);
    }
}
