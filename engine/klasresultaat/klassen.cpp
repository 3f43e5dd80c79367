// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/klassen.h"

#include "engine/klasresultaat/klasresultaat.h"
#include "engine/klasresultaat/klasteksten.h"

#include <algorithm>
#include <charconv>

namespace {

// The kept text is this header line, then the chosen class's number after a tab, then per class
// its number, a tab and its name. LeesBewaard refuses a text that starts otherwise, so changing
// these words makes kept texts unreadable.
constexpr std::string_view kKop = "Verjaardagsprobleem klassen 1";
constexpr std::string_view kGekozen = "gekozen";

char Klein(char teken)
{
    return teken >= 'A' && teken <= 'Z' ? static_cast<char>(teken - 'A' + 'a') : teken;
}

// Ignores case for A to Z alone: "3b" matches "3B", but "é" and "É" differ, as their bytes are
// compared unchanged.
bool ZelfdeNaam(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Klein(x) == Klein(y); });
}

// The whole field must be a number from 1 up: "12" gives 12, while "12a", " 12", "0", an empty
// field or a number too large for int gives nothing.
std::optional<int> LeesNummer(std::string_view tekst)
{
    int nummer = 0;
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), nummer);
    if (fout != std::errc{} || eind != tekst.data() + tekst.size() || nummer < 1)
        return std::nullopt;
    return nummer;
}

} // namespace

Klassen Klassen::Begin()
{
    return {{{1, std::string(klasteksten::kEersteKlas)}}, 1};
}

std::optional<std::size_t> Klassen::Plaats(int nummer) const
{
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (lijst[i].nummer == nummer)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> Klassen::Plaats(std::string_view naam) const
{
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (ZelfdeNaam(lijst[i].naam, naam))
            return i;
    }
    return std::nullopt;
}

std::size_t Klassen::GekozenPlaats() const
{
    // Falls back to the first place when no class has the chosen number, so the list must hold a
    // class before the result is used as an index.
    return Plaats(gekozen).value_or(0);
}

int Klassen::Voeg(std::string naam)
{
    // One above the highest number in use, so gaps stay open: with classes 1 and 4 the new one is
    // 5.
    int nummer = 1;
    for (const Klas& klas : lijst)
        nummer = std::max(nummer, klas.nummer + 1);
    lijst.push_back({nummer, std::move(naam)});
    gekozen = nummer;
    return nummer;
}

void Klassen::VoegSamen(const Klassen& opgeslagen)
{
    // For a number both lists have, the other copy's name wins; this copy's own choice in gekozen
    // is left alone.
    for (const Klas& klas : opgeslagen.lijst) {
        if (const auto plaats = Plaats(klas.nummer))
            lijst[*plaats].naam = klas.naam;
        else
            lijst.push_back(klas);
    }
    std::sort(lijst.begin(), lijst.end(),
              [](const Klas& a, const Klas& b) { return a.nummer < b.nummer; });
}

std::string Klassen::BewaarTekst() const
{
    std::string tekst(kKop);
    tekst.append("\n").append(kGekozen).append("\t").append(std::to_string(gekozen)).append("\n");
    for (const Klas& klas : lijst)
        tekst.append(std::to_string(klas.nummer)).append("\t").append(klas.naam).append("\n");
    return tekst;
}

std::optional<Klassen> Klassen::LeesBewaard(std::string_view tekst)
{
    if (!tekst.starts_with(kKop))
        return std::nullopt;
    Klassen klassen;
    // No class can have number 0, so without a readable choice the check at the end picks the
    // lowest number.
    klassen.gekozen = 0;
    while (!tekst.empty()) {
        const std::size_t eind = tekst.find('\n');
        std::string_view regel = tekst.substr(0, eind);
        tekst.remove_prefix(eind == std::string_view::npos ? tekst.size() : eind + 1);
        if (regel.ends_with('\r'))
            regel.remove_suffix(1);
        const std::size_t tab = regel.find('\t');
        // This also passes over the header line, which has no tab.
        if (tab == std::string_view::npos)
            continue;
        const std::string_view veld = regel.substr(0, tab);
        const std::string naam = Klasresultaat::SchoneNaam(regel.substr(tab + 1), kMaxNaam);
        if (veld == kGekozen) {
            klassen.gekozen = LeesNummer(regel.substr(tab + 1)).value_or(0);
            continue;
        }
        const std::optional<int> nummer = LeesNummer(veld);
        // Of two lines with the same number the first stays.
        if (nummer && !naam.empty() && !klassen.Plaats(*nummer))
            klassen.lijst.push_back({*nummer, naam});
    }
    if (klassen.lijst.empty())
        return Begin();
    std::sort(klassen.lijst.begin(), klassen.lijst.end(),
              [](const Klas& a, const Klas& b) { return a.nummer < b.nummer; });
    if (!klassen.Plaats(klassen.gekozen))
        klassen.gekozen = klassen.lijst.front().nummer;
    return klassen;
}
