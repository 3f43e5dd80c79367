// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's guide (docs/lesgids.md) states the answers to every question it asks; each must
// be what the program itself says, written as its windows write it (two decimals as in "Verder
// onderzoeken", one as in the main window and the band).
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// The guide with every line break and run of blanks as one blank, as a reader sees it.
std::string Lesgids()
{
    // VP_LESGIDS is the guide's path, handed in by the build. If the file can't be opened, no
    // characters reach the stream and the result is an empty string, which the test checks for
    // before it searches.
    std::ifstream bestand(VP_LESGIDS);
    std::stringstream inhoud;
    inhoud << bestand.rdbuf();
    std::string tekst;
    // Whether the character handled last was a blank; it carries over from one line to the next,
    // so a line break plus an indent still gives one blank.
    bool wit = false;
    for (char teken : inhoud.str()) {
        // Spaces and line feeds count as blanks, while a tab would pass through unchanged. "drie
        // \n op" becomes "drie op", so a sentence is found wherever the guide happens to wrap it.
        const bool spatie = teken == ' ' || teken == '\n';
        if (spatie && wit)
            continue;
        tekst += spatie ? ' ' : teken;
        wit = spatie;
    }
    return tekst;
}

// Chance that at least k of n persons share a day, from the exact calculation and with a decimal
// comma. The defaults fit the guide's main question: two persons, a year of 365 days.
std::string Kans(std::int32_t n, std::int32_t k = 2, const Jaar& jaar = Jaar())
{
    return KansTekst(ExacteKansZelfdeDag(jaar, n, k), ",");
}

// The notation the guide uses for a shared birthday, such as "P(23) = 50,73 %". Pass the year to
// get the same formula for another kind of year.
std::string P(std::int32_t n, const Jaar& jaar = Jaar())
{
    return "P(" + std::to_string(n) + ") = " + Kans(n, 2, jaar);
}

// The argument counts the others, without me: in a class of 23 it is 22.
std::string OpMijnVerjaardag(std::int32_t anderen)
{
    return KansTekst(ExacteKansOpMijnVerjaardag(Jaar(), anderen), ",");
}

// The 95 % band around the chance for n persons over a number of groups, with the words between
// the two limits given by the caller because the sentences use " en " and the table " tot ".
std::string Band(std::int32_t n, std::int32_t groepen, std::string_view tussen)
{
    // The leading :: is needed: inside this namespace the plain name Band finds this function, not
    // the engine's type.
    const ::Band band = Band95(BerekenKans(n), groepen);
    return ProcTekst(band.onder, ",") + std::string(tussen) + ProcTekst(band.boven, ",");
}

// One of two neighbouring numbers is even, so the division leaves no remainder: 23 gives 23 * 22 /
// 2 = 253, and 30 gives 435.
std::string Paren(std::int32_t n)
{
    return std::to_string(n * (n - 1) / 2);
}

// Plain digits without a thousands separator, which is enough for the sizes and counts quoted
// here.
std::string Getal(std::int32_t getal)
{
    return std::to_string(getal);
}

// One statement of the guide. The text is a function so that the engine's calculations run inside
// the test concerned and not while the suite is being registered.
struct Bewering {
    std::string name;
    // The words of the guide, with the engine's numbers in them.
    std::function<std::string()> tekst;
};

class StatesTheProgramsNumbers : public testing::TestWithParam<Bewering> {};

// Looks for the built sentence anywhere in the guide. The words around a number belong to the
// search, since a bare "23" would also match in an unrelated place; rewording the guide therefore
// means changing the entry here too.
TEST_P(StatesTheProgramsNumbers, AsItsWindowsWriteThem)
{
    // Static, so the guide is read and normalised once per test process and shared by the
    // parameters.
    static const std::string lesgids = Lesgids();
    ASSERT_FALSE(lesgids.empty()) << VP_LESGIDS;
    // The function may hold expectations of its own, as the leap year entry does; called here,
    // their failures count for that entry.
    const std::string tekst = GetParam().tekst();
    EXPECT_NE(lesgids.find(tekst), std::string::npos) << tekst;
}

// The chance that 23 persons all differ, made by swapping the chance and its complement: 50,73 %
// shared becomes 49,27 % all different. The remaining members keep their defaults, which fits
// because 23 persons in 365 days is neither certain nor impossible.
const ExacteKans kNiemandVan23 = [] {
    const ExacteKans kans = ExacteKansZelfdeDag(Jaar(), 23, 2);
    return ExacteKans{kans.tegenkans, kans.kans};
}();

INSTANTIATE_TEST_SUITE_P(
    Lesgids, StatesTheProgramsNumbers,
    testing::Values(
        // Why 23.
        Bewering{"pair_among_23",
                 [] { return "kans op minstens één gedeelde verjaardag is " + P(23); }},
        Bewering{"pair_among_22", [] { return "Bij 22 personen is het nog " + P(22); }},
        Bewering{"23_the_smallest_group",
                 [] {
                     // The size comes from the engine as well, so the words "kleinste groep" are
                     // tested along with the number 23.
                     return ": " + Getal(HelftVanaf(Jaar(), 2)) +
                            " is de kleinste groep boven 50 %";
                 }},
        Bewering{"all_23_differ",
                 [] {
                     return "de kans dat alle 23 verjaardagen verschillen is " +
                            KansTekst(kNiemandVan23, ",");
                 }},
        Bewering{"pairs_of_23",
                 [] { return "23 personen vormen " + Paren(23) + " paren (23 × 22 / 2)"; }},
        Bewering{"pairs_of_30", [] { return "Bij 30 personen zijn het er al " + Paren(30) + "."; }},
        Bewering{"main_window_rounds",
                 [] { return "(" + ProcTekst(100 * BerekenKans(23), ",") + ")"; }},
        Bewering{"table_to_play_with",
                 [] {
                     // One search for the whole row: the order, the commas and the closing "en"
                     // must match the guide too.
                     return P(10) + ", " + P(25) + ", " + P(30) + ", " + P(40) + ", " + P(50) +
                            " en " + P(57) + ".";
                 }},
        Bewering{"a_class_of_30_is_not_certain", [] { return "Een klas van 30 heeft " + P(30); }},
        // The band around P(23): one student's 20 groups, a class of 30 students'.
        Bewering{"band_of_one_student", [] { return "leerlingen tussen " + Band(23, 20, " en "); }},
        Bewering{"band_of_the_class",
                 [] { return "600 groepen, en dan is de band maar " + Band(23, 600, " tot "); }},
        // The questions of "Verder onderzoeken".
        Bewering{"my_birthday",
                 [] {
                     // Both sides of the turning point are quoted: 253 others reach one half and
                     // 252 do not. Deriving the second from the first keeps them neighbours.
                     const std::int32_t helft = HelftVanafMijnVerjaardag(Jaar());
                     return "Antwoord: " + Getal(helft) + " anderen (" + OpMijnVerjaardag(helft) +
                            "; bij " + Getal(helft - 1) + " is het " + OpMijnVerjaardag(helft - 1) +
                            ")";
                 }},
        Bewering{"my_birthday_in_a_class_of_23",
                 [] { return "jouw verjaardag jarig is maar " + OpMijnVerjaardag(22) + "."; }},
        Bewering{"three_on_one_day",
                 [] {
                     // The same two-sided statement for three persons on one day, with 88 as the
                     // first size above one half and 87 just below it.
                     const std::int32_t helft = HelftVanaf(Jaar(), 3);
                     return "Antwoord: vanaf " + Getal(helft) + " personen (" + Kans(helft, 3) +
                            "; bij " + Getal(helft - 1) + " is het " + Kans(helft - 1, 3) + ")";
                 }},
        Bewering{"four_and_five_on_one_day",
                 [] {
                     return "Voor vier op één dag zijn " + Getal(HelftVanaf(Jaar(), 4)) +
                            " personen nodig, voor vijf " + Getal(HelftVanaf(Jaar(), 5)) + ".";
                 }},
        Bewering{"first_shared_birthday",
                 [] {
                     // The expected number is a mean, written with one decimal (24,6), while the
                     // median is a whole person (23). The "e" after each makes it a Dutch ordinal.
                     const EersteGedeeldeVerdeling eerste = EersteGedeelde(Jaar(), 2);
                     return "bij de " + DecimaalTekst(eerste.verwachting, 1, ",") +
                            "e persoon (het verwachte aantal); in de helft van de gevallen is het "
                            "bij de " +
                            Getal(eerste.mediaan) + "e persoon of eerder";
                 }},
        Bewering{"leap_years",
                 [] {
                     const Jaar dagen366(Jaar::Soort::Dagen366);
                     const Jaar schrikkel(Jaar::Soort::Schrikkel);
                     // The sentence below has "23 het antwoord" as fixed words, so a search of the
                     // guide alone would not notice a different turning point. These two
                     // expectations tie those words to the engine.
                     EXPECT_EQ(HelftVanaf(dagen366, 2), 23);
                     EXPECT_EQ(HelftVanaf(schrikkel, 2), 23);
                     return "Met 366 gelijke dagen wordt " + P(23, dagen366) +
                            ", met 29 februari als een kwart dag (365¼ dagen) " +
                            Kans(23, 2, schrikkel) + "; in alle gevallen blijft 23 het antwoord.";
                 }},
        Bewering{"months_and_weekdays",
                 [] {
                     // With so few units the turning point comes early: 5 persons for twelve
                     // months and 4 for seven weekdays.
                     return "Bij 12 maanden is de kans boven 50 % vanaf " +
                            Getal(HelftVanaf(Jaar(Jaar::Soort::Maanden), 2)) +
                            " personen, bij de 7 dagen van de week vanaf " +
                            Getal(HelftVanaf(Jaar(Jaar::Soort::Weekdagen), 2)) + ".";
                 }},
        // The table of answers.
        Bewering{"table_23",
                 [] { return "| " + Getal(HelftVanaf(Jaar(), 2)) + " personen: " + P(23) + " |"; }},
        Bewering{"table_22", [] { return "| " + P(22) + " |"; }},
        Bewering{"table_all_differ", [] { return "| " + KansTekst(kNiemandVan23, ",") + " |"; }},
        Bewering{"table_pairs", [] { return "| " + Paren(23) + " paren |"; }},
        Bewering{"table_pairs_30", [] { return "| " + Paren(30) + " paren |"; }},
        Bewering{"table_my_birthday",
                 [] {
                     // The table of answers repeats the numbers of the sentences above. The bars
                     // at both ends make the match cover a complete cell, so the copy in the table
                     // is checked separately from the running text.
                     const std::int32_t helft = HelftVanafMijnVerjaardag(Jaar());
                     return "| " + Getal(helft) + " anderen (" + OpMijnVerjaardag(helft) + ") |";
                 }},
        Bewering{"table_my_birthday_in_a_class", [] { return "| " + OpMijnVerjaardag(22) + " |"; }},
        Bewering{"table_three",
                 [] {
                     return "| " + Getal(HelftVanaf(Jaar(), 3)) + " personen (" +
                            Kans(HelftVanaf(Jaar(), 3), 3) + ") |";
                 }},
        Bewering{"table_four_and_five",
                 [] {
                     return "| " + Getal(HelftVanaf(Jaar(), 4)) + " en " +
                            Getal(HelftVanaf(Jaar(), 5)) + " personen |";
                 }},
        Bewering{"table_first_shared",
                 [] {
                     return "| " + DecimaalTekst(EersteGedeelde(Jaar(), 2).verwachting, 1, ",") +
                            " |";
                 }},
        Bewering{"table_band_of_one_student", [] { return "| " + Band(23, 20, " tot ") + " |"; }},
        Bewering{"table_band_of_the_class", [] { return "| " + Band(23, 600, " tot ") + " |"; }},
        Bewering{"table_leap_years",
                 [] {
                     // P writes its label twice here, because the cell gives the full formula for
                     // both kinds of leap year.
                     return "| " + P(23, Jaar(Jaar::Soort::Dagen366)) + "; " +
                            P(23, Jaar(Jaar::Soort::Schrikkel)) + " |";
                 }},
        Bewering{"table_months_and_weekdays",
                 [] {
                     return "| vanaf " + Getal(HelftVanaf(Jaar(Jaar::Soort::Maanden), 2)) +
                            " personen; vanaf " +
                            Getal(HelftVanaf(Jaar(Jaar::Soort::Weekdagen), 2)) + " personen |";
                 }}),
    ParamName{});

} // namespace
