// SPDX-License-Identifier: GPL-3.0-or-later
// What the window for the questions after the lesson says, the same in every edition: exact
// chances with the decimals they need, the years and their days, the latest group in words, the
// class's birthdays, where a run stands, and the messages for what cannot be taken, the readers'
// of pasted text among them.
#pragma once

#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/jaar.h"
#include "engine/onderzoek/trekking.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// What the choice of year is called: "365 dagen", "366 dagen", "365¼ dagen (29 februari eens in
// de vier jaar)", "maanden", "weekdagen", "zelf gekozen aantal dagen", "eigen verdeling".
std::string_view SoortTekst(Jaar::Soort soort);

// "persoon 3", "personen 3 en 17", "personen 3, 17 en 40": persons in the order given.
std::string PersonenTekst(const std::vector<std::int32_t>& personen);
// "personen 3, 17 en 40 op 5 jun", "personen 2 en 9 op maandag", "personen 1 en 4 in maart".
std::string GedeeldeDagTekst(const GedeeldeDag& gedeeld, const Jaar& jaar);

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

// The year as Jaar::Omschrijving says it: "12 maanden", "7 weekdagen", "1000 dagen", "eigen
// verdeling (366 dagen)", and SoortTekst for the calendars.
std::string JaarOmschrijving(Jaar::Soort soort, std::int32_t dagen);
// A day of a year of days chosen by number: "dag 17".
std::string GenummerdeDag(std::int32_t dag);
inline constexpr std::array<std::string_view, 7> kWeekdagNamen{
    "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
// 29 February of the 366-day calendar, as a label and as a sentence says it.
inline constexpr std::string_view kSchrikkeldagKort = "29 feb";
inline constexpr std::string_view kSchrikkeldagVoluit = "29 februari";

// A number typed into a field that cannot be taken, and what stays in use:
// "'2000' is geen geldig aantal personen: kies 1 tot en met 1000; het blijft 23".
std::string PersonenFout(std::string_view veld, std::int32_t inGebruik);
std::string DagenFout(std::string_view veld, std::int32_t inGebruik);
// A pasted text that cannot be taken: the reader's message and what stays in use.
std::string VerdelingFout(std::string_view bericht, bool eerdereVerdeling);
std::string VerjaardagenFout(std::string_view bericht, bool eerdereKlas);

// What the readers of pasted text say of what they cannot take. A piece of the user's text is
// quoted as it stood (at most 40 bytes).
// Of one line: "Regel 12: " and the message.
std::string OpRegel(std::int32_t regel, std::string_view bericht);
inline constexpr std::string_view kTeLang = "De tekst is te lang: hoogstens 1 miljoen tekens";
// The births per day.
inline constexpr std::string_view kGeenGetallen =
    "Geen getallen gevonden; plak 365 of 366 aantallen geboorten, één per dag";
inline constexpr std::string_view kAllesNul =
    "Alle aantallen zijn 0; minstens één dag moet geboorten hebben";
// "Regel 5 heeft 2 getallen en regel 1 heeft er 3; geef elke dag een regel in dezelfde vorm".
std::string AndereVorm(std::int32_t regel, std::size_t aantal, std::int32_t eersteRegel,
                       std::size_t eersteAantal);
// "400 getallen gevonden; nodig zijn er 365 of 366, één per dag", or of a table's lines
// "200 regels met getallen gevonden; ...".
std::string VerkeerdAantal(std::int64_t gevonden, bool regels);
// A number that is no count of births, on its line: "Regel 4: '-3' is negatief; ...".
enum class Geboortefout { Negatief, GeenHeelGetal, TeGroot };
std::string GeboortenFout(std::int32_t regel, std::string_view getal, Geboortefout fout);
// What was read: "365 dagen gelezen, van elke regel het laatste getal; samen 1000 geboorten, per
// dag 1 tot 9", and "; regel 1 niet meegeteld" or "; regels 1 en 367 niet meegeteld" for
// the lines of words left out (at most two).
std::string VerdelingGelezen(std::size_t dagen, bool perRegel, std::int64_t som,
                             std::int64_t kleinste, std::int64_t grootste,
                             const std::vector<std::int32_t>& overgeslagen);
// The birthdays, each message without its line: "'5 jux' is geen datum: 'jux' is geen maand".
std::string GeenDatum(std::string_view stuk);
std::string GeenMaand(std::string_view stuk, std::string_view maand);
// A date that no year has: "'31-4' bestaat niet: april heeft maar 30 dagen".
std::string GeenMaandNummer(std::string_view stuk);
std::string GeenDagNul(std::string_view stuk);
std::string MaandTeKort(std::string_view stuk, std::string_view maandnaam, bool februari,
                        std::int32_t lengte);
std::string GeenSchrikkeljaar(std::string_view stuk, std::string_view jaartal);
inline constexpr std::string_view kTeVeelVerjaardagen =
    "Meer dan 1000 verjaardagen; er passen er hoogstens 1000 in";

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
