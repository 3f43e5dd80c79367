// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekteksten.h"

#include "engine/kans/band.h"
#include "engine/kans/probability.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kMaxDecimalen = 6;

// printf's rounding of the binary value, with the user's decimal separator.
std::string Vast(double waarde, int decimalen, std::string_view decimaalteken)
{
    std::array<char, 64> tekst{};
    const int lengte = std::snprintf(tekst.data(), tekst.size(), "%.*f", decimalen, waarde);
    std::string uit(tekst.data(), static_cast<std::size_t>(std::max(lengte, 0)));
    if (const std::size_t punt = uit.find('.'); punt != std::string::npos)
        uit.replace(punt, 1, decimaalteken);
    return uit;
}

// The decimals that show two significant digits of a positive amount below 1.
int DecimalenVoor(double klein)
{
    return 1 - static_cast<int>(std::floor(std::log10(klein)));
}

std::string Voorzetsel(const Jaar& jaar)
{
    return jaar.soort() == Jaar::Soort::Maanden ? " in " : " op ";
}

// The user's text in a message: at most 40 bytes, not cut inside a character.
std::string Citaat(std::string_view tekst)
{
    constexpr std::size_t kMax = 40;
    if (tekst.size() <= kMax)
        return "'" + std::string(tekst) + "'";
    std::size_t lengte = kMax;
    while (lengte > 0 && (static_cast<unsigned char>(tekst[lengte]) & 0xC0u) == 0x80u)
        --lengte;
    return "'" + std::string(tekst.substr(0, lengte)) + "…'";
}

} // namespace

std::string KansTekst(const ExacteKans& kans, std::string_view decimaalteken)
{
    if (kans.onmogelijk)
        return "0 %";
    if (kans.zeker)
        return "100 %";
    // The smallest chance and distance from 1 that six decimals of a percentage show.
    constexpr double kKleinste = 1e-8;
    if (kans.tegenkans < 0.00005) {
        if (kans.tegenkans < kKleinste)
            return "meer dan " + Vast(100.0 - 1e-6, kMaxDecimalen, decimaalteken) + " %";
        const double rest = 100.0 * kans.tegenkans;
        return Vast(100.0 - rest, std::min(DecimalenVoor(rest), kMaxDecimalen), decimaalteken) +
               " %";
    }
    const double procent = 100.0 * kans.kans;
    if (kans.kans < 0.00005) {
        if (kans.kans < kKleinste)
            return "minder dan " + Vast(1e-6, kMaxDecimalen, decimaalteken) + " %";
        return Vast(procent, std::min(DecimalenVoor(procent), kMaxDecimalen), decimaalteken) + " %";
    }
    if (kans.kans >= 0.5)
        return Vast(procent, 2, decimaalteken) + " %";
    // Below 50 % a value rounds at most onto 50 itself, the one text that starts with "50".
    for (int decimalen = 2; decimalen <= kMaxDecimalen; ++decimalen)
        if (std::string tekst = Vast(procent, decimalen, decimaalteken); !tekst.starts_with("50"))
            return tekst + " %";
    return "net onder 50 %";
}

std::string DecimaalTekst(double waarde, int decimalen, std::string_view decimaalteken)
{
    return Vast(waarde, std::clamp(decimalen, 0, kMaxDecimalen), decimaalteken);
}

std::string Getalwoord(std::int32_t aantal)
{
    static constexpr std::array<std::string_view, 4> kWoorden{"twee", "drie", "vier", "vijf"};
    if (aantal >= 2 && aantal <= 5)
        return std::string(kWoorden[static_cast<std::size_t>(aantal - 2)]);
    return std::to_string(aantal);
}

std::string_view Eenheid(const Jaar& jaar)
{
    switch (jaar.soort()) {
    case Jaar::Soort::Maanden:
        return "maand";
    case Jaar::Soort::Weekdagen:
        return "weekdag";
    default:
        return "dag";
    }
}

std::string GedeeldeDagKort(const GedeeldeDag& gedeeld, const Jaar& jaar)
{
    constexpr std::size_t kGenoemd = 5;
    if (gedeeld.personen.size() <= kGenoemd + 1)
        return GedeeldeDagTekst(gedeeld, jaar);
    std::string tekst = "personen ";
    for (std::size_t i = 0; i < kGenoemd; ++i)
        tekst += (i > 0 ? ", " : "") + std::to_string(gedeeld.personen[i]);
    return tekst + " en nog " + std::to_string(gedeeld.personen.size() - kGenoemd) +
           Voorzetsel(jaar) + jaar.DagVoluit(gedeeld.dag);
}

std::string GroepTekst(std::int64_t nummer, const Groep& groep, const Jaar& jaar)
{
    std::string tekst = "Groep " + std::to_string(nummer) + ": ";
    if (!groep.Gunstig())
        return tekst + "geen " + std::string(Eenheid(jaar)) + " met " + Getalwoord(groep.k) +
               " of meer personen";
    // A large group can share dozens of days; the first three tell enough, the rest is counted.
    constexpr std::size_t kGenoemdeDagen = 3;
    for (std::size_t i = 0; i < std::min(groep.gedeeld.size(), kGenoemdeDagen); ++i)
        tekst += (i > 0 ? ", " : "") + GedeeldeDagKort(groep.gedeeld[i], jaar);
    if (groep.gedeeld.size() > kGenoemdeDagen) {
        const std::size_t meer = groep.gedeeld.size() - kGenoemdeDagen;
        const std::string eenheid(Eenheid(jaar));
        tekst += " en nog " + std::to_string(meer) + " " +
                 (meer == 1            ? eenheid
                  : eenheid == "maand" ? "maanden"
                                       : eenheid + "en");
    }
    return tekst;
}

std::string MijnVerjaardagTekst(std::int64_t nummer, const MijnVerjaardagGroep& groep,
                                const Jaar& jaar)
{
    std::string tekst = "Groep " + std::to_string(nummer) + ": ik ben jarig" + Voorzetsel(jaar) +
                        jaar.DagVoluit(groep.mijnDag) + "; ";
    if (groep.treffers.empty())
        return tekst + "niemand anders";
    constexpr std::size_t kGenoemd = 5;
    if (groep.treffers.size() <= kGenoemd + 1)
        return tekst + PersonenTekst(groep.treffers) + " ook";
    const std::vector<std::int32_t> eersten(groep.treffers.begin(),
                                            groep.treffers.begin() + kGenoemd);
    std::string genoemd = PersonenTekst(eersten);
    // "personen 1, 2, 3, 4 en 5" becomes "personen 1, 2, 3, 4, 5 en nog 7".
    genoemd.replace(genoemd.rfind(" en "), 4, ", ");
    return tekst + genoemd + " en nog " + std::to_string(groep.treffers.size() - kGenoemd) + " ook";
}

std::string EersteGedeeldeTekst(std::int64_t nummer, const EersteGedeeldeTrekking& trekking,
                                const Jaar& jaar)
{
    return "Keer " + std::to_string(nummer) + ": na " + std::to_string(trekking.Aantal()) +
           " personen, " + GedeeldeDagKort({trekking.dag, trekking.personen}, jaar);
}

std::string KlasTekst(const Groep& klas, const Jaar& jaar)
{
    std::string tekst = "Klas van " + std::to_string(klas.dagen.size()) + ": ";
    if (!klas.Gunstig())
        return tekst + "niemand deelt een verjaardag";
    constexpr std::size_t kGenoemdeDagen = 3;
    for (std::size_t i = 0; i < std::min(klas.gedeeld.size(), kGenoemdeDagen); ++i)
        tekst += (i > 0 ? ", " : "") + GedeeldeDagKort(klas.gedeeld[i], jaar);
    if (const std::size_t meer =
            klas.gedeeld.size() - std::min(klas.gedeeld.size(), kGenoemdeDagen);
        meer > 0)
        tekst += " en nog " + std::to_string(meer) +
                 (meer == 1 ? " gedeelde verjaardag" : " gedeelde verjaardagen");
    return tekst;
}

std::string GeteldProcentTekst(std::int64_t gunstig, std::int64_t groepen,
                               std::string_view decimaalteken)
{
    const double procent = 100.0 * static_cast<double>(gunstig) / static_cast<double>(groepen);
    const auto opRand = [procent](int decimalen) {
        const std::string getal = Vast(procent, decimalen, ".");
        return getal.starts_with("100") || getal.find_first_not_of("0.") == std::string::npos;
    };
    if (gunstig == 0 || gunstig == groepen || !opRand(1))
        return ProcTekst(procent, decimaalteken);
    // One group in fewer than 10^15 shows within 16 decimals.
    int decimalen = 2;
    while (decimalen < 16 && opRand(decimalen))
        ++decimalen;
    return Vast(procent, decimalen, decimaalteken) + " %";
}

std::string GroepenSamenvatting(std::int64_t gunstig, std::int64_t groepen,
                                std::string_view decimaalteken)
{
    if (groepen == 0)
        return "nog geen groepen getrokken";
    return std::to_string(gunstig) +
           (gunstig == 1 ? " gunstige groep van " : " gunstige groepen van ") +
           std::to_string(groepen) + ", " + GeteldProcentTekst(gunstig, groepen, decimaalteken);
}

std::string OnderzoekVerloopTekst(std::int64_t groepen, std::int64_t gunstig,
                                  const ExacteKans& kans, std::string_view decimaalteken)
{
    if (groepen == 0)
        return "Nog geen groepen getrokken";
    const double procent = 100.0 * static_cast<double>(gunstig) / static_cast<double>(groepen);
    const Band band = Band95(kans.kans, static_cast<double>(groepen));
    return "Na " + std::to_string(groepen) + (groepen == 1 ? " groep: " : " groepen: ") +
           GeteldProcentTekst(gunstig, groepen, decimaalteken) + " gunstig; exacte kans " +
           KansTekst(kans, decimaalteken) + "; " +
           (procent >= band.onder && procent <= band.boven ? "binnen" : "buiten") + " de band";
}

std::string HelftVanafTekst(std::int32_t vanaf, bool anderen)
{
    const char* wie =
        anderen ? (vanaf == 1 ? " andere" : " anderen") : (vanaf == 1 ? " persoon" : " personen");
    return "50 % vanaf " + std::to_string(vanaf) + wie;
}

std::string MediaanTekst(std::int32_t mediaan)
{
    return "50 % na hoogstens " + std::to_string(mediaan) +
           (mediaan == 1 ? " persoon" : " personen");
}

std::string EersteGedeeldeVerloopTekst(std::int64_t keer, double gemiddeld, double verwacht,
                                       std::string_view decimaalteken)
{
    if (keer == 0)
        return "Nog geen keer getrokken; verwacht " + DecimaalTekst(verwacht, 1, decimaalteken) +
               " personen";
    return "Na " + std::to_string(keer) + " keer: gemiddeld " +
           DecimaalTekst(gemiddeld, 1, decimaalteken) + " personen; verwacht " +
           DecimaalTekst(verwacht, 1, decimaalteken);
}

namespace onderzoekteksten {

std::string PersonenFout(std::string_view veld, std::int32_t inGebruik)
{
    return Citaat(veld) + " is geen geldig aantal personen: kies 1 tot en met 1000; het blijft " +
           std::to_string(inGebruik);
}

std::string DagenFout(std::string_view veld, std::int32_t inGebruik)
{
    return Citaat(veld) + " is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft " +
           std::to_string(inGebruik);
}

std::string VerdelingFout(std::string_view bericht, bool eerdereVerdeling)
{
    return std::string(bericht) + (eerdereVerdeling ? "; de vorige verdeling blijft"
                                                    : "; er is nog geen verdeling gelezen");
}

std::string VerjaardagenFout(std::string_view bericht, bool eerdereKlas)
{
    return std::string(bericht) +
           (eerdereKlas ? "; de vorige verjaardagen blijven" : "; er is niets overgenomen");
}

} // namespace onderzoekteksten
