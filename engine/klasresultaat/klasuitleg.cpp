// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/klasresultaat/klasuitleg.h"

#include "engine/common/getal_schrijven.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/klasresultaat/trechter.h"

namespace {

// Half the band's width, in percentage points as a percentage is written: "3,4".
std::string Halve(const Band& band, std::string_view decimaalteken)
{
    // ProcTekst ends its text with a space and a percent sign; cutting the last two characters
    // leaves the bare number, as the sentence goes on with "procentpunt". A band from 47.3 to 54.1
    // gives (54.1 - 47.3) / 2 = 3.4, so "3,4".
    const std::string tekst = ProcTekst((band.boven - band.onder) / 2, decimaalteken);
    return tekst.substr(0, tekst.size() - 2);
}

} // namespace

// Builds the text paragraph by paragraph, each later one opening with its own empty line. The
// general paragraphs stand in each answer; the sentences with the class's numbers are added only
// when a total was found for the size.
std::string KlasresultaatUitleg(const Klasresultaat& klas, std::optional<std::int32_t> aantal,
                                std::string_view decimaalteken)
{
    std::string tekst =
        "Elke kleine stip is het experiment van één leerling: hoe hoger de stip, hoe groter het "
        "percentage gunstige groepen; hoe verder naar rechts, hoe meer groepen die leerling trok. "
        "De as naar rechts is logaritmisch: elke stap is tien keer zoveel groepen (1, 10, 100, " +
        GetalTekst(1000) + ", ...), zodat een leerling met 20 groepen en een met " +
        GetalTekst(2000) + " op één plaatje passen.";
    // Stays empty both when no size is given and when the list has no total for that size, so the
    // checks on it further down cover both cases.
    std::optional<Klasresultaat::Totaal> totaal;
    if (aantal) {
        for (const Klasresultaat::Totaal& t : klas.Totalen())
            if (t.aantal == *aantal)
                totaal = t;
    }
    if (totaal) {
        const std::string n = std::to_string(totaal->aantal);
        // The two percentages come in different units: procent is already a percentage, while kans
        // is a fraction and needs the factor 100. A kans of 0.507 is written as 50,7 %.
        tekst += "\n\nDe grote stip is de hele klas samen: " + GetalTekst(totaal->codes) +
                 (totaal->codes == 1 ? " code" : " codes") + " met groepen van " + n +
                 " personen, samen " + GetalTekst(totaal->groepen) +
                 (totaal->groepen == 1 ? " groep" : " groepen") + ", waarvan " +
                 ProcTekst(totaal->procent, decimaalteken) +
                 " gunstig, tegen de theoretische "
                 "kans P(" +
                 n + ") = " + ProcTekst(100.0 * totaal->kans, decimaalteken) + ".";
    } else {
        tekst += "\n\nDe grote stip is de hele klas samen: alle groepen van dezelfde grootte bij "
                 "elkaar, zodra de eerste codes zijn geteld.";
    }
    tekst += "\n\nDe trechter is de 95 %-band: bij 95 van de 100 experimenten met zoveel groepen "
             "valt het percentage daarbinnen. Links, bij weinig groepen, is hij breed: daar "
             "liggen de stippen ver uit elkaar. Naar rechts wordt hij smaller, want hoe meer "
             "groepen, hoe minder het toeval uitmaakt. De klas samen heeft veel meer groepen dan "
             "één leerling, en ligt daarom dichter bij P(n) dan bijna elke leerling apart.";
    // With a single code the average per student equals the class's total, so both bands would
    // have the same width and the comparison would say nothing.
    if (totaal && totaal->codes > 1) {
        // Whole-number division rounds down: 1000 groups over 3 codes gives 333. The check above
        // keeps the divisor at 2 or more.
        const std::int64_t perLeerling = totaal->groepen / totaal->codes;
        tekst += " Bij " + GetalTekst(perLeerling) + (perLeerling == 1 ? " groep" : " groepen") +
                 " (gemiddeld per leerling) reikt de band " +
                 Halve(Band95(totaal->kans, static_cast<double>(perLeerling)), decimaalteken) +
                 " procentpunt boven en onder P(" + std::to_string(totaal->aantal) + "), bij " +
                 GetalTekst(totaal->groepen) + " groepen (de hele klas) nog maar " +
                 Halve(Band95(totaal->kans, static_cast<double>(totaal->groepen)), decimaalteken) +
                 ".";
    }
    tekst += "\n\nHebben leerlingen precies dezelfde uitkomst (evenveel groepen en evenveel "
             "gunstige), dan liggen hun stippen op elkaar; het getal naast zo'n stip zegt "
             "hoeveel het er zijn, bijvoorbeeld 3×.";
    if (totaal) {
        // Only places shared by several dots are summed. Three dots on one place and two on
        // another give samen = 5 and "5 van de ... stippen op 2 plaatsen"; without shared places
        // the sentence is left out.
        const Trechter trechter = TrechterVan(klas, totaal->aantal);
        std::int32_t samen = 0;
        for (const Trechter::Samenvallend& stip : trechter.samenvallend)
            samen += stip.keer;
        if (samen > 0)
            tekst += " Nu liggen " + GetalTekst(samen) + " van de " +
                     GetalTekst(static_cast<std::int64_t>(trechter.runs.size())) + " stippen op " +
                     GetalTekst(static_cast<std::int64_t>(trechter.samenvallend.size())) +
                     (trechter.samenvallend.size() == 1 ? " plaats" : " plaatsen") + " samen.";
    }
    tekst += "\n\nIn de tabel staat per groepsgrootte of het percentage van de klas samen "
             "\"binnen de band\" ligt die bij zoveel groepen hoort, of \"buiten de band\": dat "
             "laatste gebeurt bij ongeveer 1 van de 20 klassen vanzelf.";
    return tekst;
}
