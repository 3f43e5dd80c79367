// SPDX-License-Identifier: GPL-3.0-or-later
#include "klasresultaat.h"

#include "deelcodes_lezen.h"
#include "naspeling.h"
#include "probability.h"
#include "verloop.h"

#include <algorithm>
#include <set>

namespace {

// Keeps a list of share codes, replays their runs in slices, pools the ones that check out per
// group size and turns the outcome into tables and sentences. VoegToe and LeesBewaard append rows,
// after which BepaalStatussen derives the statuses from the list as a whole, since one row's
// status depends on the rows before it. TeNarekenen picks the work from those statuses, Nareken
// does it on a Naspeling, and ZetNagerekend stores the result and has the statuses worked out
// again. Totalen adds up just the counted rows and feeds the texts at the end.
constexpr std::string_view kKop = "Verjaardagsprobleem klascodes 1";
// No row's text is longer: codes have at most 32 characters, refused pieces are cut at 40.
constexpr std::size_t kMaxRegel = 64;

// The number of groups is part of the key because the favourable count depends on it. The claimed
// count is left out, so two codes that claim different counts for one run share a single replay.
std::tuple<std::int32_t, std::int64_t, std::uint32_t> Sleutel(const Deelcode& run)
{
    return {run.aantal, run.groepen, run.startZaad};
}

double Procent(std::int64_t gunstig, std::int64_t groepen)
{
    // Needs groepen above zero. 1512 of 3000 gives 50.4.
    return static_cast<double>(gunstig) * 100.0 / static_cast<double>(groepen);
}

bool BinnenBand(double procent, double kans, std::int64_t groepen)
{
    // kans is a fraction from 0 to 1, while procent and the bounds of the band are percentages. A
    // value exactly on a bound is inside.
    const Band band = Band95(kans, static_cast<double>(groepen));
    return procent >= band.onder && procent <= band.boven;
}

std::string Aantal(std::int64_t aantal, std::string_view enkelvoud, std::string_view meervoud)
{
    return std::to_string(aantal).append(" ").append(aantal == 1 ? enkelvoud : meervoud);
}

} // namespace

// Defaulted here and not in the header, where Naspeling is only declared: destroying the
// unique_ptr to it needs the complete type.
Klasresultaat::Klasresultaat() = default;
Klasresultaat::~Klasresultaat() = default;
Klasresultaat::Klasresultaat(Klasresultaat&&) noexcept = default;
Klasresultaat& Klasresultaat::operator=(Klasresultaat&&) noexcept = default;

Klasresultaat::Toevoeging Klasresultaat::VoegToe(std::string_view tekst)
{
    Toevoeging nieuw;
    nieuw.eerste = regels_.size();
    // The min keeps the unsigned subtraction from wrapping below zero. With 9,998 rows in the list
    // there is room for 2 more.
    const std::size_t ruimte = kMaxCodes - std::min(kMaxCodes, regels_.size());
    Vondsten vondsten = LeesDeelcodes(tekst, ruimte);
    nieuw.vol = vondsten.afgekapt;
    nieuw.aantal = vondsten.lijst.size();
    for (Vondst& vondst : vondsten.lijst) {
        Regel regel;
        regel.tekst = std::move(vondst.tekst);
        regel.run = vondst.run;
        if (regel.run) {
            // A run that was replayed before, for instance for a row since removed, gets its
            // result at once and needs no second replay.
            if (const auto gevonden = nagerekend_.find(Sleutel(*regel.run));
                gevonden != nagerekend_.end())
                regel.nagerekend = gevonden->second;
        }
        regels_.push_back(std::move(regel));
    }
    BepaalStatussen();
    return nieuw;
}

void Klasresultaat::Verwijder(std::vector<std::size_t> rijen)
{
    // Sorted, made unique and then erased from the back, so that no erase shifts a row still to be
    // removed. For {5, 2, 2} row 5 goes first and then row 2 once; a second erase at 2 would take
    // the row that moved into its place.
    std::sort(rijen.begin(), rijen.end());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    for (auto rij = rijen.rbegin(); rij != rijen.rend(); ++rij) {
        if (*rij < regels_.size())
            regels_.erase(regels_.begin() + static_cast<std::ptrdiff_t>(*rij));
    }
    // Removing a counted row can promote a later code of the same run from double to counted, or
    // send it back to waiting when it has no replay result yet.
    BepaalStatussen();
}

void Klasresultaat::Wis()
{
    regels_.clear();
    nagerekend_.clear();
    // Without this the next Nareken would first finish a run whose code is gone.
    bezig_.reset();
}

std::vector<Deelcode> Klasresultaat::TeNarekenen() const
{
    std::vector<Deelcode> runs;
    std::set<std::tuple<std::int32_t, std::int64_t, std::uint32_t>> gezien;
    for (const Regel& regel : regels_) {
        // Doubles and runs that are too large have another status and drop out here. A row can
        // also wait with its own result known, because an earlier code of its run is not replayed
        // yet; that row needs no work either.
        if (regel.status == Status::WordtNagerekend && !regel.nagerekend &&
            gezien.insert(Sleutel(*regel.run)).second)
            runs.push_back(*regel.run);
    }
    return runs;
}

void Klasresultaat::ZetNagerekend(const Deelcode& run, std::int64_t gunstig)
{
    // Kept in the map as well as in the rows, so that a code pasted later finds it too.
    nagerekend_[Sleutel(run)] = gunstig;
    if (bezig_ && Sleutel(bezigRun_) == Sleutel(run))
        bezig_.reset(); // replayed elsewhere meanwhile
    for (Regel& regel : regels_) {
        if (regel.run && Sleutel(*regel.run) == Sleutel(run))
            regel.nagerekend = gunstig;
    }
    BepaalStatussen();
}

bool Klasresultaat::Nareken(std::int64_t maxPersonen)
{
    // Birthdays drawn in this call, the unit of maxPersonen.
    std::int64_t werk = 0;
    for (;;) {
        if (!bezig_) {
            const std::vector<Deelcode> runs = TeNarekenen();
            if (runs.empty())
                return true;
            bezigRun_ = runs.front();
            bezig_ = std::make_unique<Naspeling>(bezigRun_);
        }
        // Tested after looking for the next run, so that a call whose last run ends exactly on the
        // budget still returns true.
        if (werk >= maxPersonen)
            return false;
        const std::int64_t perGroep = std::max(bezigRun_.aantal, 1);
        // Whole groups that fit in what is left, but at least one, so that each pass makes
        // progress. With a budget of 100,000 and n = 23 the first pass asks for 4347 groups
        // (99,981 birthdays). The 19 left are less than a group, so one more is asked for and the
        // call can end at 100,004.
        const std::int64_t groepen = std::max<std::int64_t>((maxPersonen - werk) / perGroep, 1);
        const std::int64_t voor = bezig_->Gedaan();
        const bool klaar = bezig_->Verder(groepen);
        // Charges the groups really done, as a run may end before it has used all it was given.
        werk += (bezig_->Gedaan() - voor) * perGroep;
        if (klaar) {
            // Read before the reset, which destroys the Naspeling that holds it.
            const std::int64_t gunstig = bezig_->Gunstig();
            bezig_.reset();
            ZetNagerekend(bezigRun_, gunstig);
        }
    }
}

void Klasresultaat::BepaalStatussen()
{
    // A run counts once: a later code of the same run (by size and start state) is a double, also
    // when it was shared after more groups. A run whose first code is still being replayed keeps
    // its later codes waiting too.
    std::set<std::pair<std::int32_t, std::uint32_t>> geteld;
    // Runs with an earlier code that has no result yet. Counting a later code now would make the
    // outcome depend on which replay finished first.
    std::set<std::pair<std::int32_t, std::uint32_t>> wachtend;
    for (Regel& regel : regels_) {
        if (!regel.run) {
            regel.status = Status::Onleesbaar;
            continue;
        }
        const Deelcode& run = *regel.run;
        const std::pair sleutel{run.aantal, run.startZaad};
        // Tested first, so a run that is too large neither waits for a replay nor blocks a shorter
        // code of the same run.
        if (run.groepen > kMaxNagerekend) {
            regel.status = Status::TeGroot;
        } else if (geteld.contains(sleutel)) {
            regel.status = Status::Dubbel;
        } else if (!regel.nagerekend || wachtend.contains(sleutel)) {
            regel.status = Status::WordtNagerekend;
            wachtend.insert(sleutel);
        } else if (*regel.nagerekend != run.gunstig) {
            // Not entered in geteld, so a later code of the same run can still count if its own
            // replay agrees.
            regel.status = Status::KloptNiet;
        } else {
            regel.status = Status::Geteld;
            geteld.insert(sleutel);
        }
    }
}

std::vector<Klasresultaat::Totaal> Klasresultaat::Totalen() const
{
    // The map's order gives the smallest size first, which GrootsteAantal relies on.
    std::map<std::int32_t, Totaal> perAantal;
    for (const Regel& regel : regels_) {
        if (regel.status != Status::Geteld)
            continue;
        Totaal& totaal = perAantal[regel.run->aantal];
        totaal.aantal = regel.run->aantal;
        ++totaal.codes;
        totaal.groepen += regel.run->groepen;
        totaal.gunstig += regel.run->gunstig;
    }
    std::vector<Totaal> totalen;
    for (auto& [aantal, totaal] : perAantal) {
        // Taken from the sums, so larger runs weigh more: 1 of 10 and 90 of 100 give 91 of 110,
        // about 82.7, not the mean of 10 and 90.
        totaal.procent = Procent(totaal.gunstig, totaal.groepen);
        totaal.kans = BerekenKans(aantal);
        totaal.binnenBand = BinnenBand(totaal.procent, totaal.kans, totaal.groepen);
        totalen.push_back(totaal);
    }
    return totalen;
}

std::optional<std::int32_t> Klasresultaat::GrootsteAantal() const
{
    std::optional<std::int32_t> grootste;
    std::int64_t meesteGroepen = 0;
    for (const Totaal& totaal : Totalen()) {
        // Strictly greater, so on a tie the size met first, the smaller one, stays.
        if (totaal.groepen > meesteGroepen) {
            meesteGroepen = totaal.groepen;
            grootste = totaal.aantal;
        }
    }
    return grootste;
}

std::string Klasresultaat::BewaarTekst() const
{
    std::string tekst(kKop);
    tekst += '\n';
    // Statuses and replay results are not written, so a list that is read back has to be replayed
    // again.
    for (const Regel& regel : regels_)
        tekst.append(regel.tekst).append(1, '\n');
    return tekst;
}

std::optional<Klasresultaat> Klasresultaat::LeesBewaard(std::string_view tekst)
{
    // Takes the next line off the front of tekst, without its line end, and drops a carriage
    // return before the line feed.
    const auto volgendeRegel = [&tekst]() -> std::optional<std::string_view> {
        if (tekst.empty())
            return std::nullopt;
        const std::size_t eind = tekst.find('\n');
        if (eind == std::string_view::npos)
            return std::nullopt; // every line ends in a line feed: this one was cut short
        std::string_view regel = tekst.substr(0, eind);
        tekst.remove_prefix(eind + 1);
        if (regel.ends_with('\r'))
            regel.remove_suffix(1);
        return regel;
    };

    // An empty optional is unequal to the header, so an empty text is refused here too.
    if (volgendeRegel() != kKop)
        return std::nullopt;
    Klasresultaat klas;
    while (!tekst.empty()) {
        const std::optional<std::string_view> regel = volgendeRegel();
        // One bad line refuses the whole text. Spaces, control characters and bytes outside ASCII
        // fail the character test whether char is signed or not.
        if (!regel || regel->empty() || regel->size() > kMaxRegel ||
            klas.regels_.size() == kMaxCodes ||
            !std::all_of(regel->begin(), regel->end(), [](char c) { return c > ' ' && c < 127; }))
            return std::nullopt;
        Regel nieuw;
        nieuw.run = LeesDeelcode(*regel);
        // A readable code is stored in the form DeelcodeTekst gives it; any other piece keeps its
        // text and becomes an unreadable row.
        nieuw.tekst = nieuw.run ? DeelcodeTekst(*nieuw.run) : std::string(*regel);
        klas.regels_.push_back(std::move(nieuw));
    }
    klas.BepaalStatussen();
    return klas;
}

std::string_view StatusTekst(Klasresultaat::Status status)
{
    switch (status) {
    case Klasresultaat::Status::Geteld:
        return "geteld";
    case Klasresultaat::Status::Dubbel:
        return "dubbel";
    case Klasresultaat::Status::Onleesbaar:
        return "onleesbaar";
    case Klasresultaat::Status::KloptNiet:
        return "klopt niet";
    case Klasresultaat::Status::TeGroot:
        return "te groot";
    case Klasresultaat::Status::WordtNagerekend:
        return "wordt nagerekend";
    }
    return {};
}

std::string ToevoegSamenvatting(const Klasresultaat& klas, const Klasresultaat::Toevoeging& nieuw)
{
    using Status = Klasresultaat::Status;
    // The order in which the counts are named. It must hold every Status, because the position
    // found here is used as an index into tellingen.
    constexpr std::array kVolgorde{Status::Geteld,    Status::Dubbel,  Status::Onleesbaar,
                                   Status::KloptNiet, Status::TeGroot, Status::WordtNagerekend};
    std::array<std::int64_t, kVolgorde.size()> tellingen{};
    const auto& regels = klas.Regels();
    // Bounded by the present size, as rows may have been removed since they were added.
    for (std::size_t rij = nieuw.eerste;
         rij < std::min(regels.size(), nieuw.eerste + nieuw.aantal); ++rij) {
        const auto plaats = std::find(kVolgorde.begin(), kVolgorde.end(), regels[rij].status);
        ++tellingen[static_cast<std::size_t>(plaats - kVolgorde.begin())];
    }

    std::string samenvatting;
    for (std::size_t i = 0; i < kVolgorde.size(); ++i) {
        if (tellingen[i] == 0)
            continue;
        // Only the first count gets the noun: "3 codes geteld, 1 dubbel".
        const bool eerste = samenvatting.empty();
        if (!eerste)
            samenvatting += ", ";
        samenvatting += std::to_string(tellingen[i]);
        if (eerste)
            samenvatting += tellingen[i] == 1 ? " code" : " codes";
        // The verb follows the number: "1 code wordt nagerekend", but "2 codes worden nagerekend".
        if (kVolgorde[i] == Status::WordtNagerekend && tellingen[i] > 1)
            samenvatting += " worden nagerekend";
        else
            samenvatting.append(" ").append(StatusTekst(kVolgorde[i]));
    }
    if (samenvatting.empty())
        samenvatting = "Geen codes gevonden";
    if (nieuw.vol) {
        samenvatting += ". De lijst is vol: hoogstens " + std::to_string(Klasresultaat::kMaxCodes) +
                        " codes, de rest is niet toegevoegd";
    }
    return samenvatting;
}

Teksttabel KlasTabel(const Klasresultaat& klas, std::string_view decimaalteken)
{
    Teksttabel tabel{{"code", "n", "groepen", "gunstig", "percentage", "status"}};
    for (const Klasresultaat::Regel& regel : klas.Regels()) {
        // An unreadable piece leaves the four middle cells empty, so that the row keeps as many
        // columns as the header.
        std::vector<std::string> rij{regel.tekst, {}, {}, {}, {}, std::string(StatusTekst(regel.status))};
        if (regel.run) {
            rij[1] = std::to_string(regel.run->aantal);
            rij[2] = std::to_string(regel.run->groepen);
            rij[3] = std::to_string(regel.run->gunstig);
            rij[4] = ProcTekst(Procent(regel.run->gunstig, regel.run->groepen), decimaalteken);
        }
        tabel.push_back(std::move(rij));
    }
    return tabel;
}

Teksttabel TotaalTabel(const Klasresultaat& klas, std::string_view decimaalteken)
{
    Teksttabel tabel{{"n", "codes", "groepen", "gunstig", "percentage", "P(n)", "band"}};
    for (const Klasresultaat::Totaal& totaal : klas.Totalen()) {
        tabel.push_back({std::to_string(totaal.aantal), std::to_string(totaal.codes),
                         std::to_string(totaal.groepen), std::to_string(totaal.gunstig),
                         ProcTekst(totaal.procent, decimaalteken),
                         ProcTekst(100.0 * totaal.kans, decimaalteken),
                         totaal.binnenBand ? "binnen de band" : "buiten de band"});
    }
    return tabel;
}

std::string TabGescheiden(const Teksttabel& tabel)
{
    std::string tekst;
    for (const auto& rij : tabel) {
        for (std::size_t kolom = 0; kolom < rij.size(); ++kolom) {
            if (kolom > 0)
                tekst += '\t';
            tekst += rij[kolom];
        }
        tekst += '\n';
    }
    return tekst;
}

std::string TrechterTekst(const Klasresultaat& klas, std::int32_t aantal,
                          std::string_view decimaalteken)
{
    const std::string begin = "n = " + std::to_string(aantal) + ": ";
    const std::vector<Klasresultaat::Totaal> totalen = klas.Totalen();
    // Not found when no code of this size counts, also when some are still waiting.
    const auto totaal = std::find_if(totalen.begin(), totalen.end(),
                                     [aantal](const auto& t) { return t.aantal == aantal; });
    if (totaal == totalen.end())
        return begin + "nog geen runs geteld";

    std::int64_t buiten = 0;
    for (const Klasresultaat::Regel& regel : klas.Regels()) {
        // Each run is held against the band for its own number of groups, whereas
        // totaal->binnenBand uses the band for the pooled number. A pool inside its band can
        // therefore still have runs outside theirs.
        if (regel.status == Klasresultaat::Status::Geteld && regel.run->aantal == aantal &&
            !BinnenBand(Procent(regel.run->gunstig, regel.run->groepen), totaal->kans,
                        regel.run->groepen))
            ++buiten;
    }
    std::string tekst = begin + Aantal(totaal->codes, "run", "runs");
    tekst += ", samen " + std::to_string(totaal->gunstig) + " van " +
             Aantal(totaal->groepen, "groep", "groepen") + " gunstig, ";
    tekst += ProcTekst(totaal->procent, decimaalteken);
    tekst += "; P(" + std::to_string(aantal) + ") = " + ProcTekst(100.0 * totaal->kans, decimaalteken);
    tekst += totaal->binnenBand ? "; binnen de band; " : "; buiten de band; ";
    tekst += buiten == 0 ? std::string("geen runs") : Aantal(buiten, "run", "runs");
    tekst += " buiten de trechter";
    return tekst;
}
