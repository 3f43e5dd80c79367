// SPDX-License-Identifier: GPL-3.0-or-later
// The year that birthdays fall in, for the questions after the lesson: how many days it has, what
// each day is called, how likely each day is, and how the random source draws a day from it.
//
// Days are numbered from 1. A 366-day calendar (the kinds Dagen366 and Schrikkel, and a pasted
// distribution of 366 numbers) puts 29 February at day 60, so that 1 March is day 61.
#pragma once

#include "engine/common/birthday.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Jaar {
public:
    enum class Soort {
        Dagen365,      // 365 equally likely days
        Dagen366,      // 366 equally likely days, 29 February included
        Schrikkel,     // 366 days, 29 February a quarter as likely as any other day
        Maanden,       // 12 equally likely months
        Weekdagen,     // 7 equally likely days of the week
        ZelfGekozen,   // m equally likely days, m from kMinDagen to kMaxDagen
        EigenVerdeling // 365 or 366 days, weighted by births per day
    };

    static constexpr std::int32_t kMinDagen = 2;
    static constexpr std::int32_t kMaxDagen = 10'000;
    // The draw of a weighted day looks its first candidate up by the top kGidsBits bits of the
    // random source's state.
    static constexpr int kGidsBits = 12;

    // One of the kinds that need nothing more: Dagen365, Dagen366, Schrikkel, Maanden or
    // Weekdagen. Throws std::invalid_argument for ZelfGekozen and EigenVerdeling.
    explicit Jaar(Soort soort = Soort::Dagen365);
    // dagen equally likely days; throws std::invalid_argument outside kMinDagen to kMaxDagen.
    static Jaar ZelfGekozen(std::int32_t dagen);
    // 365 or 366 days, each as likely as its weight (births on that day) is of the total. The
    // weights must be finite and not negative, and at least one must be positive; throws
    // std::invalid_argument otherwise. LeesVerdeling (invoer.h) makes one from a pasted text.
    static Jaar EigenVerdeling(std::vector<double> gewichten);

    Soort soort() const { return soort_; }
    std::int32_t AantalDagen() const { return dagen_; }
    // True when every day has the same chance, 1 / AantalDagen().
    bool GelijkeKansen() const { return gewichten_.empty(); }
    // The chance of day 1 to AantalDagen(); 0 for a day outside the year.
    double Kans(std::int32_t dag) const;
    // The chances of all days, day 1 first.
    std::vector<double> Kansen() const;
    // The weights the chances are made of, day 1 first: the pasted numbers, or 4 for every day
    // and 1 for 29 February in the Schrikkel year; empty when all days are equally likely.
    const std::vector<double>& Gewichten() const { return gewichten_; }
    // How many days can be drawn at all: the days with a chance above 0.
    std::int32_t MogelijkeDagen() const { return mogelijkeDagen_; }

    // What a text calls a day: "5 jun" and "29 feb" in the 365- and 366-day calendars, "januari"
    // to "december" for months, "maandag" to "zondag" for weekdays, "dag 17" otherwise. Empty
    // for a day outside the year.
    std::string DagNaam(std::int32_t dag) const;
    // The same day as a sentence that is read out says it: the month in full ("5 juni",
    // "29 februari"), DagNaam for the other kinds of year.
    std::string DagVoluit(std::int32_t dag) const;
    // "365 dagen", "366 dagen", "365¼ dagen (29 februari eens in de vier jaar)", "12 maanden",
    // "7 weekdagen", "1000 dagen", "eigen verdeling (365 dagen)".
    std::string Omschrijving() const;

    // The day that a state of the random source stands for. Equally likely days: the high half
    // of state * AantalDagen(), plus one, as Toevalsbron::TrekDag(dagen) draws. Weighted days:
    // the states are dealt out in day order, each day taking the states from Grens(dag - 1) up
    // to Grens(dag), so that every day's share of the 2^32 states is its chance rounded to the
    // nearest state at each boundary.
    std::int32_t DagVan(std::uint32_t toestand) const
    {
        if (grenzen_.empty())
            return static_cast<std::int32_t>((std::uint64_t{toestand} * schaal_) >> 32) + 1;
        std::size_t dag = gids_[toestand >> (32 - kGidsBits)];
        while (toestand >= grenzen_[dag])
            ++dag;
        return static_cast<std::int32_t>(dag) + 1;
    }
    // One step of the source, and the day it stands for.
    std::int32_t TrekDag(Toevalsbron& bron) const { return DagVan(bron.Stap()); }
    // The first state past those of the days 1 to dag: 0 for dag 0, 2^32 for the last day. For
    // equally likely days, the smallest state whose high half of state * AantalDagen() is dag.
    std::uint64_t Grens(std::int32_t dag) const;

    friend bool operator==(const Jaar& a, const Jaar& b)
    {
        return a.soort_ == b.soort_ && a.dagen_ == b.dagen_ && a.gewichten_ == b.gewichten_;
    }

private:
    Jaar(Soort soort, std::int32_t dagen, std::vector<double> gewichten);

    Soort soort_ = Soort::Dagen365;
    std::int32_t dagen_ = 365;
    std::uint32_t schaal_ = 365;
    std::int32_t mogelijkeDagen_ = 365;
    std::vector<double> gewichten_;      // empty when all days are equally likely
    double totaal_ = 0.0;                // sum of gewichten_
    std::vector<std::uint64_t> grenzen_; // Grens(dag + 1) at index dag; empty for equal days
    std::vector<std::uint16_t> gids_;    // the day of the first state of each block of states
};

namespace jaar {
// The day number of 29 February in a 366-day calendar.
inline constexpr std::int32_t kSchrikkeldag = 60;
using ::kMaandNamen;
// The days of each month in a 366-day calendar.
inline constexpr std::array<std::int32_t, 12> kMaandLengtes{31, 29, 31, 30, 31, 30,
                                                            31, 31, 30, 31, 30, 31};
// Day and month (1 to 12) to the day number in a 366-day calendar; 0 for a date that no year
// has.
std::int32_t Dagnummer366(std::int32_t maand, std::int32_t dag);
// The label of a day of the 366-day calendar: "29 feb" for day 60, DagTekst otherwise.
std::string DagTekst366(std::int32_t dag);
// The same day as a sentence says it: "29 februari" for day 60, DagVoluit otherwise.
std::string DagVoluit366(std::int32_t dag);
} // namespace jaar
