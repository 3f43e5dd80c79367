// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying a shared run: the same groups drawn again, from the same state of the random source
// and with the experiment's own draw, counting the favourable ones. Nothing is shown and nothing
// is kept but the count, so a replay runs at several million groups per second.
#pragma once

#include "engine/common/birthday.h"

#include <cstdint>

struct Deelcode;

class Naspeling {
public:
    // aantal: persons per group, 0 to 60.
    Naspeling(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad);
    explicit Naspeling(const Deelcode& run);

    // Draws up to maxGroepen more groups; true once all groups are drawn. A long replay goes in
    // steps, so that its caller can stop it or keep a page responsive between the steps.
    bool Verder(std::int64_t maxGroepen);
    bool Klaar() const { return gedaan_ == groepen_; }

    std::int64_t Gedaan() const { return gedaan_; }
    std::int64_t Gunstig() const { return gunstig_; }

private:
    bool TrekGroep();

    std::int32_t aantal_;
    std::int64_t groepen_;
    std::int64_t gedaan_ = 0;
    std::int64_t gunstig_ = 0;
    Toevalsbron bron_;
};

// The favourable groups of the whole run, replayed at once.
std::int64_t Naspelen(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad);
