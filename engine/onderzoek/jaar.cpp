// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/jaar.h"

#include "engine/onderzoek/onderzoekteksten.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Turns a kind of year, a number of days or a list of weights into chances, day names and a
// division of the 2^32 states of the random source. The public ways in check their input and then
// go through the private constructor, which for weighted years also fills the boundaries and
// lookup table that DagVan reads. An empty weight vector marks equal days throughout; their
// boundaries are calculated on request instead.
constexpr std::uint64_t kToestanden = std::uint64_t{1} << 32;

std::int32_t VasteDagen(Jaar::Soort soort)
{
    switch (soort) {
    case Jaar::Soort::Dagen365:
        return 365;
    case Jaar::Soort::Dagen366:
    case Jaar::Soort::Schrikkel:
        return 366;
    case Jaar::Soort::Maanden:
        return 12;
    case Jaar::Soort::Weekdagen:
        return 7;
    case Jaar::Soort::ZelfGekozen:
    case Jaar::Soort::EigenVerdeling:
        break;
    }
    throw std::invalid_argument("Jaar(Soort): this kind needs its days or weights");
}

std::vector<double> SchrikkelGewichten()
{
    // The weights add up to 365 * 4 + 1 = 1461, so 29 February gets chance 1/1461 and each other
    // day 4/1461.
    std::vector<double> gewichten(366, 4.0);
    gewichten[jaar::kSchrikkeldag - 1] = 1.0;
    return gewichten;
}

} // namespace

Jaar::Jaar(Soort soort)
    : Jaar(soort, VasteDagen(soort),
           soort == Soort::Schrikkel ? SchrikkelGewichten() : std::vector<double>{})
{
}

Jaar Jaar::ZelfGekozen(std::int32_t dagen)
{
    if (dagen < kMinDagen || dagen > kMaxDagen)
        throw std::invalid_argument("Jaar::ZelfGekozen: days outside 2 to 10000");
    return Jaar(Soort::ZelfGekozen, dagen, {});
}

Jaar Jaar::EigenVerdeling(std::vector<double> gewichten)
{
    if (gewichten.size() != 365 && gewichten.size() != 366)
        throw std::invalid_argument("Jaar::EigenVerdeling: needs 365 or 366 weights");
    double som = 0.0;
    for (const double gewicht : gewichten) {
        // NaN compares false with everything, so the sign test alone would let it through.
        if (!std::isfinite(gewicht) || gewicht < 0.0)
            throw std::invalid_argument("Jaar::EigenVerdeling: a weight is negative or not finite");
        som += gewicht;
    }
    // Finite weights can still add up to infinity, and a sum of 0 would leave Kans dividing by 0.
    if (!(som > 0.0) || !std::isfinite(som))
        throw std::invalid_argument("Jaar::EigenVerdeling: the weights add up to 0 or overflow");
    const auto dagen = static_cast<std::int32_t>(gewichten.size());
    return Jaar(Soort::EigenVerdeling, dagen, std::move(gewichten));
}

Jaar::Jaar(Soort soort, std::int32_t dagen, std::vector<double> gewichten)
    : soort_(soort)
    , dagen_(dagen)
    , schaal_(static_cast<std::uint32_t>(dagen))
    , mogelijkeDagen_(dagen)
    , gewichten_(std::move(gewichten))
{
    // For equal days grenzen_ stays empty, which is how DagVan and Grens choose their formula, and
    // totaal_ stays 0.
    if (gewichten_.empty())
        return;

    // The boundaries come from the running sums, so a day of weight 0 ends where the day before
    // it ends and takes no state at all, and the last day ends at exactly 2^32.
    mogelijkeDagen_ = 0;
    for (const double gewicht : gewichten_) {
        totaal_ += gewicht;
        mogelijkeDagen_ += gewicht > 0.0 ? 1 : 0;
    }
    grenzen_.resize(gewichten_.size());
    double opgeteld = 0.0;
    for (std::size_t i = 0; i < gewichten_.size(); ++i) {
        opgeteld += gewichten_[i];
        // In the Schrikkel year day 1 ends at 4 * 2^32 / 1461 = 11758979.59, rounded to 11758980,
        // so it takes states 0 to 11758979.
        grenzen_[i] =
            static_cast<std::uint64_t>(std::nearbyint(std::ldexp(opgeteld, 32) / totaal_));
    }
    // DagVan and the loop below search without an index check; they stop because this last
    // boundary lies above every 32-bit state.
    grenzen_.back() = kToestanden;

    gids_.resize(std::size_t{1} << kGidsBits);
    std::size_t dag = 0;
    for (std::size_t blok = 0; blok < gids_.size(); ++blok) {
        const std::uint64_t eersteToestand = std::uint64_t{blok} << (32 - kGidsBits);
        // A boundary is the first state past its day, hence <=. Boundaries never decrease, so dag
        // carries on from block to block. Blocks hold 2^20 states: in the Schrikkel year block 11
        // starts at 11534336, still index 0, and block 12 at 12582912, index 1.
        while (grenzen_[dag] <= eersteToestand)
            ++dag;
        gids_[blok] = static_cast<std::uint16_t>(dag);
    }
}

double Jaar::Kans(std::int32_t dag) const
{
    if (dag < 1 || dag > dagen_)
        return 0.0;
    if (gewichten_.empty())
        return 1.0 / dagen_;
    return gewichten_[static_cast<std::size_t>(dag - 1)] / totaal_;
}

std::vector<double> Jaar::Kansen() const
{
    std::vector<double> kansen(static_cast<std::size_t>(dagen_));
    for (std::int32_t dag = 1; dag <= dagen_; ++dag)
        kansen[static_cast<std::size_t>(dag - 1)] = Kans(dag);
    return kansen;
}

std::uint64_t Jaar::Grens(std::int32_t dag) const
{
    if (dag <= 0)
        return 0;
    if (dag >= dagen_)
        return kToestanden;
    // Division rounded up, to agree with DagVan. For 365 days, Grens(1) is 11767034: that state
    // times 365 just reaches 2^32 and gives day 2, while 11767033 still gives day 1.
    if (grenzen_.empty())
        return (std::uint64_t{static_cast<std::uint32_t>(dag)} * kToestanden + schaal_ - 1) /
               schaal_;
    return grenzen_[static_cast<std::size_t>(dag - 1)];
}

std::string Jaar::DagNaam(std::int32_t dag) const
{
    if (dag < 1 || dag > dagen_)
        return {};
    switch (soort_) {
    case Soort::Maanden:
        return std::string(jaar::kMaandNamen[static_cast<std::size_t>(dag - 1)]);
    case Soort::Weekdagen:
        return std::string(onderzoekteksten::kWeekdagNamen[static_cast<std::size_t>(dag - 1)]);
    case Soort::ZelfGekozen:
        return onderzoekteksten::GenummerdeDag(dag);
    case Soort::Dagen365:
    case Soort::Dagen366:
    case Soort::Schrikkel:
    case Soort::EigenVerdeling:
        break;
    }
    // The number of days decides, not the kind, because an EigenVerdeling can have either length.
    return dagen_ == 366 ? jaar::DagTekst366(dag) : DagTekst(dag);
}

std::string Jaar::DagVoluit(std::int32_t dag) const
{
    if (dag < 1 || dag > dagen_)
        return {};
    switch (soort_) {
    case Soort::Dagen365:
    case Soort::Dagen366:
    case Soort::Schrikkel:
    case Soort::EigenVerdeling:
        // The :: is needed because the member of the same name hides the free function.
        return dagen_ == 366 ? jaar::DagVoluit366(dag) : ::DagVoluit(dag);
    case Soort::Maanden:
    case Soort::Weekdagen:
    case Soort::ZelfGekozen:
        break;
    }
    return DagNaam(dag);
}

std::string Jaar::Omschrijving() const
{
    return onderzoekteksten::JaarOmschrijving(soort_, dagen_);
}

namespace jaar {

std::int32_t Dagnummer366(std::int32_t maand, std::int32_t dag)
{
    // The month is tested first, since it indexes the table of lengths.
    if (maand < 1 || maand > 12 || dag < 1 ||
        dag > kMaandLengtes[static_cast<std::size_t>(maand - 1)])
        return 0;
    std::int32_t nummer = dag;
    // For 1 March this adds 31 and 29 to 1, giving 61.
    for (std::int32_t m = 1; m < maand; ++m)
        nummer += kMaandLengtes[static_cast<std::size_t>(m - 1)];
    return nummer;
}

std::string DagTekst366(std::int32_t dag)
{
    if (dag == kSchrikkeldag)
        return std::string(onderzoekteksten::kSchrikkeldagKort);
    // Days after 29 February move down one to their 365-day number: 61 becomes 60, 1 March.
    return DagTekst(dag > kSchrikkeldag ? dag - 1 : dag);
}

std::string DagVoluit366(std::int32_t dag)
{
    if (dag == kSchrikkeldag)
        return std::string(onderzoekteksten::kSchrikkeldagVoluit);
    return DagVoluit(dag > kSchrikkeldag ? dag - 1 : dag);
}

} // namespace jaar
