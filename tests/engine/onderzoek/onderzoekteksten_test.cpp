// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/onderzoekteksten.h"

#include "engine/onderzoek/exacte_kans.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KansCase {
    const char* name;
    double kans;
    const char* decimaalteken;
    const char* tekst;
};

class ExactChanceTexts : public testing::TestWithParam<KansCase> {};

TEST_P(ExactChanceTexts, ShowTheDecimalsTheChanceNeeds)
{
    EXPECT_EQ(KansTekst(GetParam().kans, GetParam().decimaalteken), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Onderzoekteksten, ExactChanceTexts,
    testing::Values(
        KansCase{"impossible", 0.0, ",", "0 %"}, KansCase{"certain", 1.0, ",", "100 %"},
        KansCase{"pair_of_23", KansZelfdeDag(Jaar(), 23, 2), ",", "50,73 %"},
        KansCase{"pair_of_23_with_a_point", KansZelfdeDag(Jaar(), 23, 2), ".", "50.73 %"},
        KansCase{"two_decimals_round_up", 0.123456, ",", "12,35 %"},
        KansCase{"small_keeps_two_digits", 0.0000123, ",", "0,0012 %"},
        KansCase{"small_rounds_its_second_digit", 0.0000126, ",", "0,0013 %"},
        KansCase{"smallest_shown", 0.000000123, ",", "0,000012 %"},
        KansCase{"beyond_six_decimals", 1e-12, ",", "minder dan 0,000001 %"},
        KansCase{"close_to_certain", 0.9999966, ",", "99,99966 %"},
        KansCase{"beyond_six_decimals_below_certain", 1 - 1e-12, ",", "meer dan 99,999999 %"},
        KansCase{"just_below_the_two_decimals", 0.99994, ",", "99,99 %"},
        KansCase{"five_of_thirty", KansZelfdeDag(Jaar(), 30, 5), ",", "0,00076 %"}),
    ParamName());

TEST(Onderzoekteksten, NumbersAndWords)
{
    EXPECT_EQ(DecimaalTekst(24.6166, 1, ","), "24,6");
    EXPECT_EQ(DecimaalTekst(24.6166, 0, ","), "25");
    EXPECT_EQ(Getalwoord(2), "twee");
    EXPECT_EQ(Getalwoord(5), "vijf");
    EXPECT_EQ(Getalwoord(6), "6");
    EXPECT_EQ(Eenheid(Jaar(Jaar::Soort::Maanden)), "maand");
    EXPECT_EQ(Eenheid(Jaar(Jaar::Soort::Weekdagen)), "weekdag");
    EXPECT_EQ(Eenheid(Jaar::ZelfGekozen(150)), "dag");
}

TEST(Onderzoekteksten, AGroupInWordsNamesThreeDaysAndCountsTheRest)
{
    const Jaar jaar;
    EXPECT_EQ(GroepTekst(12, BekijkGroep({156, 1, 1, 156, 9, 156}, 2), jaar),
              "Groep 12: personen 1, 4 en 6 op 5 jun, personen 2 en 3 op 1 jan");
    EXPECT_EQ(GroepTekst(3, BekijkGroep({1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, 2), jaar),
              "Groep 3: personen 1 en 2 op 1 jan, personen 3 en 4 op 2 jan, personen 5 en 6 op "
              "3 jan en nog 2 dagen");
    EXPECT_EQ(GroepTekst(3, BekijkGroep({1, 1, 2, 2, 3, 3, 4, 4}, 2), Jaar(Jaar::Soort::Maanden)),
              "Groep 3: personen 1 en 2 in januari, personen 3 en 4 in februari, personen 5 en 6 "
              "in maart en nog 1 maand");
    EXPECT_EQ(GroepTekst(7, BekijkGroep({1, 1, 2}, 3), Jaar(Jaar::Soort::Maanden)),
              "Groep 7: geen maand met drie of meer personen");
    EXPECT_EQ(GroepTekst(1, BekijkGroep({1, 2}, 2), Jaar(Jaar::Soort::Weekdagen)),
              "Groep 1: geen weekdag met twee of meer personen");
    // A day with hundreds of persons names five.
    std::vector<std::int32_t> allen(500, 1);
    EXPECT_EQ(GroepTekst(1, BekijkGroep(allen, 2), Jaar::ZelfGekozen(2)),
              "Groep 1: personen 1, 2, 3, 4, 5 en nog 495 op dag 1");
}

TEST(Onderzoekteksten, MyBirthdayAndTheFirstSharedDayInWords)
{
    const Jaar jaar(Jaar::Soort::Dagen366);
    EXPECT_EQ(MijnVerjaardagTekst(5, {60, {3, 60, 9}, {}}, jaar),
              "Groep 5: ik ben jarig op 29 feb; niemand anders");
    EXPECT_EQ(MijnVerjaardagTekst(5, {60, {3, 60, 9}, {2}}, jaar),
              "Groep 5: ik ben jarig op 29 feb; persoon 2 ook");
    EXPECT_EQ(MijnVerjaardagTekst(6, {3, {}, {17, 80}}, Jaar(Jaar::Soort::Maanden)),
              "Groep 6: ik ben jarig in maart; personen 17 en 80 ook");
    EXPECT_EQ(MijnVerjaardagTekst(6, {1, {}, {1, 2, 3, 4, 5, 6, 7, 8}}, Jaar::ZelfGekozen(2)),
              "Groep 6: ik ben jarig op dag 1; personen 1, 2, 3, 4, 5 en nog 3 ook");
    EXPECT_EQ(EersteGedeeldeTekst(12, {{5, 9, 156, 156}, 156, {3, 4}}, Jaar()),
              "Keer 12: na 4 personen, personen 3 en 4 op 5 jun");
    EXPECT_EQ(KlasTekst(BekijkGroep({60, 3, 60}, 2), jaar),
              "Klas van 3: personen 1 en 3 op 29 feb");
    EXPECT_EQ(KlasTekst(BekijkGroep({1, 2}, 2), jaar), "Klas van 2: niemand deelt een verjaardag");
}

TEST(Onderzoekteksten, WhereARunStands)
{
    EXPECT_EQ(OnderzoekVerloopTekst(0, 0, 0.5, ","), "Nog geen groepen getrokken");
    const double kans = KansZelfdeDag(Jaar(), 23, 2);
    EXPECT_EQ(OnderzoekVerloopTekst(250, 130, kans, ","),
              "Na 250 groepen: 52,0 % gunstig; exacte kans 50,73 %; binnen de band");
    EXPECT_EQ(OnderzoekVerloopTekst(1000, 600, kans, ","),
              "Na 1000 groepen: 60,0 % gunstig; exacte kans 50,73 %; buiten de band");
    EXPECT_EQ(OnderzoekVerloopTekst(1, 1, kans, ","),
              "Na 1 groep: 100,0 % gunstig; exacte kans 50,73 %; binnen de band");
    EXPECT_EQ(EersteGedeeldeVerloopTekst(1000, 24.8, 24.6166, ","),
              "Na 1000 keer: gemiddeld 24,8 personen; verwacht 24,6");
    EXPECT_EQ(EersteGedeeldeVerloopTekst(0, 0, 24.6166, ","),
              "Nog geen keer getrokken; verwacht 24,6 personen");
    EXPECT_EQ(GroepenSamenvatting(1, 2, ","), "1 gunstige groep van 2, 50,0 %");
}

TEST(Onderzoekteksten, MessagesQuoteTheTextShort)
{
    EXPECT_EQ(onderzoekteksten::PersonenFout("2000", 23),
              "'2000' is geen geldig aantal personen: kies 1 tot en met 1000; het blijft 23");
    EXPECT_EQ(onderzoekteksten::DagenFout("-5", 150),
              "'-5' is geen geldig aantal dagen: kies 2 tot en met 10.000; het blijft 150");
    // Cut at 40 bytes, not inside the two bytes of an é.
    const std::string lang = std::string(39, 'x') + "ééé";
    EXPECT_EQ(onderzoekteksten::PersonenFout(lang, 23).substr(0, 44),
              "'" + std::string(39, 'x') + "…'");
}

} // namespace
