// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekvenster.h"

#include "engine/common/getal_schrijven.h"
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/onderzoekteksten.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Uitslag = Onderzoekvenster::Uitslag;

// Drives the controller of the questions' window with the calls its controls make, and compares
// the texts, tables and counts it gives with exact values, written out or worked out by the
// engine's own functions. The tests make fresh windows with this one seed, so draws repeat from
// run to run, and two windows that get the same actions draw the same groups. Two tests rest on
// that: one compares a batch with single draws, the other compares a window that was given bad
// input with a twin that was not.
constexpr std::uint32_t kZaad = 45296789;

Onderzoekvenster Venster()
{
    return Onderzoekvenster(",", [] { return kZaad; });
}

// 365 counts, one a line, as a spreadsheet's column: more births in summer.
std::string Geboorten(std::size_t dagen = 365)
{
    std::string tekst;
    // Days 151 to 249 get 60 births more, and dag % 7 adds 0 to 6, so that neighbouring days
    // differ. Day 1 gives 401, day 200 gives 400 + 60 + 4 = 464.
    for (std::size_t dag = 1; dag <= dagen; ++dag)
        tekst += std::to_string(400 + (dag > 150 && dag < 250 ? 60 : 0) + dag % 7) + "\n";
    return tekst;
}

// The same numbers as Geboorten() for 365 days, but as weights, without the reading of text. The
// two formulas must change together, or the tests that compare the year read with this one fail.
Jaar GeboortenJaar()
{
    std::vector<double> gewichten;
    for (std::size_t dag = 1; dag <= 365; ++dag)
        gewichten.push_back(400.0 + (dag > 150 && dag < 250 ? 60 : 0) +
                            static_cast<double>(dag % 7));
    return Jaar::EigenVerdeling(gewichten);
}

// A setting as the window's controls give it: the choices by index, the fields as typed.
struct Instelling {
    // 0 asks for a shared day, 1 for my birthday, 2 for the first shared birthday and 3 for our
    // class.
    int vraag = 0;
    // 0 is 365 days, 2 has leap days, 3 is the months, 4 the weekdays, 5 a number of days of one's
    // own and 6 a distribution of one's own, which has to be read first.
    int jaar = 0;
    // A null pointer leaves the field alone, which differs from typing an empty text: that is an
    // input too, and for Dagen a refused one.
    const char* dagen = nullptr;
    const char* personen = nullptr;
    // An index: 0 is two on one day, 1 three, 2 four.
    int zelfde = 0;
    const char* verdeling = nullptr;
};

void Stel(Onderzoekvenster& venster, const Instelling& instelling)
{
    venster.VraagChange(instelling.vraag);
    // The year is chosen before the fields that belong to it are filled: Dagen is in use for item
    // 5, Verdeling for item 6.
    venster.JaarChange(instelling.jaar);
    if (instelling.dagen)
        venster.DagenChange(instelling.dagen);
    // "@" stands for the births of Geboorten(), too long to write out in a table.
    if (instelling.verdeling)
        venster.VerdelingLezenClick(std::string_view(instelling.verdeling) == "@"
                                        ? Geboorten()
                                        : std::string(instelling.verdeling));
    if (instelling.personen)
        venster.PersonenChange(instelling.personen);
    venster.ZelfdeChange(instelling.zelfde);
}

struct TheorieCase {
    const char* name;
    Instelling instelling;
    std::string theorie;
    std::string helft;
};

class TheoryPerQuestion : public testing::TestWithParam<TheorieCase> {};

TEST_P(TheoryPerQuestion, ShowsTheExactAnswerForTheSetting)
{
    Onderzoekvenster venster = Venster();
    Stel(venster, GetParam().instelling);
    // A refused input would leave the old setting and its answer on show; an empty message tells
    // that the setting was taken.
    EXPECT_EQ(venster.Melding(), "");
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Theorie), GetParam().theorie);
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Helft), GetParam().helft);
}

// The numbers written out can be checked by hand. For weekdays 2520 / 16807 = 0.1499 leaves 85,01
// %, and the half is passed at 4 persons: 38,8 % for 3, 65,0 % for 4. For my birthday in months 7
// others give 45,6 % and 8 give 50,1 %. With two days one other gives exactly a half, which counts
// as reached, and the text then says andere, not anderen. The first pair has a mean of 24,6 above
// its median of 23, since late runs pull the mean up.
INSTANTIATE_TEST_SUITE_P(
    Onderzoekvenster, TheoryPerQuestion,
    testing::Values(
        TheorieCase{"pair_among_23", {0, 0, nullptr, "23", 0}, "50,73 %", "50 % vanaf 23 personen"},
        TheorieCase{"three_on_one_day",
                    {0, 0, nullptr, "88", 1},
                    KansTekst(ExacteKansZelfdeDag(Jaar(), 88, 3), ","),
                    "50 % vanaf 88 personen"},
        TheorieCase{"planet_of_150_days",
                    {0, 5, "150", "23", 0},
                    KansTekst(ExacteKansZelfdeDag(Jaar::ZelfGekozen(150), 23, 2), ","),
                    "50 % vanaf " + std::to_string(HelftVanaf(Jaar::ZelfGekozen(150), 2)) +
                        " personen"},
        // 1 - 7 * 6 * 5 * 4 * 3 / 7^5.
        TheorieCase{"weekdays", {0, 4, nullptr, "5", 0}, "85,01 %", "50 % vanaf 4 personen"},
        TheorieCase{"my_birthday_among_253",
                    {1, 0, nullptr, "253", 0},
                    "50,05 %",
                    "50 % vanaf 253 anderen"},
        TheorieCase{"my_birthday_in_months",
                    {1, 3, nullptr, "12", 0},
                    "64,80 %", // 1 - (11 / 12)^12
                    "50 % vanaf 8 anderen"},
        TheorieCase{"my_birthday_on_one_of_two_days",
                    {1, 5, "2", "1", 0},
                    "50,00 %",
                    "50 % vanaf 1 andere"},
        // 49,9976 %: not shown as 50,00 % beside a sentence that says 18.
        TheorieCase{"fours_of_17_in_months",
                    {0, 3, nullptr, "17", 2},
                    "49,998 %",
                    "50 % vanaf 18 personen"},
        TheorieCase{
            "first_pair", {2, 0, nullptr, nullptr, 0}, "24,6", "50 % na hoogstens 23 personen"},
        TheorieCase{
            "first_three_with_leap_days",
            {2, 2, nullptr, nullptr, 1},
            DecimaalTekst(EersteGedeelde(Jaar(Jaar::Soort::Schrikkel), 3).verwachting, 1, ","),
            "50 % na hoogstens " + std::to_string(HelftVanaf(Jaar(Jaar::Soort::Schrikkel), 3)) +
                " personen"},
        TheorieCase{"own_distribution",
                    {0, 6, nullptr, "23", 0, "@"},
                    KansTekst(ExacteKansZelfdeDag(GeboortenJaar(), 23, 2), ","),
                    "50 % vanaf " + std::to_string(HelftVanaf(GeboortenJaar(), 2)) + " personen"},
        TheorieCase{"own_distribution_not_yet_read",
                    {0, 6, nullptr, "23", 0},
                    "",
                    std::string(onderzoekteksten::kGeenVerdeling)}),
    ParamName());

TEST(Onderzoekvenster, StartsWithPairsAmong23In365Days)
{
    const Onderzoekvenster venster = Venster();
    EXPECT_EQ(venster.VraagIndex(), 0);
    EXPECT_EQ(venster.JaarIndex(), 0);
    EXPECT_EQ(venster.PersonenVeld(), "23");
    EXPECT_EQ(venster.DagenVeld(), "365");
    EXPECT_EQ(venster.ZelfdeIndex(), 0);
    EXPECT_EQ(venster.UitslagNaam(Uitslag::Theorie), "Exacte kans: 50,73 %");
    // Nothing has been drawn, so there is no percentage to count and the text is empty, not 0 %.
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Procent), "");
    EXPECT_EQ(venster.GrafiekTitel(), "Nog geen groepen getrokken");
    EXPECT_EQ(venster.LaatsteGroep(), "");
}

struct Stand {
    const char* name;
    int vraag;
    int jaar;
    std::vector<std::string> aan; // the controls enabled
    std::vector<std::string> zichtbaar;
};

class EnabledControls : public testing::TestWithParam<Stand> {};

TEST_P(EnabledControls, AreWhatTheQuestionAndYearUse)
{
    Onderzoekvenster venster = Venster();
    venster.VraagChange(GetParam().vraag);
    venster.JaarChange(GetParam().jaar);
    std::vector<std::string> aan;
    // The names are gathered in the order of kBesturingen, so the lists in the table must follow
    // that order too. Comparing whole lists also catches a control that is on where it should be
    // off.
    for (const auto& [besturing, naam] : Onderzoekvenster::kBesturingen)
        if (venster.Ingeschakeld(besturing))
            aan.push_back(naam);
    EXPECT_EQ(aan, GetParam().aan);
    std::vector<std::string> zichtbaar;
    for (const auto& [deel, naam] : Onderzoekvenster::kDelen)
        if (venster.Zichtbaar(deel))
            zichtbaar.push_back(naam);
    EXPECT_EQ(zichtbaar, GetParam().zichtbaar);
}

// My birthday has no use for k, nor the first shared birthday for n, so that field is off. An
// unread distribution turns off the draw buttons and Opnieuw, while the field to paste it in stays
// on. For our class even the choice of year is off.
INSTANTIATE_TEST_SUITE_P(
    Onderzoekvenster, EnabledControls,
    testing::Values(Stand{"same_day_uses_n_and_k",
                          0,
                          0,
                          {"Jaar", "Personen", "Zelfde", "Trek1", "Trek100", "Trek10000",
                           "Opnieuw"},
                          {"Onderzoeksgrafiek"}},
                    Stand{"my_birthday_leaves_k_out",
                          1,
                          5,
                          {"Jaar", "Dagen", "Personen", "Trek1", "Trek100", "Trek10000", "Opnieuw"},
                          {"Onderzoeksgrafiek"}},
                    Stand{"first_shared_leaves_n_out",
                          2,
                          0,
                          {"Jaar", "Zelfde", "Trek1", "Trek100", "Trek10000", "Opnieuw"},
                          {"Onderzoeksgrafiek"}},
                    Stand{"own_distribution_draws_only_once_read",
                          0,
                          6,
                          {"Jaar", "Verdeling", "VerdelingLezen", "Personen", "Zelfde"},
                          {"Verdeling", "Onderzoeksgrafiek"}},
                    Stand{"our_class_takes_birthdays_only",
                          3,
                          0,
                          {"Verjaardagen", "VerjaardagenLezen"},
                          {"Verjaardagen", "Klasgroep"}}),
    ParamName());

TEST(Onderzoekvenster, ABatchIsAsManySingleDrawsAndMovesTheCounts)
{
    Onderzoekvenster batch = Venster();
    Onderzoekvenster single = Venster();
    const Reactie gezegd = batch.TrekClick(100);
    // From the same seed, a click for 100 groups must use the random numbers in the same order as
    // 100 clicks for one group.
    for (int groep = 0; groep < 100; ++groep)
        single.TrekClick(1);
    EXPECT_EQ(batch.Groepen(), 100);
    EXPECT_EQ(batch.Gunstig(), single.Gunstig());
    // Around the 50,73 favourable groups expected the standard error is about 5, so the bounds lie
    // some four of them away.
    EXPECT_GT(batch.Gunstig(), 30);
    EXPECT_LT(batch.Gunstig(), 70);
    EXPECT_EQ(batch.LaatsteGroep(), single.LaatsteGroep());
    EXPECT_TRUE(batch.LaatsteGroep().starts_with("Groep 100: ")) << batch.LaatsteGroep();
    EXPECT_EQ(batch.VerloopVanRun().AantGroepen(), 100);
    EXPECT_EQ(std::vector<float>(batch.VerloopVanRun().Punten().begin(),
                                 batch.VerloopVanRun().Punten().end()),
              std::vector<float>(single.VerloopVanRun().Punten().begin(),
                                 single.VerloopVanRun().Punten().end()));
    EXPECT_EQ(batch.UitslagTekst(Uitslag::Groepen), "100");
    EXPECT_EQ(batch.UitslagTekst(Uitslag::Gunstig), std::to_string(batch.Gunstig()));
    EXPECT_EQ(gezegd.aankondiging, batch.GrafiekTitel());
    EXPECT_TRUE(gezegd.aankondiging.starts_with("Na 100 groepen: ")) << gezegd.aankondiging;

    // One group is said with who share a day, and the counts.
    const Reactie een = batch.TrekClick(1);
    EXPECT_EQ(een.aankondiging.substr(0, 11), "Groep 101: ");
    EXPECT_TRUE(een.aankondiging.ends_with(" gunstige groepen van 101, " +
                                           batch.UitslagTekst(Uitslag::Procent)))
        << een.aankondiging;

    // Starting over, or a new setting, sets the counts to zero; the same setting does not.
    batch.PersonenChange("23");
    // 23 is already in use, so the counts go on: the batch of 100 and the one group drawn after
    // it.
    EXPECT_EQ(batch.Groepen(), 101);
    EXPECT_EQ(batch.OpnieuwClick().aankondiging, "Tellers op nul");
    EXPECT_EQ(batch.Groepen(), 0);
    EXPECT_EQ(batch.VerloopVanRun().AantGroepen(), 0);
    batch.TrekClick(10);
    batch.ZelfdeChange(1);
    EXPECT_EQ(batch.Groepen(), 0);
    EXPECT_EQ(batch.LaatsteGroep(), "");
}

// A pair among 12 in 12 months: all but 1 in 18.600 groups. Once one group was not favourable,
// the counted percentage no longer reads as 100,0 %.
TEST(Onderzoekvenster, ACountedPercentageShowsTheGroupThatWasNot)
{
    Onderzoekvenster venster = Venster();
    Stel(venster, {0, 3, nullptr, "12", 0});
    // One group in about 18,600 fails, so a batch of 10,000 has no failure in more than half of
    // the cases. The loop stops after the first batch with one; 50 batches, 500,000 groups with
    // some 27 failures expected, are ample.
    for (int keer = 0; keer < 50 && venster.Gunstig() == venster.Groepen(); ++keer)
        venster.TrekClick(10'000);
    ASSERT_LT(venster.Gunstig(), venster.Groepen());
    const std::string procent = venster.UitslagTekst(Uitslag::Procent);
    // One failure in 10,000 is 99,99 %, which would round to 100,0 % at one decimal; the text must
    // not say that.
    EXPECT_NE(procent, "100,0 %");
    EXPECT_TRUE(procent.starts_with("99,9")) << procent;
    EXPECT_TRUE(venster.GrafiekTitel().starts_with("Na " + GetalTekst(venster.Groepen()) +
                                                   " groepen: " + procent + " gunstig; "))
        << venster.GrafiekTitel();
}

TEST(Onderzoekvenster, MyBirthdayDrawsAndCountsItsHits)
{
    Onderzoekvenster venster = Venster();
    venster.VraagChange(1);
    venster.PersonenChange("253");
    venster.TrekClick(10'000);
    EXPECT_EQ(venster.Groepen(), 10'000);
    // Within five standard errors of 50,05 %.
    EXPECT_NEAR(static_cast<double>(venster.Gunstig()) / 10'000, 0.5005, 0.025);
    EXPECT_TRUE(venster.LaatsteGroep().starts_with("Groep 10000: ik ben jarig op "))
        << venster.LaatsteGroep();
}

TEST(Onderzoekvenster, TheHistogramsMeanApproachesTheExpectation)
{
    Onderzoekvenster venster = Venster();
    venster.VraagChange(2);
    EXPECT_TRUE(venster.IsHistogram());
    EXPECT_EQ(venster.GrafiekTitel(), "Nog geen keer getrokken; verwacht 24,6 personen");
    venster.TrekClick(10'000);
    venster.TrekClick(10'000);
    EXPECT_EQ(venster.Groepen(), 20'000);
    std::int64_t keer = 0;
    double som = 0;
    for (std::size_t aantal = 0; aantal < venster.Aantallen().size(); ++aantal) {
        keer += venster.Aantallen()[aantal];
        // The index is the number of persons at which a run ended and the count how many runs
        // ended there, so som adds up the lengths of all runs.
        som += static_cast<double>(aantal) * static_cast<double>(venster.Aantallen()[aantal]);
    }
    EXPECT_EQ(keer, 20'000);
    // The spread of T is about 12.2: the mean of 20,000 lies within 0.43 of 24.62 in five
    // standard errors.
    const double gemiddeld = som / 20'000;
    EXPECT_NEAR(gemiddeld, 24.6166, 0.43);
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Gunstig), DecimaalTekst(gemiddeld, 1, ","));
    EXPECT_EQ(venster.GrafiekTitel(), "Na 20.000 keer: gemiddeld " +
                                          DecimaalTekst(gemiddeld, 1, ",") +
                                          " personen; verwacht 24,6");
    // The exact median is 23, but P(T <= 23) = 50,73 % is only some two standard errors above a
    // half for 20,000 runs, so the counted median may well be one off.
    const std::string mediaan = venster.UitslagTekst(Uitslag::Procent);
    EXPECT_TRUE(mediaan == "22" || mediaan == "23" || mediaan == "24") << mediaan;
    EXPECT_TRUE(venster.LaatsteGroep().starts_with("Keer 20000: na ")) << venster.LaatsteGroep();
    const plot::HistogramRequest aanvraag = venster.HistogramAanvraag(720, 440, 1, ".");
    EXPECT_EQ(aanvraag.counts, venster.Aantallen());
    EXPECT_EQ(aanvraag.exact, EersteGedeelde(Jaar(), 2).kansen);
}

// The class's birthdays in a grid, marked as the main window marks a group.
TEST(Onderzoekvenster, OurClassMarksItsSharedBirthdays)
{
    Onderzoekvenster venster = Venster();
    venster.VraagChange(3);
    EXPECT_EQ(venster.PersonenVeld(), "");
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Theorie), "");
    // Six birthdays in mixed notations, divided by line ends, a comma, a blank line and a carriage
    // return.
    const Reactie reactie =
        venster.VerjaardagenLezenClick("5 juni\n5 jun, 05-06\n\n5/6\n1 jan\r\n29 februari");
    EXPECT_EQ(venster.Melding(), "");
    const TextTable tabel = venster.KlasTabel();
    ASSERT_EQ(tabel.rows(), 7);
    // The numbers before the stars fit a running count of equal pairs: person 1 matches 3 later
    // ones, person 2 adds 2 to make 5, person 3 adds 1 to make 6, and person 4 adds none. Four on
    // one day make 4 * 3 / 2 = 6 pairs.
    const std::vector<std::vector<std::string>> verwacht{{"persoon", "datum", "gelijk"},
                                                         {"1", "5 jun", "3***"},
                                                         {"2", "5 jun", "5***"},
                                                         {"3", "5 jun", "6***"},
                                                         {"4", "5 jun", "6***"},
                                                         {"5", "1 jan", ""},
                                                         {"6", "29 feb", ""}};
    for (int rij = 0; rij < tabel.rows(); ++rij)
        for (int kolom = 0; kolom < 3; ++kolom)
            EXPECT_EQ(tabel.cell(kolom, rij),
                      verwacht[static_cast<std::size_t>(rij)][static_cast<std::size_t>(kolom)]);
    EXPECT_EQ(venster.LaatsteGroep(), "Klas van 6: personen 1, 2, 3 en 4 op 5 juni");
    // The size and the year follow from the class: six persons, and the year with 29 February
    // whatever year the other questions use.
    EXPECT_EQ(venster.PersonenVeld(), "6");
    EXPECT_EQ(venster.JaarIndex(), 2);
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Theorie),
              KansTekst(ExacteKansZelfdeDag(Jaar(Jaar::Soort::Schrikkel), 6, 2), ","));
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Gunstig), "1");
    EXPECT_EQ(reactie.aankondiging,
              venster.LaatsteGroep() + ". " + venster.UitslagNaam(Uitslag::Theorie));
    // Draws are for the other questions; back there, the settings are as they were.
    EXPECT_EQ(venster.TrekClick(1).aankondiging, "");
    venster.VraagChange(0);
    EXPECT_EQ(venster.JaarIndex(), 0);
    EXPECT_EQ(venster.PersonenVeld(), "23");
    EXPECT_EQ(venster.LaatsteGroep(), "");
    // Leaving the question does not throw the class away: its grid comes back unchanged without a
    // new reading.
    venster.VraagChange(3);
    EXPECT_EQ(venster.KlasTabel(), tabel);
}

// A teacher's four clicks that once crashed the window: the class's grid is still asked for while
// another question's own distribution is chosen and not yet read.
TEST(Onderzoekvenster, TheClassGridKeepsItsDatesWhileAnUnreadDistributionIsChosen)
{
    Onderzoekvenster venster = Venster();
    venster.VraagChange(3);
    venster.VerjaardagenLezenClick("5 juni\n5 jun\n31 december");
    const TextTable klas = venster.KlasTabel();
    venster.VraagChange(0);
    venster.JaarChange(6);
    // The state the test is about: item 6 without a distribution leaves no year in use, so the
    // grid cannot take its dates from there. Should a year be in use here after all, the
    // comparison below would prove nothing.
    ASSERT_EQ(venster.JaarInGebruik(), nullptr);
    EXPECT_EQ(venster.KlasTabel(), klas);
    EXPECT_EQ(klas.cell(1, 3), "31 dec");
}

// A view sizes the class grid's columns by the widest texts the controller names for them.
TEST(Onderzoekvenster, NamesTheWidestTextOfEveryColumnOfTheClassGrid)
{
    Onderzoekvenster venster = Venster();
    venster.VraagChange(3);
    std::string klas;
    // Eighty persons, forty on each of two days, give large groups and so long texts in the last
    // column.
    for (int i = 0; i < 40; ++i)
        klas += "29 februari\n30 september\n";
    venster.VerjaardagenLezenClick(klas);
    const TextTable tabel = venster.KlasTabel();
    const std::vector<std::vector<std::string>> breedste = venster.KlasTabelBreedsteTeksten();
    ASSERT_EQ(static_cast<int>(breedste.size()), tabel.columns());
    for (int kolom = 0; kolom < tabel.columns(); ++kolom) {
        const std::vector<std::string>& teksten = breedste[static_cast<std::size_t>(kolom)];
        EXPECT_EQ(teksten.front(), tabel.cell(kolom, 0));
        // Each cell must have a text at least as long among those named for its column. Length
        // here is the size of the string, not its width on the screen.
        for (int rij = 1; rij < tabel.rows(); ++rij)
            EXPECT_NE(std::find_if(teksten.begin(), teksten.end(),
                                   [&](const std::string& tekst) {
                                       return tekst.size() >= tabel.cell(kolom, rij).size();
                                   }),
                      teksten.end())
                << tabel.cell(kolom, rij);
    }
    EXPECT_NE(std::find(breedste[1].begin(), breedste[1].end(), "29 feb"), breedste[1].end());
}

TEST(Onderzoekvenster, AReadDistributionStaysWhileOtherYearsAreChosen)
{
    Onderzoekvenster venster = Venster();
    venster.JaarChange(6);
    // Without a distribution there is nothing to draw from: the button is off, and a click that
    // comes in anyway says nothing.
    EXPECT_FALSE(venster.Ingeschakeld(Onderzoekvenster::Besturing::Trek1));
    EXPECT_EQ(venster.TrekClick(1).aankondiging, "");
    const Reactie gelezen = venster.VerdelingLezenClick(Geboorten());
    EXPECT_TRUE(venster.Samenvatting().starts_with("365 dagen gelezen")) << venster.Samenvatting();
    EXPECT_TRUE(gelezen.aankondiging.starts_with(venster.Samenvatting()));
    ASSERT_NE(venster.JaarInGebruik(), nullptr);
    EXPECT_EQ(*venster.JaarInGebruik(), GeboortenJaar());
    venster.TrekClick(100);
    EXPECT_EQ(venster.Groepen(), 100);
    venster.JaarChange(0);
    // The field is off for another year, yet what was read stays; back at item 6 the same year is
    // in use and drawing can go on without reading again.
    EXPECT_FALSE(venster.Ingeschakeld(Onderzoekvenster::Besturing::Verdeling));
    venster.JaarChange(6);
    EXPECT_EQ(*venster.JaarInGebruik(), GeboortenJaar());
    EXPECT_TRUE(venster.Ingeschakeld(Onderzoekvenster::Besturing::Trek1));
}

TEST(Onderzoekvenster, FieldsTakeGroupedNumbersAndBlanks)
{
    Onderzoekvenster venster = Venster();
    venster.JaarChange(5);
    // 10.000 is the largest number of days allowed, here with a point for thousands and blanks
    // around it; the field then shows it plain, as 10000.
    venster.DagenChange(" 10.000 ");
    EXPECT_EQ(venster.Melding(), "");
    EXPECT_EQ(venster.JaarInGebruik()->AantalDagen(), 10'000);
    EXPECT_EQ(venster.DagenVeld(), "10000");
    venster.PersonenChange("1 000");
    EXPECT_EQ(venster.Personen(), 1000);
    venster.PersonenChange("+7");
    EXPECT_EQ(venster.Personen(), 7);
}

// Everything the window shows, and the next draws: an action that is refused changes none of it.
struct Beeld {
    // Holds neither the message nor the Dagen and Personen fields, since a refused input may show
    // in those; the test compares them apart.
    std::vector<std::string> teksten;
    std::int64_t groepen;
    std::int64_t gunstig;

    // Takes the window by a reference that is not const: with metTrekking it draws 100 groups
    // more, so it changes the window it looks at.
    explicit Beeld(Onderzoekvenster& venster, bool metTrekking = true)
    {
        teksten = {std::to_string(venster.VraagIndex()),
                   std::to_string(venster.JaarIndex()),
                   std::to_string(venster.ZelfdeIndex()),
                   venster.Samenvatting(),
                   venster.LaatsteGroep(),
                   venster.GrafiekTitel()};
        for (const Onderzoekvenster::BesturingNaam& besturing : Onderzoekvenster::kBesturingen)
            teksten.push_back(venster.Ingeschakeld(besturing.besturing) ? "aan" : "uit");
        // Casts 0 to 4 to Uitslag; the bound has to grow with the enumeration.
        for (int uitslag = 0; uitslag < 5; ++uitslag)
            teksten.push_back(venster.UitslagNaam(static_cast<Uitslag>(uitslag)));
        const TextTable klas = venster.KlasTabel();
        for (int rij = 0; rij < klas.rows(); ++rij)
            teksten.push_back(std::string(klas.cell(1, rij)) + std::string(klas.cell(2, rij)));
        // Drawing on shows what the texts alone cannot: a random number used up or a setting
        // changed unseen gives other groups.
        if (metTrekking) {
            venster.TrekClick(100);
            teksten.push_back(venster.LaatsteGroep());
        }
        groepen = venster.Groepen();
        gunstig = venster.Gunstig();
    }
    friend bool operator==(const Beeld&, const Beeld&) = default;
};

struct FoutCase {
    const char* name;
    int vraag;
    int jaar;
    // VerdelingTeLang and VerjaardagenTeLang also occur here: they stand for a paste the field
    // refused, and invoer is then not used.
    std::string veld; // Dagen, Personen, Verdeling or Verjaardagen
    std::string invoer;
    std::string melding;
    bool eerstGoed = false; // a good text read first, which must stay
};

class BadInput : public testing::TestWithParam<FoutCase> {};

// Turns a field's name from the table into the action on the window. A name that matches none of
// the conditions goes to VerjaardagenLezenClick, so a new kind of field needs its own branch.
Reactie Voer(Onderzoekvenster& venster, const std::string& veld, const std::string& invoer)
{
    if (veld == "Dagen")
        return venster.DagenChange(invoer);
    if (veld == "Personen")
        return venster.PersonenChange(invoer);
    if (veld == "Verdeling")
        return venster.VerdelingLezenClick(invoer);
    // A paste its field did not take.
    if (veld == "VerdelingTeLang")
        return venster.VerdelingTeLang();
    if (veld == "VerjaardagenTeLang")
        return venster.VerjaardagenTeLang();
    return venster.VerjaardagenLezenClick(invoer);
}

TEST_P(BadInput, GetsItsMessageAndChangesNothing)
{
    const FoutCase& fout = GetParam();
    Onderzoekvenster venster = Venster();
    // Gets the same actions as venster except for the bad input, and so shows what the window
    // would look like without it.
    Onderzoekvenster tweeling = Venster();
    for (Onderzoekvenster* v : {&venster, &tweeling}) {
        v->VraagChange(fout.vraag);
        v->JaarChange(fout.jaar);
        // starts_with lets the TeLang names get the good text of their own field as well.
        if (fout.eerstGoed)
            Voer(*v, fout.veld.starts_with("Verdeling") ? "Verdeling" : "Verjaardagen",
                 fout.veld.starts_with("Verdeling") ? Geboorten() : "5 juni\n1 jan\n5-6");
        // Ten draws give counts that an unwanted reset would clear. Where drawing is off, for our
        // class or without a distribution, the click does nothing.
        v->TrekClick(10);
    }
    const Reactie reactie = Voer(venster, fout.veld, fout.invoer);
    EXPECT_EQ(venster.Melding(), fout.melding);
    EXPECT_EQ(reactie.aankondiging, fout.melding);
    EXPECT_TRUE(reactie.melding.empty());
    if (fout.veld == "Personen") {
        // The refused text stays in the field, while the number in use remains the starting one.
        EXPECT_EQ(venster.PersonenVeld(), fout.invoer);
        EXPECT_EQ(venster.Personen(), Onderzoekvenster::kStartPersonen);
    }
    const bool metTrekking = fout.vraag != 3;
    // Both windows draw 100 groups more from the state the first ten left, so a refused input that
    // had touched the counts or the random numbers would show here.
    EXPECT_EQ(Beeld(venster, metTrekking), Beeld(tweeling, metTrekking));
    // The next action puts the number in use back into the field and the message away.
    venster.OpnieuwClick();
    venster.VraagChange(fout.vraag);
    // The twin never had a wrong text, so its fields hold the numbers in use, such as 150 days for
    // item 5.
    EXPECT_EQ(venster.PersonenVeld(), tweeling.PersonenVeld());
    EXPECT_EQ(venster.DagenVeld(), tweeling.DagenVeld());
    EXPECT_EQ(venster.Melding(), "");
}

std::string Getallen(int aantal, const char* getal = "400")
{
    std::string tekst;
    for (int i = 0; i < aantal; ++i)
        tekst += std::string(getal) + "\n";
    return tekst;
}

// Only digits, so it is refused for its size and not for its characters; ten times the 1 million
// characters a paste may have.
const std::string kTienMegabyte(10'000'000, '7');

INSTANTIATE_TEST_SUITE_P(
    Onderzoekvenster, BadInput,
    testing::Values(
        FoutCase{"persons_above_a_thousand", 0, 0, "Personen", "2000",
                 "'2000' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"persons_negative", 1, 0, "Personen", "-5",
                 "'-5' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"persons_zero", 0, 0, "Personen", "0",
                 "'0' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"persons_a_word", 0, 0, "Personen", "veel",
                 "'veel' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"persons_with_decimals", 0, 0, "Personen", "2,5",
                 "'2,5' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"persons_badly_grouped", 0, 0, "Personen", "1.00",
                 "'1.00' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"persons_ten_megabytes", 0, 0, "Personen", kTienMegabyte,
                 "'" + std::string(40, '7') +
                     "…' is geen geldig aantal personen: kies 1 tot en met 1.000; het blijft 23"},
        FoutCase{"days_one", 0, 5, "Dagen", "1",
                 "'1' is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft 150"},
        FoutCase{"days_above_ten_thousand", 2, 5, "Dagen", "10001",
                 "'10001' is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft 150"},
        FoutCase{"days_empty", 0, 5, "Dagen", "",
                 "'' is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft 150"},
        FoutCase{"distribution_of_364", 0, 6, "Verdeling", Getallen(364),
                 "364 getallen gevonden; nodig zijn er 365 of 366, één per dag; er is nog geen "
                 "verdeling gelezen"},
        FoutCase{"distribution_of_364_after_a_good_one", 0, 6, "Verdeling", Getallen(364),
                 "364 getallen gevonden; nodig zijn er 365 of 366, één per dag; de vorige "
                 "verdeling blijft",
                 true},
        FoutCase{"distribution_with_a_negative_count", 2, 6, "Verdeling",
                 Getallen(4) + "-3\n" + Getallen(360),
                 "Regel 5: '-3' is negatief; een aantal geboorten is 0 of meer; de vorige "
                 "verdeling blijft",
                 true},
        FoutCase{"distribution_of_zeros", 0, 6, "Verdeling", Getallen(365, "0"),
                 "Alle aantallen zijn 0; minstens één dag moet geboorten hebben; er is nog geen "
                 "verdeling gelezen"},
        FoutCase{"distribution_of_words", 0, 6, "Verdeling", "geen idee",
                 "Geen getallen gevonden; plak 365 of 366 aantallen geboorten, één per dag; er "
                 "is nog geen verdeling gelezen"},
        FoutCase{"distribution_of_ten_megabytes", 0, 6, "Verdeling", kTienMegabyte,
                 "De tekst is te lang: hoogstens 1 miljoen tekens; de vorige verdeling blijft",
                 true},
        FoutCase{"birthday_that_no_year_has", 3, 0, "Verjaardagen", "5 juni\n31 februari",
                 "Regel 2: '31 februari' bestaat niet: februari heeft hoogstens 29 dagen; er is "
                 "niets overgenomen"},
        FoutCase{"birthday_that_is_no_date", 3, 0, "Verjaardagen", "5 juni\n1 jan\nmorgen",
                 "Regel 3: 'morgen' is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of 5-6; de "
                 "vorige verjaardagen blijven",
                 true},
        FoutCase{"birthdays_of_ten_megabytes", 3, 0, "Verjaardagen", kTienMegabyte,
                 "De tekst is te lang: hoogstens 1 miljoen tekens; er is niets overgenomen"},
        FoutCase{"distribution_its_field_did_not_take", 2, 6, "VerdelingTeLang", "",
                 "De tekst is te lang: hoogstens 1 miljoen tekens; de vorige verdeling blijft",
                 true},
        FoutCase{"first_distribution_its_field_did_not_take", 0, 6, "VerdelingTeLang", "",
                 "De tekst is te lang: hoogstens 1 miljoen tekens; er is nog geen verdeling "
                 "gelezen"},
        FoutCase{"birthdays_their_field_did_not_take", 3, 0, "VerjaardagenTeLang", "",
                 "De tekst is te lang: hoogstens 1 miljoen tekens; de vorige verjaardagen "
                 "blijven",
                 true}),
    ParamName());

} // namespace
