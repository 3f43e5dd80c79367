// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/experiment.h"

#include "engine/common/getal_lezen.h"
#include "engine/deelcode/deelcode.h"
#include "engine/experiment/experimentteksten.h"
#include "engine/kans/probability.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace {

// The size field's numbers: optionally signed digits with spaces around them, nothing that does
// not fit 32 bits, and no grouping, as the field has always read them.
constexpr Getalvorm kAantalvorm{};

[[noreturn]] void Weiger(AantalFout::Soort soort, std::string_view tekst, std::string_view reden)
{
    std::string bericht;
    bericht.reserve(tekst.size() + reden.size() + 2);
    bericht.append(1, '\'').append(tekst).append(1, '\'').append(reden);
    throw AantalFout(soort, bericht);
}

void SchrijfGetal(TextTable& tabel, int kolom, int rij, std::int64_t getal,
                  std::string_view achtervoegsel = {})
{
    std::array<char, 24> tekst{};
    char* eind = std::to_chars(tekst.data(), tekst.data() + 20, getal).ptr;
    eind = std::copy(achtervoegsel.begin(), achtervoegsel.end(), eind);
    tabel.setCell(kolom, rij, std::string_view(tekst.data(), static_cast<std::size_t>(eind - tekst.data())));
}

// DagTekst of every day, made once for all experiments: a draw writes one per person and must
// not build strings.
const std::array<std::string, 366>& DagLabels()
{
    static const std::array<std::string, 366> labels = [] {
        std::array<std::string, 366> made{};
        for (std::int32_t dag = 1; dag <= 365; ++dag)
            made[static_cast<std::size_t>(dag)] = DagTekst(dag);
        return made;
    }();
    return labels;
}

static_assert(Experiment::kKleinsteAantal == kanstabel::kKleinsteAantal);

} // namespace

Experiment::Experiment(std::string decimaalteken, Toevalsbron::Klok klok)
    : decimaalteken_(std::move(decimaalteken))
    , toeval_(std::move(klok))
    , groepTabel_(kKolommen, kRijen)
    , kansTabel_(kanstabel::kKolommen, kanstabel::kRijen)
{
}

void Experiment::Initialiseer()
{
    toeval_.Zaai();
    aantal_ = kStartAantal;
    groepTabel_.setCell(1, 0, experimentteksten::kDatum);
    groepTabel_.setCell(2, 0, experimentteksten::kGelijk);
    groepTabel_.setCell(5, 0, experimentteksten::kDatum);
    groepTabel_.setCell(6, 0, experimentteksten::kGelijk);
    kansTabel_ = VulKansTabel(decimaalteken_);
    aantGroepen_ = 0;
    aantGunstig_ = 0;
    procGunstig_ = 0.0;
    verloop_.Leeg();
    ZetKnopTekst();
}

std::int32_t Experiment::StapAantal(std::string_view veld, std::int32_t positie, int richting)
{
    const std::int64_t vanaf = LeesGetal(veld, kAantalvorm).value_or(positie);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(vanaf + richting, kanstabel::kKleinsteAantal, kMaxPersonen));
}

void Experiment::ZetAantal(std::string_view tekst)
{
    if (!tekst.empty()) {
        const std::optional<std::int64_t> getal = LeesGetal(tekst, kAantalvorm);
        if (!getal)
            Weiger(AantalFout::Soort::GeenGetal, tekst, experimentteksten::kGeenGetal);
        // A group never holds more persons than the grid has places for.
        if (*getal < 0 || *getal > kMaxPersonen)
            Weiger(AantalFout::Soort::BuitenBereik, tekst, experimentteksten::kBuitenBereik);
        aantal_ = static_cast<std::int32_t>(*getal);
    }
    for (std::int32_t p = 1; p <= aantal_; ++p)
        SchrijfGetal(groepTabel_, NummerKolom(p), Rij(p), p);
    for (std::int32_t p = aantal_ + 1; p <= kMaxPersonen; ++p)
        groepTabel_.clearCell(NummerKolom(p), Rij(p));
    LeegDatumsEnMarkeringen();
    aantGroepen_ = 0;
    aantGunstig_ = 0;
    procGunstig_ = 0.0;
    verloop_.Leeg();
}

bool Experiment::TrekGroep()
{
    weergave_.Vergrendeld = true;
    if (aantGroepen_ == 0)
        startZaad_ = toeval_.Zaad();
    ++aantGroepen_;
    if (laatsteKans_.aantal != aantal_) {
        laatsteKans_.aantal = aantal_;
        laatsteKans_.kans = BerekenKans(aantal_);
        laatsteKans_.tekst = ProcTekst(100.0 * laatsteKans_.kans, decimaalteken_);
    }
    theorKans_ = laatsteKans_.kans;
    weergave_.Nadruk = true;
    weergave_.KansTekst = laatsteKans_.tekst;

    LeegDatumsEnMarkeringen();
    for (std::int32_t p = 1; p <= aantal_; ++p) {
        const std::int32_t dag = toeval_.TrekDag();
        datums_[static_cast<std::size_t>(p)] = dag;
        groepTabel_.setCell(DatumKolom(p), Rij(p), DagLabels()[static_cast<std::size_t>(dag)]);
    }
    const bool gunstig = MarkeerParen();
    if (gunstig)
        ++aantGunstig_;

    ZetKnopTekst();
    weergave_.GunstigTekst = std::to_string(aantGunstig_);
    procGunstig_ = GunstigPercentage(aantGunstig_, aantGroepen_);
    weergave_.ProcentTekst = ProcTekst(procGunstig_, decimaalteken_);
    verloop_.VoegToe(static_cast<float>(procGunstig_));
    return gunstig;
}

std::int32_t Experiment::TrekGroepen(std::int32_t aantal)
{
    std::int32_t gunstig = 0;
    for (std::int32_t groep = 0; groep < aantal; ++groep)
        gunstig += TrekGroep() ? 1 : 0;
    return gunstig;
}

void Experiment::NieuwAantal()
{
    weergave_.Vergrendeld = false;
    LeegDatumsEnMarkeringen();
    aantGroepen_ = 0;
    ZetKnopTekst();
    aantGunstig_ = 0;
    weergave_.GunstigTekst = std::to_string(aantGunstig_);
    procGunstig_ = 0.0;
    verloop_.Leeg();
    weergave_.ProcentTekst = ProcTekst(0.0, decimaalteken_);
    theorKans_ = 0.0;
    weergave_.KansTekst = ProcTekst(0.0, decimaalteken_);
}

void Experiment::LeegDatumsEnMarkeringen()
{
    for (int r = 1; r < kRijen; ++r) {
        groepTabel_.clearCell(1, r);
        groepTabel_.clearCell(2, r);
        groepTabel_.clearCell(5, r);
        groepTabel_.clearCell(6, r);
    }
}

void Experiment::ZetKnopTekst()
{
    char getal[16];
    const char* eind = std::to_chars(getal, getal + sizeof getal, aantGroepen_).ptr;
    weergave_.KnopTekst.assign(experimentteksten::kKnopVoorvoegsel)
        .append(getal, static_cast<std::size_t>(eind - getal));
}

// Numbers every pair of persons with the same birthday, in the order of the smaller person and
// then the larger one, and writes the number followed by "***" next to both. A person in several
// pairs keeps the number of the last one: three on one day show 2***, 3***, 3***.
bool Experiment::MarkeerParen()
{
    // Comparing all pairs costs 1770 comparisons at 60 persons. Linking each person to the next
    // one with the same day visits the same pairs in the same order, and only the real ones.
    std::array<std::uint8_t, kMaxPersonen + 1> volgende{};
    std::array<std::uint8_t, 366> eerste{};
    for (std::int32_t p = aantal_; p >= 1; --p) {
        const auto dag = static_cast<std::size_t>(datums_[static_cast<std::size_t>(p)]);
        volgende[static_cast<std::size_t>(p)] = eerste[dag];
        eerste[dag] = static_cast<std::uint8_t>(p);
    }

    std::int32_t nrTweetal = 0;
    for (std::int32_t i = 1; i < aantal_; ++i) {
        for (std::int32_t j = volgende[static_cast<std::size_t>(i)]; j != 0;
             j = volgende[static_cast<std::size_t>(j)]) {
            ++nrTweetal;
            SchrijfGetal(groepTabel_, MarkeringKolom(i), Rij(i), nrTweetal, "***");
            SchrijfGetal(groepTabel_, MarkeringKolom(j), Rij(j), nrTweetal, "***");
        }
    }
    return nrTweetal > 0;
}

std::string DeelcodeVan(const Experiment& experiment)
{
    if (experiment.AantGroepen() < 1)
        return {};
    return DeelcodeTekst({experiment.Aantal(), experiment.AantGroepen(),
                          experiment.AantGunstig(), experiment.StartZaad()});
}
