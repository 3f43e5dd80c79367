// SPDX-License-Identifier: GPL-3.0-or-later
// Birthdays: the random source that draws day numbers, and the short Dutch date labels.
//
// A day number runs from 1 (1 January) to 365 (31 December); February always has 28 days.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/common/datumteksten.h"

// Milliseconds since midnight UTC: of a moment, and of now as the system clock reads it.
std::uint32_t MillisecondenVanDeDag(std::chrono::system_clock::time_point moment);
std::uint32_t MillisecondenSindsMiddernacht();

class Toevalsbron {
public:
    // The clock that seeds the source; tests hand in one that returns a fixed time.
    using Klok = std::function<std::uint32_t()>;

    explicit Toevalsbron(Klok klok = MillisecondenSindsMiddernacht);

    // Reads the clock once: runs started in the same millisecond of the day draw alike.
    void Zaai() { zaad_ = klok_(); }
    std::uint32_t Zaad() const { return zaad_; }

    // One linear congruential step, seed' = seed * 134775813 + 1 (mod 2^32); the new seed. Every
    // draw takes exactly one step, so a run is fixed by its start seed and the draws it makes.
    std::uint32_t Stap()
    {
        zaad_ = zaad_ * 134775813u + 1u;
        return zaad_;
    }

    // A day number from 1 to 365, uniform: a step, then the high half of seed * 365.
    std::int32_t TrekDag() { return TrekDag(365); }

    // A day number from 1 to dagen (1 to 2^31 - 1): a step, then the high half of seed * dagen,
    // plus one. Each day takes the 2^32 / dagen seeds of its share, rounded down or up.
    std::int32_t TrekDag(std::int32_t dagen)
    {
        const std::uint64_t schaal = static_cast<std::uint32_t>(dagen);
        return static_cast<std::int32_t>((std::uint64_t{Stap()} * schaal) >> 32) + 1;
    }

    // Moves the source on as that many steps would, in a time that grows with the number of
    // bits of stappen: a batch that needs no more draws from a group still leaves the source
    // where the whole group would.
    void Overslaan(std::uint64_t stappen);

private:
    Klok klok_;
    std::uint32_t zaad_ = 0;
};

// "5 jan", "28 feb", "31 dec", as the grids show a day. Days past 334 count in December and days
// before 1 in January, as the month table has no bounds of its own.
std::string DagTekst(std::int32_t dag);
// "5 januari", "28 februari", "31 december": the day as a sentence that is read out says it,
// counted as DagTekst counts.
std::string DagVoluit(std::int32_t dag);
