// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekteksten.h"

#include "engine/common/getal_schrijven.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/onderzoek/invoertekst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Turns chances, counts, drawn groups and input errors into the Dutch sentences that the window
// shows. Numbers with decimals made here go through Vast, and the functions above it decide how
// many decimals keep a rounded text from claiming more than the value does. Sentences about groups
// are built in layers: PersonenTekst lists persons, GedeeldeDagTekst adds the day, GedeeldeDagKort
// limits the list, and the texts per question join those pieces. Nothing is kept between calls, so
// the functions can be called in any order.
constexpr int kMaxDecimalen = 6;

// printf's rounding of the binary value, with the user's decimal separator.
std::string Vast(double waarde, int decimalen, std::string_view decimaalteken)
{
    std::array<char, 64> tekst{};
    const int lengte = std::snprintf(tekst.data(), tekst.size(), "%.*f", decimalen, waarde);
    // snprintf returns a negative number on failure; the max turns that into an empty string
    // instead of a huge length.
    std::string uit(tekst.data(), static_cast<std::size_t>(std::max(lengte, 0)));
    // With zero decimals there is no point to replace. The replacement takes out one character but
    // may put in a separator of any length.
    if (const std::size_t punt = uit.find('.'); punt != std::string::npos)
        uit.replace(punt, 1, decimaalteken);
    return uit;
}

// The decimals that show two significant digits of a positive amount below 1.
int DecimalenVoor(double klein)
{
    // For 0.0021 the logarithm is about -2.68, its floor -3, and the result 4 decimals: "0,0021".
    // The amount must be above zero, because log10(0) is minus infinity and has no int value;
    // KansTekst handles the tiniest chances before it calls this.
    return 1 - static_cast<int>(std::floor(std::log10(klein)));
}

// The spaces on both sides belong to the result, so callers join it directly between the persons
// and the day.
std::string Voorzetsel(const Jaar& jaar)
{
    return jaar.soort() == Jaar::Soort::Maanden ? " in " : " op ";
}

using invoer::Citaat;

// Zero takes the plural too: "0 getallen".
std::string Meervoud(std::int64_t aantal, std::string_view enkel, std::string_view meer)
{
    return GetalTekst(aantal) + " " + std::string(aantal == 1 ? enkel : meer);
}

} // namespace

// The order of the tests matters: first the flags for the exact ends, then the values close to 1,
// then those close to 0, and last the ordinary ones, where only the side of 50 % still needs care.
std::string KansTekst(const ExacteKans& kans, std::string_view decimaalteken)
{
    if (kans.onmogelijk)
        return "0 %";
    if (kans.zeker)
        return "100 %";
    // The smallest chance and distance from 1 that six decimals of a percentage show.
    constexpr double kKleinste = 1e-8;
    // 0.00005 is 0.005 %, half a step of the second decimal, so closer to 1 than this two decimals
    // could show 100,00. The test uses tegenkans because a double near 1 has few digits left for
    // its distance from 1.
    if (kans.tegenkans < 0.00005) {
        if (kans.tegenkans < kKleinste)
            return "meer dan " + Vast(100.0 - 1e-6, kMaxDecimalen, decimaalteken) + " %";
        // A tegenkans of 0.0000034 gives a rest of 0.00034, for which DecimalenVoor returns 5, and
        // so the text "99,99966 %".
        const double rest = 100.0 * kans.tegenkans;
        return Vast(100.0 - rest, std::min(DecimalenVoor(rest), kMaxDecimalen), decimaalteken) +
               " %";
    }
    const double procent = 100.0 * kans.kans;
    // The mirror image of the branch above: a chance of 0.000012 is 0.0012 %, which gets 4
    // decimals. The cap of six can leave one significant digit for the smallest values.
    if (kans.kans < 0.00005) {
        if (kans.kans < kKleinste)
            return "minder dan " + Vast(1e-6, kMaxDecimalen, decimaalteken) + " %";
        return Vast(procent, std::min(DecimalenVoor(procent), kMaxDecimalen), decimaalteken) + " %";
    }
    // From a half upwards "50,00 %" is true, so plain rounding to two decimals will do.
    if (kans.kans >= 0.5)
        return Vast(procent, 2, decimaalteken) + " %";
    // Below 50 % a value rounds at most onto 50 itself, the one text that starts with "50".
    for (int decimalen = 2; decimalen <= kMaxDecimalen; ++decimalen)
        if (std::string tekst = Vast(procent, decimalen, decimaalteken); !tekst.starts_with("50"))
            return tekst + " %";
    // Reached when even six decimals round up to 50: a chance of 0.499999999 is 49.9999999 %,
    // which prints as 50.000000.
    return "net onder 50 %";
}

// The clamp also matters below zero, since printf treats a negative precision as if none were
// given and would then print six decimals.
std::string DecimaalTekst(double waarde, int decimalen, std::string_view decimaalteken)
{
    return Vast(waarde, std::clamp(decimalen, 0, kMaxDecimalen), decimaalteken);
}

std::string Getalwoord(std::int32_t aantal)
{
    // The words start at two, hence the index aantal - 2; the range test before the lookup keeps
    // it within the four entries.
    static constexpr std::array<std::string_view, 4> kWoorden{"twee", "drie", "vier", "vijf"};
    if (aantal >= 2 && aantal <= 5)
        return std::string(kWoorden[static_cast<std::size_t>(aantal - 2)]);
    return std::to_string(aantal);
}

// The default covers the calendars, the chosen number of days and the own distribution alike.
// Callers form the plural themselves by adding "en".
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

// The views point at string literals, so they stay valid after the call. Without a default, a
// compiler that checks enum switches can report a new Soort that has no text here.
std::string_view SoortTekst(Jaar::Soort soort)
{
    switch (soort) {
    case Jaar::Soort::Dagen365:
        return "365 dagen";
    case Jaar::Soort::Dagen366:
        return "366 dagen";
    case Jaar::Soort::Schrikkel:
        return "365¼ dagen (29 februari eens in de vier jaar)";
    case Jaar::Soort::Maanden:
        return "maanden";
    case Jaar::Soort::Weekdagen:
        return "weekdagen";
    case Jaar::Soort::ZelfGekozen:
        return "zelf gekozen aantal dagen";
    case Jaar::Soort::EigenVerdeling:
        return "eigen verdeling";
    }
    return {};
}

// The separator goes in front of each number except the first, and the last one gets " en "
// instead of a comma. An empty list would leave just "personen ", so callers with possibly no
// persons must test for that first.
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

// Names each person without a limit; GedeeldeDagKort is the form for days that many persons share.
std::string GedeeldeDagTekst(const GedeeldeDag& gedeeld, const Jaar& jaar)
{
    return PersonenTekst(gedeeld.personen) + Voorzetsel(jaar) + jaar.DagVoluit(gedeeld.dag);
}

std::string GedeeldeDagKort(const GedeeldeDag& gedeeld, const Jaar& jaar)
{
    constexpr std::size_t kGenoemd = 5;
    // Six persons are still written out, because "en nog 1" would save nothing. From seven on,
    // five are named and the remainder is at least 2: seven persons end in "en nog 2".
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
    // Without a shared day the sentence uses groep.k, the number of persons that the question asks
    // for on one day, so it fits questions about three or more as well.
    if (!groep.Gunstig())
        return tekst + "geen " + std::string(Eenheid(jaar)) + " met " + Getalwoord(groep.k) +
               " of meer personen";
    // A large group can share dozens of days; the first three tell enough, the rest is counted.
    constexpr std::size_t kGenoemdeDagen = 3;
    for (std::size_t i = 0; i < std::min(groep.gedeeld.size(), kGenoemdeDagen); ++i)
        tekst += (i > 0 ? ", " : "") + GedeeldeDagKort(groep.gedeeld[i], jaar);
    if (groep.gedeeld.size() > kGenoemdeDagen) {
        // Unlike the persons in GedeeldeDagKort, a single day can be left over here: four shared
        // days give three named and "en nog 1 dag", hence the separate singular.
        const std::size_t meer = groep.gedeeld.size() - kGenoemdeDagen;
        const std::string eenheid(Eenheid(jaar));
        tekst += " en nog " + GetalTekst(static_cast<std::int64_t>(meer)) + " " +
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
    // PersonenTekst has no wording for an empty list, so this case must leave first.
    if (groep.treffers.empty())
        return tekst + "niemand anders";
    constexpr std::size_t kGenoemd = 5;
    // The same limit as in GedeeldeDagKort: six are named in full, seven become five and "en nog
    // 2".
    if (groep.treffers.size() <= kGenoemd + 1)
        return tekst + PersonenTekst(groep.treffers) + " ook";
    // Copying the first five lets PersonenTekst do the numbering and the commas. Because there are
    // exactly five, its result is sure to contain the " en " that the replacement below looks for;
    // rfind would otherwise return npos and replace would throw.
    const std::vector<std::int32_t> eersten(groep.treffers.begin(),
                                            groep.treffers.begin() + kGenoemd);
    std::string genoemd = PersonenTekst(eersten);
    // "personen 1, 2, 3, 4 en 5" becomes "personen 1, 2, 3, 4, 5 en nog 7".
    genoemd.replace(genoemd.rfind(" en "), 4, ", ");
    return tekst + genoemd + " en nog " + std::to_string(groep.treffers.size() - kGenoemd) + " ook";
}

// The draw's day and persons are put together as a GedeeldeDag, so a long list of persons is
// shortened just as in GroepTekst.
std::string EersteGedeeldeTekst(std::int64_t nummer, const EersteGedeeldeTrekking& trekking,
                                const Jaar& jaar)
{
    return "Keer " + std::to_string(nummer) + ": na " + GetalTekst(trekking.Aantal()) +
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
    // Subtracting the smaller of the two keeps the unsigned difference from wrapping: two shared
    // days leave 2 - 2 = 0 and no addition, five leave 5 - 3 = 2.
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
    // groepen must not be 0, or 0/0 would give NaN; GroepenSamenvatting and OnderzoekVerloopTekst
    // return before calling when nothing was drawn.
    const double procent = 100.0 * static_cast<double>(gunstig) / static_cast<double>(groepen);
    // Judges the rounded text rather than the number, so the test matches what the reader would
    // see: 0.04 gives "0.0" and 99.96 gives "100.0", both on the edge. The fixed point keeps the
    // test independent of the user's separator.
    const auto opRand = [procent](int decimalen) {
        const std::string getal = Vast(procent, decimalen, ".");
        return getal.starts_with("100") || getal.find_first_not_of("0.") == std::string::npos;
    };
    // An exact 0 or 100 % may show as such; only a value strictly in between that rounds onto an
    // end needs more decimals.
    if (gunstig == 0 || gunstig == groepen || !opRand(1))
        return ProcTekst(procent, decimaalteken);
    // One group in fewer than 10^15 shows within 16 decimals.
    int decimalen = 2;
    // For 1 of 100,000 the percentage is 0.001: two decimals still show "0.00", three show "0.001"
    // and the loop stops. The limit of 16 ends it in any case.
    while (decimalen < 16 && opRand(decimalen))
        ++decimalen;
    return Vast(procent, decimalen, decimaalteken) + " %";
}

std::string GroepenSamenvatting(std::int64_t gunstig, std::int64_t groepen,
                                std::string_view decimaalteken)
{
    if (groepen == 0)
        return "nog geen groepen getrokken";
    return GetalTekst(gunstig) +
           (gunstig == 1 ? " gunstige groep van " : " gunstige groepen van ") +
           GetalTekst(groepen) + ", " + GeteldProcentTekst(gunstig, groepen, decimaalteken);
}

// Takes groepen before gunstig, the reverse of GroepenSamenvatting and GeteldProcentTekst. Both
// are std::int64_t, so a swap compiles without complaint.
std::string OnderzoekVerloopTekst(std::int64_t groepen, std::int64_t gunstig,
                                  const ExacteKans& kans, std::string_view decimaalteken)
{
    if (groepen == 0)
        return "Nog geen groepen getrokken";
    // Kept unrounded for the comparison with the band, so the verdict can differ from what the
    // printed decimals suggest near a limit. The band lies around the exact chance for this number
    // of groups, and a value on a limit counts as inside.
    const double procent = 100.0 * static_cast<double>(gunstig) / static_cast<double>(groepen);
    const Band band = Band95(kans.kans, static_cast<double>(groepen));
    return "Na " + GetalTekst(groepen) + (groepen == 1 ? " groep: " : " groepen: ") +
           GeteldProcentTekst(gunstig, groepen, decimaalteken) + " gunstig; exacte kans " +
           KansTekst(kans, decimaalteken) + "; " +
           (procent >= band.onder && procent <= band.boven ? "binnen" : "buiten") + " de band";
}

// With anderen the count leaves out the person whose birthday it is. Each ending brings its own
// leading space.
std::string HelftVanafTekst(std::int32_t vanaf, bool anderen)
{
    const char* wie =
        anderen ? (vanaf == 1 ? " andere" : " anderen") : (vanaf == 1 ? " persoon" : " personen");
    return "50 % vanaf " + GetalTekst(vanaf) + wie;
}

std::string MediaanTekst(std::int32_t mediaan)
{
    return "50 % na hoogstens " + GetalTekst(mediaan) + (mediaan == 1 ? " persoon" : " personen");
}

std::string EersteGedeeldeVerloopTekst(std::int64_t keer, double gemiddeld, double verwacht,
                                       std::string_view decimaalteken)
{
    // Before the first draw there is no average, so gemiddeld is not used here.
    if (keer == 0)
        return "Nog geen keer getrokken; verwacht " + DecimaalTekst(verwacht, 1, decimaalteken) +
               " personen";
    return "Na " + GetalTekst(keer) + " keer: gemiddeld " +
           DecimaalTekst(gemiddeld, 1, decimaalteken) + " personen; verwacht " +
           DecimaalTekst(verwacht, 1, decimaalteken);
}

namespace onderzoekteksten {

// Only the chosen number of days and the own distribution use dagen; for the other kinds its value
// has no effect.
std::string JaarOmschrijving(Jaar::Soort soort, std::int32_t dagen)
{
    switch (soort) {
    case Jaar::Soort::Maanden:
        return "12 maanden";
    case Jaar::Soort::Weekdagen:
        return "7 weekdagen";
    case Jaar::Soort::ZelfGekozen:
        return GetalTekst(dagen) + " dagen";
    case Jaar::Soort::EigenVerdeling:
        return "eigen verdeling (" + GetalTekst(dagen) + " dagen)";
    case Jaar::Soort::Dagen365:
    case Jaar::Soort::Dagen366:
    case Jaar::Soort::Schrikkel:
        // The calendars leave the switch for the shared return, where SoortTekst already has their
        // wording.
        break;
    }
    return std::string(SoortTekst(soort));
}

std::string GenummerdeDag(std::int32_t dag)
{
    return "dag " + std::to_string(dag);
}

std::string OpRegel(std::int32_t regel, std::string_view bericht)
{
    return "Regel " + std::to_string(regel) + ": " + std::string(bericht);
}

// The noun follows only the first count; "er" stands for it at the second, which therefore needs
// no singular or plural.
std::string AndereVorm(std::int32_t regel, std::size_t aantal, std::int32_t eersteRegel,
                       std::size_t eersteAantal)
{
    return "Regel " + std::to_string(regel) + " heeft " +
           Meervoud(static_cast<std::int64_t>(aantal), "getal", "getallen") + " en regel " +
           std::to_string(eersteRegel) + " heeft er " + std::to_string(eersteAantal) +
           "; geef elke dag een regel in dezelfde vorm";
}

// With regels the count is of lines that hold numbers, otherwise of the numbers themselves.
std::string VerkeerdAantal(std::int64_t gevonden, bool regels)
{
    return (regels ? Meervoud(gevonden, "regel", "regels") + " met getallen"
                   : Meervoud(gevonden, "getal", "getallen")) +
           " gevonden; nodig zijn er 365 of 366, één per dag";
}

std::string GeboortenFout(std::int32_t regel, std::string_view getal, Geboortefout fout)
{
    // Each reason starts with a space because it follows directly on the quoted number.
    std::string_view waarom;
    switch (fout) {
    case Geboortefout::Negatief:
        waarom = " is negatief; een aantal geboorten is 0 of meer";
        break;
    case Geboortefout::GeenHeelGetal:
        waarom = " is geen heel getal; een aantal geboorten is een heel getal";
        break;
    case Geboortefout::TeGroot:
        waarom = " is te groot voor een aantal geboorten";
        break;
    }
    return OpRegel(regel, Citaat(getal) + std::string(waarom));
}

std::string VerdelingGelezen(std::size_t dagen, bool perRegel, std::int64_t som,
                             std::int64_t kleinste, std::int64_t grootste,
                             const std::vector<std::int32_t>& overgeslagen)
{
    std::string tekst =
        GetalTekst(static_cast<std::int64_t>(dagen)) + " dagen gelezen, " +
        (perRegel ? "van elke regel het laatste getal" : "alle getallen op volgorde") + "; samen " +
        GetalTekst(som) + " geboorten, per dag " + GetalTekst(kleinste) + " tot " +
        GetalTekst(grootste);
    if (!overgeslagen.empty()) {
        // Counts on at most two skipped lines: front and back are then the whole list.
        tekst += overgeslagen.size() == 1 ? "; regel " : "; regels ";
        tekst += std::to_string(overgeslagen.front());
        if (overgeslagen.size() == 2)
            tekst += " en " + std::to_string(overgeslagen.back());
        tekst += " niet meegeteld";
    }
    return tekst;
}

std::string GeenDatum(std::string_view stuk)
{
    return Citaat(stuk) + " is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of 5-6";
}

std::string GeenMaand(std::string_view stuk, std::string_view maand)
{
    return Citaat(stuk) + " is geen datum: " + Citaat(maand) + " is geen maand";
}

std::string GeenMaandNummer(std::string_view stuk)
{
    return Citaat(stuk) + " bestaat niet: er zijn maar 12 maanden";
}

std::string GeenDagNul(std::string_view stuk)
{
    return Citaat(stuk) + " bestaat niet: een maand begint bij dag 1";
}

// February gets "hoogstens" because its length depends on the year: '30-2' with lengte 29 says it
// has at most 29 days. Other months have one fixed length.
std::string MaandTeKort(std::string_view stuk, std::string_view maandnaam, bool februari,
                        std::int32_t lengte)
{
    return Citaat(stuk) + " bestaat niet: " + std::string(maandnaam) +
           (februari ? " heeft hoogstens " : " heeft maar ") + std::to_string(lengte) + " dagen";
}

std::string GeenSchrikkeljaar(std::string_view stuk, std::string_view jaartal)
{
    return Citaat(stuk) + " bestaat niet: " + std::string(jaartal) + " is geen schrikkeljaar";
}

// The limits are only worded here, nothing is checked; whoever changes the accepted range must
// change this text with it. The same holds for DagenFout.
std::string PersonenFout(std::string_view veld, std::int32_t inGebruik)
{
    return Citaat(veld) + " is geen geldig aantal personen: kies 1 tot en met " + GetalTekst(1000) +
           "; het blijft " + GetalTekst(inGebruik);
}

std::string DagenFout(std::string_view veld, std::int32_t inGebruik)
{
    return Citaat(veld) + " is geen geldig aantal dagen: kies 2 tot en met " + GetalTekst(10'000) +
           "; het blijft " + GetalTekst(inGebruik);
}

// The flag tells whether an earlier distribution stays in use, so the user knows what the next run
// works with.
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
