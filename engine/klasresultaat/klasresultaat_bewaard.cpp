// SPDX-License-Identifier: GPL-3.0-or-later
// The class's list as it is kept between sessions: a header line, then one row per line, each
// code with the result of its replay once known and the name of who sent it; read back as far as
// it goes, and merged with what another copy of the program kept meanwhile.
#include "engine/klasresultaat/klasresultaat.h"

#include "engine/deelcode/deelcodes_lezen.h"

#include <charconv>

namespace {

constexpr std::string_view kKop = "Verjaardagsprobleem klascodes ";
// The version this program writes: a row is its code or piece, then after a tab the replay's
// result (empty while unknown) and after another the name, where it has one. It reads version 1
// (codes only) and 2 (codes and results) as well.
constexpr std::string_view kVersie = "3";

bool BekendeVersie(std::string_view versie)
{
    return versie == "1" || versie == "2" || versie == kVersie;
}

// Blanks at either end of a line, as an editor or a spreadsheet leaves them: spaces, tabs, a
// carriage return, a byte-order mark or a non-breaking space.
std::string_view ZonderWit(std::string_view regel)
{
    constexpr std::string_view kBom = "\xef\xbb\xbf";
    constexpr std::string_view kVasteSpatie = "\xc2\xa0";
    for (bool verder = true; verder;) {
        verder = false;
        for (std::string_view wit : {std::string_view(" "), std::string_view("\t"),
                                     std::string_view("\r"), kBom, kVasteSpatie}) {
            if (regel.starts_with(wit)) {
                regel.remove_prefix(wit.size());
                verder = true;
            }
            if (regel.ends_with(wit)) {
                regel.remove_suffix(wit.size());
                verder = true;
            }
        }
    }
    return regel;
}

std::optional<std::int64_t> LeesAantal(std::string_view tekst)
{
    std::int64_t getal = 0;
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), getal);
    if (fout != std::errc{} || eind != tekst.data() + tekst.size() || getal < 0)
        return std::nullopt;
    return getal;
}

} // namespace

std::string Klasresultaat::BewaarTekst() const
{
    std::string tekst(kKop);
    tekst.append(kVersie).append(1, '\n');
    for (const Regel& regel : Regels()) {
        tekst += regel.tekst;
        if (regel.nagespeeld || !regel.naam.empty())
            tekst.append(1, '\t');
        if (regel.nagespeeld)
            tekst.append(std::to_string(*regel.nagespeeld));
        if (!regel.naam.empty())
            tekst.append(1, '\t').append(regel.naam);
        tekst += '\n';
    }
    return tekst;
}

std::set<std::string> Klasresultaat::Teksten() const
{
    std::set<std::string> teksten;
    for (const Regel& regel : regels_)
        teksten.insert(regel.tekst);
    return teksten;
}

std::map<std::string, std::string> Klasresultaat::Namen() const
{
    std::map<std::string, std::string> namen;
    for (const Regel& regel : regels_)
        namen.try_emplace(regel.tekst, regel.naam);
    return namen;
}

std::optional<Klasresultaat::Bewaard> Klasresultaat::LeesBewaard(std::string_view tekst)
{
    Bewaard bewaard;
    Klasresultaat& klas = bewaard.klas;
    bool kop = false;
    bool iets = false; // a line held a code, or a piece that once looked like one
    bool eerste = true;
    while (!tekst.empty()) {
        const std::size_t eind = tekst.find('\n');
        const std::string_view ruw = tekst.substr(0, eind);
        tekst.remove_prefix(eind == std::string_view::npos ? tekst.size() : eind + 1);
        const std::string_view regel = ZonderWit(ruw);
        if (regel.empty())
            continue;
        if (eerste) {
            eerste = false;
            if (regel.starts_with(kKop) && BekendeVersie(regel.substr(kKop.size()))) {
                kop = true;
                continue;
            }
        }
        if (klas.regels_.size() == kMaxCodes) {
            ++bewaard.overgeslagen;
            continue;
        }

        // As this program writes a row: the code or piece, the replay's result after a tab, and
        // the name after another.
        const std::size_t tab = regel.find('\t');
        const std::string_view stuk = regel.substr(0, tab);
        const std::string_view rest =
            tab == std::string_view::npos ? std::string_view() : regel.substr(tab + 1);
        const std::size_t tweedeTab = rest.find('\t');
        const std::string_view uitkomst = ZonderWit(rest.substr(0, tweedeTab));
        const bool metNaam = tweedeTab != std::string_view::npos;
        const std::string naam =
            metNaam ? SchoneNaam(ZonderWit(rest.substr(tweedeTab + 1))) : std::string();
        const std::optional<Deelcode> code = LeesDeelcode(stuk);
        if (code) {
            std::optional<std::int64_t> nagespeeld;
            if (tab != std::string_view::npos && !(metNaam && uitkomst.empty())) {
                nagespeeld = LeesAantal(uitkomst);
                if (!nagespeeld || *nagespeeld > code->groepen) {
                    nagespeeld.reset();
                    bewaard.hersteld = true;
                }
            }
            if (nagespeeld)
                klas.nagespeeld_[SleutelVan(*code)] = *nagespeeld;
            klas.VoegRegelToe({DeelcodeTekst(*code), code, std::nullopt, Status::Onleesbaar, naam});
            iets = true;
            continue;
        }

        // Anything else: whatever codes the line holds (a name or a note beside one), or the
        // piece that looked like a code (a row that was refused, or a line cut short).
        // A refused piece with its name is read from its own field alone.
        const bool stukMetNaam = metNaam && uitkomst.empty();
        const Vondsten vondsten =
            LeesDeelcodes(stukMetNaam ? stuk : regel, kMaxCodes - klas.regels_.size());
        if (vondsten.lijst.empty()) {
            ++bewaard.overgeslagen;
            continue;
        }
        const bool alleenDitStuk = vondsten.lijst.size() == 1 && !vondsten.lijst.front().run &&
                                   vondsten.lijst.front().tekst == stuk &&
                                   (tab == std::string_view::npos || stukMetNaam);
        if (!alleenDitStuk)
            bewaard.hersteld = true;
        for (const Vondst& vondst : vondsten.lijst)
            klas.VoegRegelToe({vondst.tekst, vondst.run, std::nullopt, Status::Onleesbaar,
                               naam.empty() ? SchoneNaam(vondst.naam) : naam});
        iets = true;
    }
    if (!kop) {
        if (iets)
            bewaard.hersteld = true;
        else if (!eerste)
            return std::nullopt; // text, but no list of this program
    }
    if (bewaard.overgeslagen > 0)
        bewaard.hersteld = true;
    return bewaard;
}

std::size_t Klasresultaat::VoegSamen(const std::set<std::string>& basis,
                                     const Klasresultaat& opgeslagen,
                                     const std::map<std::string, std::string>* basisNamen)
{
    const std::set<std::string> daar = opgeslagen.Teksten();
    const std::map<std::string, std::string> namenDaar = opgeslagen.Namen();
    for (Regel& regel : regels_) {
        const auto naamDaar = namenDaar.find(regel.tekst);
        if (naamDaar == namenDaar.end() || naamDaar->second == regel.naam)
            continue;
        if (basisNamen) {
            const auto oud = basisNamen->find(regel.tekst);
            if (oud != basisNamen->end() && oud->second == regel.naam)
                regel.naam = naamDaar->second;
        } else if (regel.naam.empty()) {
            regel.naam = naamDaar->second;
        }
    }
    for (const auto& [sleutel, gunstig] : opgeslagen.nagespeeld_)
        nagespeeld_.try_emplace(sleutel, gunstig);

    std::vector<std::size_t> weg;
    for (std::size_t rij = 0; rij < regels_.size(); ++rij) {
        if (basis.contains(regels_[rij].tekst) && !daar.contains(regels_[rij].tekst))
            weg.push_back(rij);
    }
    Verwijder(std::move(weg));

    std::set<std::string> hier = Teksten();
    std::size_t toegevoegd = 0;
    for (const Regel& regel : opgeslagen.regels_) {
        if (regels_.size() == kMaxCodes)
            break;
        if (!basis.contains(regel.tekst) && hier.insert(regel.tekst).second) {
            VoegRegelToe({regel.tekst, regel.run, std::nullopt, Status::Onleesbaar, regel.naam});
            ++toegevoegd;
        }
    }
    NeemUitkomstenOver();
    for (const Regel& regel : regels_) {
        if (regel.run && regel.nagespeeld)
            rij_.Verwijder(*regel.run);
    }
    return toegevoegd;
}
