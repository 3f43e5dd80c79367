// SPDX-License-Identifier: GPL-3.0-or-later
// The runs waiting to be replayed, worked off in small steps: at every step the run with the least
// work left goes on, so a short run pasted after a long one is checked first, and many long runs
// do not keep a short one waiting. The desktop's worker thread and the page's time slices both
// work through one.
#pragma once

#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"

#include <cstdint>
#include <map>
#include <queue>
#include <tuple>
#include <vector>

class Naspeelrij {
public:
    struct Uitkomst {
        Deelcode run;
        std::int64_t gunstig = 0;
    };

    // Adds a run; one already waiting or under way is not added again.
    void Voeg(const Deelcode& run);
    // Takes a run out, replayed elsewhere meanwhile.
    void Verwijder(const Deelcode& run);
    // Keeps only the runs for which nodig holds, each where its replay stands.
    template <typename Nodig> void Behoud(Nodig nodig)
    {
        std::erase_if(wachtend_, [&nodig](const auto& paar) { return !nodig(paar.second.run); });
    }
    void Wis();
    bool Leeg() const { return wachtend_.empty(); }
    std::size_t Aantal() const { return wachtend_.size(); }

    // Replays about maxPersonen birthdays (a group of n persons draws n), in steps of the run
    // with the least work left; the runs finished meanwhile, in the order they finished.
    std::vector<Uitkomst> Verder(std::int64_t maxPersonen);

    // Birthdays to draw for a run.
    static std::int64_t Werk(const Deelcode& run);

private:
    using Sleutel = std::tuple<std::int32_t, std::int64_t, std::uint32_t>;
    // The work left and the run: the queue's first is the run with the least.
    using Plaats = std::pair<std::int64_t, Sleutel>;

    struct Bezig {
        Deelcode run;
        Naspeling naspeling;
    };
    std::map<Sleutel, Bezig> wachtend_;
    std::priority_queue<Plaats, std::vector<Plaats>, std::greater<>> volgorde_;
};
