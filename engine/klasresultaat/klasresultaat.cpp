// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/klasresultaat.h"

#include "engine/deelcode/deelcodes_lezen.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"

#include <algorithm>
#include <unordered_map>

namespace {

double Procent(std::int64_t gunstig, std::int64_t groepen)
{
    return static_cast<double>(gunstig) * 100.0 / static_cast<double>(groepen);
}

bool BinnenBand(double procent, double kans, std::int64_t groepen)
{
    const Band band = Band95(kans, static_cast<double>(groepen));
    return procent >= band.onder && procent <= band.boven;
}

} // namespace

Klasresultaat::Sleutel Klasresultaat::SleutelVan(const Deelcode& run)
{
    return {run.aantal, run.groepen, run.startZaad};
}

void Klasresultaat::VoegRegelToe(Regel regel)
{
    if (regel.run) {
        if (const auto gevonden = nagespeeld_.find(SleutelVan(*regel.run));
            gevonden != nagespeeld_.end())
            regel.nagespeeld = gevonden->second;
        else if (regel.run->groepen <= kMaxNagespeeld)
            rij_.Voeg(*regel.run);
    }
    regels_.push_back(std::move(regel));
    statussenOud_ = true;
}

// Every row takes the result of its run's replay, where there is one.
void Klasresultaat::NeemUitkomstenOver()
{
    for (Regel& regel : regels_) {
        if (regel.run && !regel.nagespeeld) {
            if (const auto gevonden = nagespeeld_.find(SleutelVan(*regel.run));
                gevonden != nagespeeld_.end())
                regel.nagespeeld = gevonden->second;
        }
    }
    statussenOud_ = true;
}

Klasresultaat::Toevoeging Klasresultaat::VoegToe(std::string_view tekst)
{
    Toevoeging nieuw;
    nieuw.eerste = regels_.size();
    const std::size_t ruimte = kMaxCodes - std::min(kMaxCodes, regels_.size());
    Vondsten vondsten = LeesDeelcodes(tekst, ruimte);
    // A run shared again without a name (the code pasted alone) is still the student's who sent
    // it before: by size and start state, the name of its latest row that has one.
    std::unordered_map<std::uint64_t, std::string> namen;
    const auto runSleutel = [](const Deelcode& run) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(run.aantal)) << 32 |
               run.startZaad;
    };
    for (const Regel& regel : regels_) {
        if (regel.run && !regel.naam.empty())
            namen[runSleutel(*regel.run)] = regel.naam;
    }
    std::size_t codes = 0;
    for (Vondst& vondst : vondsten.lijst) {
        codes += vondst.run ? 1 : 0;
        std::string naam = SchoneNaam(vondst.naam);
        if (vondst.run) {
            if (naam.empty()) {
                if (const auto gevonden = namen.find(runSleutel(*vondst.run));
                    gevonden != namen.end())
                    naam = gevonden->second;
            } else {
                namen[runSleutel(*vondst.run)] = naam;
            }
        }
        VoegRegelToe({std::move(vondst.tekst), vondst.run, std::nullopt, Status::Onleesbaar,
                      std::move(naam)});
    }
    nieuw.aantal = regels_.size() - nieuw.eerste;
    nieuw.onleesbaar = vondsten.onleesbaar;
    nieuw.onleesbaarZonderRegel = vondsten.onleesbaar - (nieuw.aantal - codes);
    // The reader gives codes the room first: the list is full when codes took all of it.
    nieuw.vol = vondsten.afgekapt && codes == ruimte;
    return nieuw;
}

void Klasresultaat::Verwijder(std::vector<std::size_t> rijen)
{
    std::sort(rijen.begin(), rijen.end());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    std::vector<Regel> over;
    over.reserve(regels_.size());
    std::size_t volgende = 0;
    for (std::size_t rij = 0; rij < regels_.size(); ++rij) {
        while (volgende < rijen.size() && rijen[volgende] < rij)
            ++volgende;
        if (volgende == rijen.size() || rijen[volgende] != rij)
            over.push_back(std::move(regels_[rij]));
    }
    regels_ = std::move(over);
    statussenOud_ = true;
    // Runs whose codes are all gone need no replay any more.
    std::set<Sleutel> nodig;
    for (const Regel& regel : regels_) {
        if (regel.run)
            nodig.insert(SleutelVan(*regel.run));
    }
    rij_.Behoud([&nodig](const Deelcode& run) { return nodig.contains(SleutelVan(run)); });
}

void Klasresultaat::ZetNaam(std::size_t rij, std::string_view naam)
{
    if (rij < regels_.size())
        regels_[rij].naam = SchoneNaam(naam);
}

std::string Klasresultaat::SchoneNaam(std::string_view naam, std::size_t max)
{
    std::string schoon;
    schoon.reserve(std::min(naam.size(), max));
    for (char teken : naam) {
        const auto byte = static_cast<unsigned char>(teken);
        schoon += byte < 0x20 || byte == 0x7f ? ' ' : teken;
    }
    const std::size_t begin = schoon.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    schoon = schoon.substr(begin, schoon.find_last_not_of(' ') + 1 - begin);
    if (schoon.size() > max) {
        // Cut before a character, never inside one.
        std::size_t eind = max;
        while (eind > 0 && (static_cast<unsigned char>(schoon[eind]) & 0xc0) == 0x80)
            --eind;
        schoon.resize(eind);
        schoon.erase(schoon.find_last_not_of(' ') + 1);
    }
    return schoon;
}

void Klasresultaat::Wis()
{
    regels_.clear();
    nagespeeld_.clear();
    rij_.Wis();
    statussenOud_ = true;
}

const std::vector<Klasresultaat::Regel>& Klasresultaat::Regels() const
{
    BepaalStatussen();
    return regels_;
}

bool Klasresultaat::AllesNagespeeld() const
{
    BepaalStatussen();
    return wachtend_ == 0;
}

bool Klasresultaat::Wacht(std::size_t eerste, std::size_t aantal) const
{
    const std::vector<Regel>& regels = Regels();
    for (std::size_t rij = eerste; rij < std::min(regels.size(), eerste + aantal); ++rij) {
        if (regels[rij].status == Status::WordtNagerekend)
            return true;
    }
    return false;
}

std::vector<Deelcode> Klasresultaat::TeNaspelen() const
{
    BepaalStatussen();
    std::vector<Deelcode> runs;
    std::set<Sleutel> gezien;
    for (const Regel& regel : regels_) {
        if (regel.run && regel.run->groepen <= kMaxNagespeeld && !regel.nagespeeld &&
            gezien.insert(SleutelVan(*regel.run)).second)
            runs.push_back(*regel.run);
    }
    // The least work first, pasted order among equals; sorted by index as well rather than with a
    // stable sort, whose buffer the sanitizer build's standard library mismatches.
    std::vector<std::pair<std::int64_t, std::size_t>> volgorde;
    volgorde.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        volgorde.emplace_back(Naspeelrij::Werk(runs[i]), i);
    std::sort(volgorde.begin(), volgorde.end());
    std::vector<Deelcode> gesorteerd;
    gesorteerd.reserve(runs.size());
    for (const auto& [werk, i] : volgorde)
        gesorteerd.push_back(runs[i]);
    runs = std::move(gesorteerd);
    return runs;
}

void Klasresultaat::ZetNagespeeld(const Deelcode& run, std::int64_t gunstig)
{
    // Rows take it when the statuses are next worked out, so that many results coming in one
    // after another cost one pass over the list.
    nagespeeld_[SleutelVan(run)] = gunstig;
    rij_.Verwijder(run); // replayed elsewhere meanwhile
    uitkomstenNieuw_ = true;
    statussenOud_ = true;
}

bool Klasresultaat::Naspeel(std::int64_t maxPersonen)
{
    for (const Naspeelrij::Uitkomst& klaar : rij_.Verder(maxPersonen)) {
        nagespeeld_[SleutelVan(klaar.run)] = klaar.gunstig;
        uitkomstenNieuw_ = true;
        statussenOud_ = true;
    }
    return rij_.Leeg();
}

// A run is one student's run since a reset: its size and start state, whatever number of groups
// it was shared after. Of its codes whose replay checks out, the one after the most groups counts;
// the others are replaced by it, or doubles where they hold as many groups. Until each code of a
// run is replayed, which one counts is not known yet, and the run's codes wait.
void Klasresultaat::BepaalStatussen() const
{
    if (!statussenOud_)
        return;
    statussenOud_ = false;
    if (uitkomstenNieuw_) {
        uitkomstenNieuw_ = false;
        for (Regel& regel : regels_) {
            if (regel.run && !regel.nagespeeld) {
                if (const auto gevonden = nagespeeld_.find(SleutelVan(*regel.run));
                    gevonden != nagespeeld_.end())
                    regel.nagespeeld = gevonden->second;
            }
        }
    }

    struct Run {
        bool wacht = false;
        std::optional<std::size_t> telt; // the row that counts
    };
    // By size and start state, which fit one 64-bit key.
    std::unordered_map<std::uint64_t, Run> runs;
    runs.reserve(regels_.size());
    const auto runVan = [&runs](const Deelcode& code) -> Run& {
        return runs[static_cast<std::uint64_t>(static_cast<std::uint32_t>(code.aantal)) << 32 |
                    code.startZaad];
    };
    wachtend_ = 0;
    for (std::size_t rij = 0; rij < regels_.size(); ++rij) {
        const Regel& regel = regels_[rij];
        if (!regel.run || regel.run->groepen > kMaxNagespeeld)
            continue;
        Run& run = runVan(*regel.run);
        if (!regel.nagespeeld) {
            run.wacht = true;
            ++wachtend_;
        } else if (*regel.nagespeeld == regel.run->gunstig &&
                   (!run.telt || regels_[*run.telt].run->groepen < regel.run->groepen)) {
            run.telt = rij;
        }
    }
    for (std::size_t rij = 0; rij < regels_.size(); ++rij) {
        Regel& regel = regels_[rij];
        if (!regel.run) {
            regel.status = Status::Onleesbaar;
            continue;
        }
        const Deelcode& code = *regel.run;
        if (code.groepen > kMaxNagespeeld) {
            regel.status = Status::TeGroot;
            continue;
        }
        const Run& run = runVan(code);
        if (regel.nagespeeld && *regel.nagespeeld != code.gunstig)
            regel.status = Status::KloptNiet;
        else if (run.wacht)
            regel.status = Status::WordtNagerekend;
        else if (*run.telt == rij)
            regel.status = Status::Geteld;
        else if (regels_[*run.telt].run->groepen == code.groepen)
            regel.status = Status::Dubbel;
        else
            regel.status = Status::Vervangen;
    }
}

std::vector<Klasresultaat::Totaal> Klasresultaat::Totalen() const
{
    std::map<std::int32_t, Totaal> perAantal;
    for (const Regel& regel : Regels()) {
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
        if (totaal.groepen > meesteGroepen) {
            meesteGroepen = totaal.groepen;
            grootste = totaal.aantal;
        }
    }
    return grootste;
}

std::vector<std::pair<std::int64_t, std::int64_t>>
Klasresultaat::GeteldeRuns(std::int32_t aantal) const
{
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    for (const Regel& regel : Regels()) {
        if (regel.status == Status::Geteld && regel.run->aantal == aantal)
            runs.emplace_back(regel.run->groepen, regel.run->gunstig);
    }
    return runs;
}
