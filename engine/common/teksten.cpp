// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/teksten.h"

namespace teksten {

// Holds the explanation's paragraphs and joins them into one text, in the order of the array. Only
// the commas part the entries: without one, two paragraphs merge, the array still compiles and its
// last entry is empty. The bounds 11 and 60 also stand in teksten.h, in Label2 and in the
// description of EdAantal, so a change has to reach all three.
const std::array<std::string_view, 8> kUitleg{
    "Bij het verjaardagsprobleem berekent men hoe groot de kans is dat minstens twee personen in "
    "een groep op dezelfde dag jarig zijn. Die kans hangt af van het totale aantal personen in "
    "de groep.",
    "Geef eerst het totale aantal personen van de groep in met de pijltjes rechts van het "
    "invoervak. Dit aantal moet tussen 11 en 60 liggen.",
    "Druk daarna een aantal keren op de knop \"Aantal groepen\". Vanaf dan kan het totale aantal "
    "personen niet meer gewijzigd worden.",
    "Telkens wordt voor elke persoon van de groep willekeurig een verjaardag gekozen. Twee "
    "personen met dezelfde verjaardag worden gemarkeerd met 1-1. Een eventueel tweede paar wordt "
    "dan gemarkeerd met 2-2, enzovoort. Een markering zoals 2-3-3 betekent dat drie personen "
    "dezelfde verjaardag hebben.",
    "In al deze gevallen stijgt de teller \"Aantal gunstige groepen\" met 1, hoeveel paren of "
    "zelfs drietallen er ook dezelfde verjaardag hebben. Het experiment gaat immers over minstens "
    "twee personen met dezelfde verjaardag, met andere woorden: het is niet zo dat alle personen "
    "een verschillende verjaardag hebben.",
    "Het venster toont het aantal onderzochte groepen en het aantal gunstige groepen, waarin "
    "minstens twee personen dezelfde verjaardag hebben. Het berekent ook het percentage en "
    "vergelijkt dat met de theoretische kans.",
    "Hoe meer groepen er onderzocht worden, hoe dichter het werkelijke percentage gunstige "
    "groepen bij de theoretische kans komt.",
    "Klik op \"Nieuw aantal personen\" om het experiment opnieuw te beginnen voor groepen met een "
    "ander aantal personen.",
};

std::string UitlegTekst()
{
    std::string tekst;
    for (std::string_view alinea : kUitleg) {
        // The text is empty only before the first paragraph, so the gap goes in front of each
        // later one and none opens the text.
        if (!tekst.empty())
            tekst += "\n\n";
        tekst += alinea;
    }
    // The first newline ends the last paragraph's line, and the other two make the empty lines.
    return tekst + "\n\n\n";
}

} // namespace teksten
