// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/werkblad.h"
#include "engine/kans/probability.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// The boxes under the heading that starts with kop, by their caption.
std::map<std::string, std::string> VakkenOnder(const Werkblad& blad, std::string_view kop)
{
    std::map<std::string, std::string> vakken;
    bool onder = false;
    for (const WerkbladDeel& deel : blad.delen) {
        if (deel.soort == WerkbladDeel::Soort::Kop)
            onder = deel.tekst.starts_with(kop);
        else if (onder && deel.soort == WerkbladDeel::Soort::Vakken)
            for (const WerkbladVak& vak : deel.vakken)
                vakken.emplace(vak.label, vak.waarde);
    }
    return vakken;
}

// Every text of the sheet, parts and boxes, one after the other.
std::string AlleTekst(const Werkblad& blad)
{
    std::string tekst = blad.titel;
    for (const WerkbladDeel& deel : blad.delen) {
        tekst += '\n' + deel.tekst;
        for (const WerkbladVak& vak : deel.vakken)
            tekst += '\n' + vak.label + ' ' + vak.waarde;
    }
    return tekst;
}

struct Stand {
    std::string name;
    std::string decimaalteken;
    std::function<void(Experiment&)> doe;
    // The student's own boxes as they should stand; the window's texts where it shows them.
    std::string n;
    std::string groepen;
    std::string gunstig; // "window": as the main window shows it
    std::string procent; // "window": as the main window shows it
    std::string kans;
    bool code = false;
};

class FillsInTheStudentsNumbers : public testing::TestWithParam<Stand> {};

TEST_P(FillsInTheStudentsNumbers, WhereTheyAlreadyStand)
{
    const Stand& stand = GetParam();
    Experiment experiment(stand.decimaalteken, [] { return 45296789u; });
    experiment.Initialiseer();
    stand.doe(experiment);
    const Werkblad blad = MaakWerkblad(experiment);
    const auto eigen = VakkenOnder(blad, "2.");
    const auto venster = [&](const std::string& verwacht, const std::string& getoond) {
        return verwacht == "window" ? getoond : verwacht;
    };

    EXPECT_EQ(eigen.at("Aantal personen n:"), stand.n);
    EXPECT_EQ(eigen.at("Aantal groepen:"), stand.groepen);
    EXPECT_EQ(eigen.at("Gunstige groepen:"),
              venster(stand.gunstig, experiment.Weergave().GunstigTekst));
    EXPECT_EQ(eigen.at("Procent gunstige groepen:"),
              venster(stand.procent, experiment.Weergave().ProcentTekst));
    EXPECT_EQ(eigen.at("Theoretische kans P(n):"), stand.kans);
    if (stand.code) {
        EXPECT_FALSE(DeelcodeVan(experiment).empty());
        EXPECT_EQ(eigen.at("Deelcode:"), DeelcodeVan(experiment));
    } else {
        EXPECT_EQ(eigen.at("Deelcode:"), "");
    }
    // The class's result is the teacher's to read out: its boxes stay empty, for the student's n.
    for (const auto& [label, waarde] : VakkenOnder(blad, "3."))
        EXPECT_EQ(waarde, "") << label;
    EXPECT_NE(AlleTekst(blad).find("voor n = " + stand.n + "."), std::string::npos);
    EXPECT_NE(AlleTekst(blad).find("kans bij " + stand.n + " personen"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Werkblad, FillsInTheStudentsNumbers,
    testing::Values(
        Stand{"before_the_first_draw", ",", [](Experiment&) {}, "25", "", "", "", "", false},
        Stand{"after_five_groups_of_23", ",",
              [](Experiment& e) {
                  e.ZetAantal("23");
                  e.TrekGroepen(5);
              },
              "23", "5", "window", "window", "50,7 %", true},
        Stand{"after_a_thousand_groups_of_40", ",",
              [](Experiment& e) {
                  e.ZetAantal("40");
                  e.TrekGroepen(1000);
              },
              "40", "1000", "window", "window", "89,1 %", true},
        Stand{"with_a_decimal_point", ".",
              [](Experiment& e) {
                  e.ZetAantal("23");
                  e.TrekGroepen(3);
              },
              "23", "3", "window", "window", "50.7 %", true},
        // "Nieuw  Aantal Personen" starts over: nothing of the earlier run stands on the sheet.
        Stand{"after_a_new_size", ",",
              [](Experiment& e) {
                  e.TrekGroepen(7);
                  e.NieuwAantal();
                  e.ZetAantal("30");
              },
              "30", "", "", "", "", false}),
    ParamName{});

TEST(Werkblad, AFavourableCountAndAPercentageAsTheWindowShowsThem)
{
    Experiment experiment(",", [] { return 45296789u; });
    experiment.Initialiseer();
    experiment.ZetAantal("23");
    experiment.TrekGroepen(40);
    const auto eigen = VakkenOnder(MaakWerkblad(experiment), "2.");
    // Of a run of 40 groups of 23 some are favourable and some not: the counts are the run's own.
    ASSERT_GT(experiment.AantGunstig(), 0);
    ASSERT_LT(experiment.AantGunstig(), 40);
    EXPECT_EQ(eigen.at("Gunstige groepen:"), std::to_string(experiment.AantGunstig()));
    EXPECT_EQ(eigen.at("Procent gunstige groepen:"),
              ProcTekst(100.0 * experiment.AantGunstig() / 40, ","));
}

} // namespace
