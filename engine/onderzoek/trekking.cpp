// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/trekking.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// Draws birthdays from a year and finds the days that are shared, either for one group with all
// its details or for a batch of which only counts or outcomes are kept. The single draws pass
// their days to BekijkGroep or collect the matches themselves, while the batches stop looking at a
// group once it is decided and skip the rest of its steps in the source. That skipping keeps a
// batch in step with the same number of single draws. Dagtelling does the counting per day
// wherever drawing stops at the k-th person.
void ControleerK(std::int32_t k)
{
    // With k = 1 every person would make a shared day, and with k = 0 the loop in TrekTotZelfdeDag
    // would not end, as a count from Voeg is at least 1.
    if (k < 2)
        throw std::invalid_argument("k below 2");
}

// Persons per day, for one group at a time: a day's count is valid only when its stamp is the
// group's, so that a new group starts without clearing all days.
class Dagtelling {
public:
    // One entry more than there are days, so that day numbers from 1 up to and including dagen
    // serve as indexes without a shift.
    explicit Dagtelling(std::int32_t dagen)
        : stempel_(static_cast<std::size_t>(dagen) + 1, 0)
        , aantal_(static_cast<std::size_t>(dagen) + 1, 0)
    {
    }

    void NieuweGroep()
    {
        // The unsigned counter wraps to 0 after 4,294,967,295 groups. Stamps of long ago could
        // then match again, so they are cleared once and counting resumes at 1, because 0 marks a
        // day without a group.
        if (++groep_ == 0) {
            std::fill(stempel_.begin(), stempel_.end(), 0u);
            groep_ = 1;
        }
    }
    // Adds a person to the day; the day's count with that person.
    std::int32_t Voeg(std::int32_t dag)
    {
        const auto i = static_cast<std::size_t>(dag);
        // The first person on this day in the current group: the count left by an earlier group is
        // dropped. A day that had 3 in group 7 gives 1 again in group 8.
        if (stempel_[i] != groep_) {
            stempel_[i] = groep_;
            aantal_[i] = 0;
        }
        return ++aantal_[i];
    }

private:
    std::vector<std::uint32_t> stempel_;
    std::vector<std::int32_t> aantal_;
    std::uint32_t groep_ = 0;
};

} // namespace

// Sorts the persons by day, so that each day becomes one stretch, and keeps the stretches of at
// least k. Days 5, 9, 5 with k = 2 give the order 0, 2, 1: day 5 has persons 1 and 3, day 9 is too
// short, and grootsteAantal is 2. Nothing is indexed by day, so the day numbers may be any.
Groep BekijkGroep(std::vector<std::int32_t> dagen, std::int32_t k)
{
    ControleerK(k);
    Groep groep;
    groep.k = k;
    groep.dagen = std::move(dagen);

    // Persons sorted by day and, within a day, by number, so that each day's persons stand
    // together in order.
    std::vector<std::int32_t> volgorde(groep.dagen.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    // The person's number breaks ties, so the order is fixed although std::sort is not stable, and
    // the persons of a day come out increasing.
    std::sort(volgorde.begin(), volgorde.end(), [&groep](std::int32_t a, std::int32_t b) {
        const std::int32_t dagA = groep.dagen[static_cast<std::size_t>(a)];
        const std::int32_t dagB = groep.dagen[static_cast<std::size_t>(b)];
        return dagA != dagB ? dagA < dagB : a < b;
    });
    for (std::size_t begin = 0; begin < volgorde.size();) {
        const std::int32_t dag = groep.dagen[static_cast<std::size_t>(volgorde[begin])];
        std::size_t eind = begin;
        while (eind < volgorde.size() &&
               groep.dagen[static_cast<std::size_t>(volgorde[eind])] == dag)
            ++eind;
        const auto aantal = static_cast<std::int32_t>(eind - begin);
        // Updated before the test on k, so that it is also right for a group in which no day
        // reaches k.
        groep.grootsteAantal = std::max(groep.grootsteAantal, aantal);
        if (aantal >= k) {
            GedeeldeDag gedeeld{dag, {}};
            for (std::size_t i = begin; i < eind; ++i)
                gedeeld.personen.push_back(volgorde[i] + 1);
            groep.gedeeld.push_back(std::move(gedeeld));
        }
        begin = eind;
    }
    // The stretches were found in the order of the days; this puts them in the order of their
    // first persons. A person is on one day only, so no two keys are equal, and front() exists
    // because k is at least 2.
    std::sort(groep.gedeeld.begin(), groep.gedeeld.end(),
              [](const GedeeldeDag& a, const GedeeldeDag& b) {
                  return a.personen.front() < b.personen.front();
              });
    return groep;
}

Groep TrekGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k)
{
    // BekijkGroep checks k too, but here a wrong k is refused before any step of the source is
    // taken.
    ControleerK(k);
    // A negative n would become a huge size in the cast, so it counts as an empty group.
    std::vector<std::int32_t> dagen(static_cast<std::size_t>(std::max(n, 0)));
    for (auto& dag : dagen)
        dag = jaar.TrekDag(bron);
    return BekijkGroep(std::move(dagen), k);
}

MijnVerjaardagGroep TrekMijnVerjaardag(const Jaar& jaar, Toevalsbron& bron, std::int32_t n)
{
    MijnVerjaardagGroep groep;
    // My day takes the first step of the source, also when n is 0; TrekMijnVerjaardagen keeps to
    // the same order.
    groep.mijnDag = jaar.TrekDag(bron);
    groep.dagen.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t i = 0; i < groep.dagen.size(); ++i) {
        groep.dagen[i] = jaar.TrekDag(bron);
        if (groep.dagen[i] == groep.mijnDag)
            groep.treffers.push_back(static_cast<std::int32_t>(i) + 1);
    }
    return groep;
}

EersteGedeeldeTrekking TrekTotZelfdeDag(const Jaar& jaar, Toevalsbron& bron, std::int32_t k)
{
    ControleerK(k);
    EersteGedeeldeTrekking trekking;
    Dagtelling telling(jaar.AantalDagen());
    telling.NieuweGroep();
    // Ends: among (k - 1) times the days that can be drawn, plus one, some day has k.
    for (;;) {
        const std::int32_t dag = jaar.TrekDag(bron);
        trekking.dagen.push_back(dag);
        // A count rises by one at a time, so equality catches the first moment that a day reaches
        // k. The drawn days are then gone through once more to find the k persons, the last one
        // included.
        if (telling.Voeg(dag) == k) {
            trekking.dag = dag;
            for (std::size_t i = 0; i < trekking.dagen.size(); ++i)
                if (trekking.dagen[i] == dag)
                    trekking.personen.push_back(static_cast<std::int32_t>(i) + 1);
            return trekking;
        }
    }
}

namespace {

// Draws that many groups of n, each until it holds k on one day or ends, and tells na whether
// each was favourable. The rest of a favourable group changes nothing but the source.
template <typename Na>
void TrekGroepen(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k,
                 std::int64_t groepen, Na&& na)
{
    ControleerK(k);
    Dagtelling telling(jaar.AantalDagen());
    for (std::int64_t g = 0; g < groepen; ++g) {
        telling.NieuweGroep();
        bool gunstig = false;
        for (std::int32_t p = 0; p < n; ++p) {
            if (telling.Voeg(jaar.TrekDag(bron)) == k) {
                gunstig = true;
                // Keeps each group at n steps. With n = 23 and the match at p = 9, ten persons
                // were drawn and 13 are skipped; without this the next group would begin at
                // another step than after TrekGroep.
                bron.Overslaan(static_cast<std::uint64_t>(n - 1 - p));
                break;
            }
        }
        // Called once per group, also for n = 0, which is never favourable, so the outcomes stay
        // in line with the groups.
        na(gunstig);
    }
}

// The same for my birthday and n others.
template <typename Na>
void TrekMijnVerjaardagen(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int64_t groepen,
                          Na&& na)
{
    for (std::int64_t g = 0; g < groepen; ++g) {
        const std::int32_t mijnDag = jaar.TrekDag(bron);
        bool gunstig = false;
        for (std::int32_t p = 0; p < n; ++p) {
            if (jaar.TrekDag(bron) == mijnDag) {
                gunstig = true;
                // mijnDag was drawn before the loop and is not counted in p, so a group takes n +
                // 1 steps in total.
                bron.Overslaan(static_cast<std::uint64_t>(n - 1 - p));
                break;
            }
        }
        na(gunstig);
    }
}

} // namespace

std::int64_t TelGunstigeGroepen(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k,
                                std::int64_t groepen)
{
    std::int64_t gunstig = 0;
    TrekGroepen(jaar, bron, n, k, groepen, [&gunstig](bool ja) { gunstig += ja ? 1 : 0; });
    return gunstig;
}

std::int64_t TelMijnVerjaardag(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                               std::int64_t groepen)
{
    std::int64_t gunstig = 0;
    TrekMijnVerjaardagen(jaar, bron, n, groepen, [&gunstig](bool ja) { gunstig += ja ? 1 : 0; });
    return gunstig;
}

std::vector<bool> GunstigPerGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                                  std::int32_t k, std::int64_t groepen)
{
    std::vector<bool> uitkomsten;
    // A negative number would turn into a huge size, on which reserve throws; the loop itself
    // simply does nothing for it.
    uitkomsten.reserve(static_cast<std::size_t>(std::max<std::int64_t>(groepen, 0)));
    TrekGroepen(jaar, bron, n, k, groepen, [&uitkomsten](bool ja) { uitkomsten.push_back(ja); });
    return uitkomsten;
}

std::vector<bool> MijnVerjaardagPerGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                                         std::int64_t groepen)
{
    std::vector<bool> uitkomsten;
    uitkomsten.reserve(static_cast<std::size_t>(std::max<std::int64_t>(groepen, 0)));
    TrekMijnVerjaardagen(jaar, bron, n, groepen,
                         [&uitkomsten](bool ja) { uitkomsten.push_back(ja); });
    return uitkomsten;
}

std::vector<std::int64_t> TelEersteGedeelde(const Jaar& jaar, Toevalsbron& bron, std::int32_t k,
                                            std::int64_t keren)
{
    ControleerK(k);
    Dagtelling telling(jaar.AantalDagen());
    std::vector<std::int64_t> hoeVaak;
    for (std::int64_t keer = 0; keer < keren; ++keer) {
        telling.NieuweGroep();
        // Starts at 1 because the condition below draws a person before the body counts one. Days
        // 3, 8, 3 with k = 2 give counts 1, 1, 2, so aantal ends at 3.
        std::size_t aantal = 1;
        while (telling.Voeg(jaar.TrekDag(bron)) < k)
            ++aantal;
        // Index aantal needs a size of aantal + 1. The vector grows only for a new largest number,
        // with zeros in between, and stays empty when keren is 0.
        if (hoeVaak.size() <= aantal)
            hoeVaak.resize(aantal + 1, 0);
        ++hoeVaak[aantal];
    }
    return hoeVaak;
}

std::vector<std::int32_t> PaarNummers(const std::vector<std::int32_t>& dagen)
{
    // Each person linked to the next one on the same day visits the pairs in the order of the
    // smaller person and then the larger one, and only the real pairs.
    const std::size_t aantal = dagen.size();
    constexpr std::size_t kGeen = static_cast<std::size_t>(-1);
    std::vector<std::size_t> volgende(aantal, kGeen);
    std::vector<std::size_t> volgorde(aantal);
    std::iota(volgorde.begin(), volgorde.end(), std::size_t{0});
    // A stable sort keeps the persons of one day in increasing order, so each link in volgende
    // points to a higher person and the chains end at kGeen.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&dagen](std::size_t a, std::size_t b) { return dagen[a] < dagen[b]; });
    for (std::size_t i = 0; i + 1 < volgorde.size(); ++i)
        if (dagen[volgorde[i]] == dagen[volgorde[i + 1]])
            volgende[volgorde[i]] = volgorde[i + 1];

    std::vector<std::int32_t> nummers(aantal, 0);
    std::int32_t paar = 0;
    for (std::size_t i = 0; i < aantal; ++i) {
        // Follows the chain past the next person to all later ones on that day, and a later pair
        // overwrites an earlier number. Days 5, 9, 5, 9 make pair 1 of persons 1 and 3 and pair 2
        // of persons 2 and 4, so the result is 1, 2, 1, 2.
        for (std::size_t j = volgende[i]; j != kGeen; j = volgende[j]) {
            ++paar;
            nummers[i] = paar;
            nummers[j] = paar;
        }
    }
    return nummers;
}
