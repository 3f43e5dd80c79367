// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/verloop/verloopuitleg.h"

#include "engine/common/getal_schrijven.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"

namespace {

// Where the band stands without a run: after a hundred groups.
constexpr std::int64_t kVoorbeeldGroepen = 100;

// A number of percentage points, as a percentage is written but without its sign: "3,4".
std::string Procentpunten(double punten, std::string_view decimaalteken)
{
    std::string tekst = ProcTekst(punten, decimaalteken);
    // Cuts two bytes, not two characters: the text must end in a one-byte space and the sign, so
    // that "3,4 %" leaves "3,4".
    return tekst.substr(0, tekst.size() - 2);
}

} // namespace

std::string VProduct(std::int32_t aantal)
{
    // The product has aantal factors counting down from 365, so the last is 365 - (aantal - 1):
    // 343 for 23 persons.
    const std::int32_t laatste = 366 - aantal;
    // For 3 the last factor is 363 and all three are written out; for 1 it is 365, the loop does
    // not run and "365" stands alone.
    if (aantal <= 3) {
        std::string product = "365";
        for (std::int32_t factor = 364; factor >= laatste; --factor)
            product += " × " + std::to_string(factor);
        return product;
    }
    return "365 × 364 × … × " + std::to_string(laatste);
}

// Works out the shared numbers first, then appends four paragraphs in order. P(n) is calculated
// here from aantal and also feeds the band, so the two agree; only procent comes from the caller.
std::string VerloopUitleg(std::int32_t aantal, std::int64_t groepen, double procent,
                          std::string_view decimaalteken)
{
    const std::string n = std::to_string(aantal);
    const double kans = BerekenKans(aantal);
    const std::string pn = "P(" + n + ") = " + ProcTekst(100.0 * kans, decimaalteken);
    // Before the first group the band is shown for the example number, so Band95 is not asked
    // about zero groups.
    const std::int64_t bandGroepen = groepen > 0 ? groepen : kVoorbeeldGroepen;
    // The chance goes in as 0 to 1, but the bounds are used as percentages: they are written
    // without scaling and compared directly with procent.
    const Band band = Band95(kans, static_cast<double>(bandGroepen));
    // Half the band's width: bounds of 40 and 60 give 10 percentage points.
    const double marge = (band.boven - band.onder) / 2;
    const std::string naGroepen =
        "na " + GetalTekst(bandGroepen) + (bandGroepen == 1 ? " groep" : " groepen");

    std::string tekst =
        "De lijn laat na elke getrokken groep zien welk deel van alle groepen tot nu toe gunstig "
        "was: een groep is gunstig als minstens twee van de " +
        n +
        " personen op dezelfde dag jarig zijn. In het begin springt de lijn flink op en neer, "
        "want dan telt één groep zwaar mee. Hoe meer groepen, hoe minder één groep uitmaakt: de "
        "lijn komt tot rust bij de theoretische kans " +
        pn + " (de rechte lijn).";
    tekst += "\n\nHet gebied om die lijn is de 95 %-band: bij 95 van de 100 klassen valt het "
             "percentage na zoveel groepen binnen deze band. " +
             std::string(groepen > 0 ? "Nu, " : "Bijvoorbeeld ") + naGroepen +
             ", loopt de band van " + ProcTekst(band.onder, decimaalteken) + " tot " +
             ProcTekst(band.boven, decimaalteken) + ", dat is " +
             Procentpunten(marge, decimaalteken) + " procentpunt boven en onder P(" + n +
             "). De band wordt smaller naarmate je meer groepen trekt: met vier keer zoveel "
             "groepen wordt hij half zo breed.";
    // The paragraph opens outside the condition, because its general remark about the band follows
    // with or without a run.
    tekst += "\n\n";
    if (groepen > 0) {
        // Both bounds count as inside. Without groups procent is not read at all.
        const bool binnen = procent >= band.onder && procent <= band.boven;
        tekst += "Jouw percentage is nu " + ProcTekst(procent, decimaalteken) + ", " +
                 (binnen ? "binnen" : "buiten") + " de band. ";
    }
    tekst += "\"Binnen de band\" is een heel gewone uitkomst. \"Buiten de band\" gebeurt bij "
             "ongeveer 1 van de 20 experimenten vanzelf; komt het veel vaker voor, dan klopt er "
             "iets niet.";
    tekst += "\n\nIn de formule is V het aantal manieren waarop " + n +
             (aantal == 1 ? " persoon" : " personen") +
             " allemaal op een andere dag jarig kunnen zijn: " + VProduct(aantal) +
             ", een product van " + n + (aantal == 1 ? " factor" : " factoren") +
             ". Gedeeld door 365 tot de macht " + n +
             " (alle mogelijke verjaardagen samen) is dat de kans dat niemand een verjaardag "
             "deelt; 1 min die kans is de kans dat minstens twee personen dezelfde verjaardag "
             "hebben.";
    return tekst;
}
