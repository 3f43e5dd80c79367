// SPDX-License-Identifier: GPL-3.0-or-later
// What the window for the questions after the lesson says, the same in every edition: exact
// chances with the decimals they need, the latest group in words, the class's birthdays, where a
// run stands, and the messages for what cannot be taken.
#pragma once

#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/jaar.h"
#include "engine/onderzoek/trekking.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// An exact chance as a percentage that never shows a value the chance has not reached:
//  - "0 %" only when it is impossible, "100 %" only when it is certain (as ExacteKans says);
//  - two decimals ("50,73 %"); where those would show 0,00 or 100,00, as many as show two
//    significant digits of the chance or of its distance from 100 % ("0,0012 %", "99,99966 %"),
//    at most six ("0,000002 %" for 0,0000021 %);
//  - below the smallest that six decimals show, "minder dan 0,000001 %" for a chance below 1e-8
//    and "meer dan 99,999999 %" for one less than 1e-8 from 1;
//  - a chance below 50 % that two decimals would round onto 50,00 gets the decimals that keep it
//    below ("49,998 %" for 49,9976 %), or "net onder 50 %" where six do not: beside "50 % vanaf
//    18 personen" it never reads as reached.
// The distance from 100 % is the one computed (ExacteKans::tegenkans). Halves are rounded as the
// binary value decides.
std::string KansTekst(const ExacteKans& kans, std::string_view decimaalteken);

// A number with that many decimals (0 to 6): "24,6".
std::string DecimaalTekst(double waarde, int decimalen, std::string_view decimaalteken);

// "twee", "drie", "vier", "vijf"; the digits for other numbers.
std::string Getalwoord(std::int32_t aantal);

// What the year calls its days in a sentence: "dag", "maand" or "weekdag".
std::string_view Eenheid(const Jaar& jaar);

// A shared day with at most six of its persons named: "personen 3, 17 en 40 op 5 jun",
// "personen 1, 2, 4, 5, 7 en nog 490 op maandag".
std::string GedeeldeDagKort(const GedeeldeDag& gedeeld, const Jaar& jaar);

// The latest group of each question, in words:
// "Groep 12: personen 3, 17 en 40 op 5 jun", at most three days and then how many more
// ("en nog 2 dagen"); "Groep 12: geen dag met twee of meer personen".
std::string GroepTekst(std::int64_t nummer, const Groep& groep, const Jaar& jaar);
// "Groep 5: ik ben jarig op 5 jun; personen 17 en 80 ook", "...; niemand anders".
std::string MijnVerjaardagTekst(std::int64_t nummer, const MijnVerjaardagGroep& groep,
                                const Jaar& jaar);
// "Keer 12: na 31 personen, personen 4 en 31 op 5 jun".
std::string EersteGedeeldeTekst(std::int64_t nummer, const EersteGedeeldeTrekking& trekking,
                                const Jaar& jaar);
// The class's birthdays: "Klas van 27: personen 3 en 17 op 5 jun", "Klas van 27: niemand deelt
// een verjaardag".
std::string KlasTekst(const Groep& klas, const Jaar& jaar);

// A counted percentage, gunstig of groepen (groepen > 0): one decimal ("55,2 %"), but "0,0 %"
// only when none was favourable and "100,0 %" only when all were; in between, as many decimals
// as show that ("0,01 %" for 1 of 10.000, "99,99 %" for 9999 of 10.000).
std::string GeteldProcentTekst(std::int64_t gunstig, std::int64_t groepen,
                               std::string_view decimaalteken);

// The counts in words: "1 gunstige groep van 2, 50,0 %"; "nog geen groepen getrokken" before the
// first.
std::string GroepenSamenvatting(std::int64_t gunstig, std::int64_t groepen,
                                std::string_view decimaalteken);

// Where a run stands, above the plot and to a screen reader:
// "Na 250 groepen: 55,2 % gunstig; exacte kans 56,87 %; binnen de band", or "buiten de band"
// when the percentage lies outside the 95 % band; "Nog geen groepen getrokken" before the first.
std::string OnderzoekVerloopTekst(std::int64_t groepen, std::int64_t gunstig,
                                  const ExacteKans& kans, std::string_view decimaalteken);
// From which group size the exact chance is at least 50 %: "50 % vanaf 23 personen", for my
// birthday counted in others: "50 % vanaf 1 andere", "50 % vanaf 253 anderen".
std::string HelftVanafTekst(std::int32_t vanaf, bool anderen);
// The median of the first shared day: "50 % na hoogstens 23 personen".
std::string MediaanTekst(std::int32_t mediaan);
// The first shared birthday: "Na 1000 keer: gemiddeld 24,8 personen; verwacht 24,6", or
// "Nog geen keer getrokken; verwacht 24,6 personen".
std::string EersteGedeeldeVerloopTekst(std::int64_t keer, double gemiddeld, double verwacht,
                                       std::string_view decimaalteken);

namespace onderzoekteksten {

// A number typed into a field that cannot be taken, and what stays in use:
// "'2000' is geen geldig aantal personen: kies 1 tot en met 1000; het blijft 23".
std::string PersonenFout(std::string_view veld, std::int32_t inGebruik);
std::string DagenFout(std::string_view veld, std::int32_t inGebruik);
// A pasted text that cannot be taken: the reader's message and what stays in use.
std::string VerdelingFout(std::string_view bericht, bool eerdereVerdeling);
std::string VerjaardagenFout(std::string_view bericht, bool eerdereKlas);

inline constexpr std::string_view kGeenVerdeling =
    "Plak eerst de geboorten per dag en kies Verdeling lezen";
inline constexpr std::string_view kGeenKlas =
    "Typ of plak de verjaardagen van de klas en kies Verjaardagen lezen";
inline constexpr std::string_view kOpnieuw = "Tellers op nul";

// The captions of the five results per question, in the order of Onderzoekvenster::Uitslag
// (Groepen, Gunstig, Procent, Theorie, Helft); empty where the question shows the result without
// a caption, or not at all.
using Bijschriften = std::array<std::string_view, 5>;
// "Zelfde verjaardag in de groep" and "Iemand op mijn verjaardag".
inline constexpr Bijschriften kTelBijschriften{
    "Aantal groepen:", "Gunstige groepen:", "Percentage gunstig:", "Exacte kans:", {}};
inline constexpr Bijschriften kEersteGedeeldeBijschriften{
    "Aantal keer:", "Gemiddeld aantal personen:", "Mediaan:", "Verwacht aantal personen:", {}};
inline constexpr Bijschriften kKlasBijschriften{
    "Personen in de klas:", "Gedeelde verjaardagen:", {}, "Exacte kans (365¼ dagen):", {}};
// The headers of the class's grid: person, date and the markers of a shared day.
inline constexpr std::array<std::string_view, 3> kKlasKoppen{"persoon", "datum", "gelijk"};

} // namespace onderzoekteksten
