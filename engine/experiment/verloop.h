// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a run: the percentage of favourable groups after each group drawn since the last
// reset, and the one-line Dutch description of where the run stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The percentages are kept as one float each: a float resolves a percentage to about a
// millionth of a point, far finer than any screen shows, at half the memory of a double.
//
// Memory stays bounded however long a run lasts. Up to the capacity every group has its point.
// When a point is due and the store is full, every second point is dropped and the stride, the
// number of groups per point, doubles; from then on only every stride-th group adds a point. So
// point i always holds the percentage after group (i + 1) * Stap(), and a full store holds
// between half and all of its capacity. The latest percentage is kept apart, so the end of the
// course is always exact.
class Verloop {
public:
    // 2^21 points: every group of the first two million, 8 MiB at most.
    static constexpr std::size_t kStandaardCapaciteit = std::size_t{1} << 21;

    // capaciteit: even, at least 2.
    explicit Verloop(std::size_t capaciteit = kStandaardCapaciteit);

    // The percentage after the next group.
    void VoegToe(float procent);
    void Leeg();

    // Groups since the last reset, whether or not each has its point.
    std::int64_t AantGroepen() const { return aantGroepen_; }
    // The percentage after the latest group; 0 before the first.
    float Laatste() const { return laatste_; }

    std::int64_t Stap() const { return stap_; }
    std::size_t Capaciteit() const { return capaciteit_; }
    // Point i is the percentage after group (i + 1) * Stap().
    std::span<const float> Punten() const { return punten_; }

private:
    // Points that a short run keeps before it takes its whole store.
    static constexpr std::size_t kKorteRun = 512;

    std::size_t capaciteit_;
    std::vector<float> punten_;
    std::int64_t stap_ = 1;
    std::int64_t aantGroepen_ = 0;
    float laatste_ = 0.0f;
};

// "Na 250 groepen: 55,2 % gunstig; P(25) = 56,9 %; binnen de band", or "buiten de band" when the
// percentage lies outside Band95; "Nog geen groepen getrokken" before the first group.
// procent is the percentage of favourable groups, kans P(aantal) from 0 to 1.
// The same for where an experiment stands now is in voorlezen.h.
std::string VerloopTekst(std::int64_t groepen, double procent, std::int32_t aantal, double kans,
                         std::string_view decimaalteken);
