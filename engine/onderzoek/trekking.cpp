// SPDX-License-Identifier: GPL-3.0-or-later
#include "onderzoek/trekking.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

void ControleerK(std::int32_t k)
{
    if (k < 2)
        throw std::invalid_argument("k below 2");
}

// Persons per day, for one group at a time: a day's count is valid only when its stamp is the
// group's, so that a new group starts without clearing all days.
class Dagtelling {
public:
    explicit Dagtelling(std::int32_t dagen)
        : stempel_(static_cast<std::size_t>(dagen) + 1, 0)
        , aantal_(static_cast<std::size_t>(dagen) + 1, 0)
    {
    }

    void NieuweGroep()
    {
        if (++groep_ == 0) {
            std::fill(stempel_.begin(), stempel_.end(), 0u);
            groep_ = 1;
        }
    }
    // Adds a person to the day; the day's count with that person.
    std::int32_t Voeg(std::int32_t dag)
    {
        const auto i = static_cast<std::size_t>(dag);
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
        groep.grootsteAantal = std::max(groep.grootsteAantal, aantal);
        if (aantal >= k) {
            GedeeldeDag gedeeld{dag, {}};
            for (std::size_t i = begin; i < eind; ++i)
                gedeeld.personen.push_back(volgorde[i] + 1);
            groep.gedeeld.push_back(std::move(gedeeld));
        }
        begin = eind;
    }
    std::sort(groep.gedeeld.begin(), groep.gedeeld.end(),
              [](const GedeeldeDag& a, const GedeeldeDag& b) {
                  return a.personen.front() < b.personen.front();
              });
    return groep;
}

std::string PersonenTekst(const std::vector<std::int32_t>& personen)
{
    std::string tekst = personen.size() == 1 ? "persoon " : "personen ";
    for (std::size_t i = 0; i < personen.size(); ++i) {
        if (i > 0)
            tekst += i + 1 == personen.size() ? " en " : ", ";
        tekst += std::to_string(personen[i]);
    }
    return tekst;
}

std::string GedeeldeDagTekst(const GedeeldeDag& gedeeld, const Jaar& jaar)
{
    return PersonenTekst(gedeeld.personen) +
           (jaar.soort() == Jaar::Soort::Maanden ? " in " : " op ") + jaar.DagNaam(gedeeld.dag);
}

Groep TrekGroep(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k)
{
    ControleerK(k);
    std::vector<std::int32_t> dagen(static_cast<std::size_t>(std::max(n, 0)));
    for (auto& dag : dagen)
        dag = jaar.TrekDag(bron);
    return BekijkGroep(std::move(dagen), k);
}

MijnVerjaardagGroep TrekMijnVerjaardag(const Jaar& jaar, Toevalsbron& bron, std::int32_t n)
{
    MijnVerjaardagGroep groep;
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
        if (telling.Voeg(dag) == k) {
            trekking.dag = dag;
            for (std::size_t i = 0; i < trekking.dagen.size(); ++i)
                if (trekking.dagen[i] == dag)
                    trekking.personen.push_back(static_cast<std::int32_t>(i) + 1);
            return trekking;
        }
    }
}

std::int64_t TelGunstigeGroepen(const Jaar& jaar, Toevalsbron& bron, std::int32_t n, std::int32_t k,
                                std::int64_t groepen)
{
    ControleerK(k);
    Dagtelling telling(jaar.AantalDagen());
    std::int64_t gunstig = 0;
    for (std::int64_t g = 0; g < groepen; ++g) {
        telling.NieuweGroep();
        for (std::int32_t p = 0; p < n; ++p) {
            if (telling.Voeg(jaar.TrekDag(bron)) == k) {
                ++gunstig;
                // The rest of the group changes nothing but the source.
                bron.Overslaan(static_cast<std::uint64_t>(n - 1 - p));
                break;
            }
        }
    }
    return gunstig;
}

std::int64_t TelMijnVerjaardag(const Jaar& jaar, Toevalsbron& bron, std::int32_t n,
                               std::int64_t groepen)
{
    std::int64_t gunstig = 0;
    for (std::int64_t g = 0; g < groepen; ++g) {
        const std::int32_t mijnDag = jaar.TrekDag(bron);
        for (std::int32_t p = 0; p < n; ++p) {
            if (jaar.TrekDag(bron) == mijnDag) {
                ++gunstig;
                bron.Overslaan(static_cast<std::uint64_t>(n - 1 - p));
                break;
            }
        }
    }
    return gunstig;
}

std::vector<std::int64_t> TelEersteGedeelde(const Jaar& jaar, Toevalsbron& bron, std::int32_t k,
                                            std::int64_t keren)
{
    ControleerK(k);
    Dagtelling telling(jaar.AantalDagen());
    std::vector<std::int64_t> hoeVaak;
    for (std::int64_t keer = 0; keer < keren; ++keer) {
        telling.NieuweGroep();
        std::size_t aantal = 1;
        while (telling.Voeg(jaar.TrekDag(bron)) < k)
            ++aantal;
        if (hoeVaak.size() <= aantal)
            hoeVaak.resize(aantal + 1, 0);
        ++hoeVaak[aantal];
    }
    return hoeVaak;
}
