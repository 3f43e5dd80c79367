// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/kans/probability.h"
#include "engine/verloop/verloopvenster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The main window's controller as the window starts it (size 25), and the course window on it.
struct Gestart {
    Hoofdvenster hoofd{",", [] { return 45296789u; }};
    Verloopvenster verloop{hoofd};

    Gestart()
    {
        hoofd.FormCreate();
        hoofd.UpDown1Getoond();
    }
};

TEST(Verloopvenster, CopiesNothingBeforeTheFirstGroup)
{
    Gestart gestart;
    const Reactie gekopieerd = gestart.verloop.KopieerCodeClick();
    EXPECT_EQ(gekopieerd.klembord, "");
    EXPECT_EQ(gekopieerd.aankondiging, "");
    EXPECT_EQ(gestart.verloop.Deelcode(), "");
}

TEST(Verloopvenster, CopiesAndSpellsTheShareCode)
{
    Gestart gestart;
    gestart.verloop.TrekClick(10);
    const Reactie gekopieerd = gestart.verloop.KopieerCodeClick();
    EXPECT_EQ(gekopieerd.klembord, gestart.verloop.Deelcode());
    EXPECT_EQ(gekopieerd.aankondiging, "Code gekopieerd: " + gestart.verloop.DeelcodeGespeld());
    EXPECT_EQ(GespeldeCode("23-1000-533-NJFWJ-HFCVM"),
              "23 streepje 1000 streepje 533 streepje N J F W J streepje H F C V M");
    EXPECT_TRUE(gestart.verloop.GrafiekBeschrijving().ends_with("; deelcode " +
                                                                 gestart.verloop.Deelcode()));
}

// Each batch button draws its groups on the main window's run, and the code it copies is that
// whole run: the teacher's copy replays it to the same count.
class Batch : public testing::TestWithParam<Verloopvenster::Trek> {};

TEST_P(Batch, DrawsItsGroupsAndTheCopiedCodeReplaysTheRun)
{
    Gestart gestart;
    gestart.hoofd.BuAantGrClick();
    gestart.verloop.TrekClick(GetParam().groepen);
    const Experiment& experiment = gestart.hoofd.experiment();
    EXPECT_EQ(experiment.Verloop().AantGroepen(), GetParam().groepen + 1);

    const std::optional<Deelcode> code = LeesDeelcode(gestart.verloop.KopieerCodeClick().klembord);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->aantal, 25);
    EXPECT_EQ(code->groepen, GetParam().groepen + 1);
    EXPECT_EQ(Naspelen(code->aantal, code->groepen, code->startZaad), code->gunstig);
    EXPECT_TRUE(gestart.verloop.GrafiekTitel().starts_with(
        "Na " + std::to_string(GetParam().groepen + 1) + " groepen: "))
        << gestart.verloop.GrafiekTitel();
}

INSTANTIATE_TEST_SUITE_P(Verloopvenster, Batch, testing::ValuesIn(Verloopvenster::kTrekken),
                         [](const testing::TestParamInfo<Verloopvenster::Trek>& info) {
                             return std::string(info.param.naam.naam);
                         });

TEST(Verloopvenster, ThePlotFollowsTheRunWithItsLegend)
{
    Gestart gestart;
    gestart.verloop.TrekClick(100);
    const plot::PlotRequest aanvraag = gestart.verloop.GrafiekAanvraag(760, 440, 2, ".");
    EXPECT_EQ(aanvraag.legend, (std::vector<std::pair<plot::Role, std::string>>{
                                   {plot::Role::Curve, "percentage gunstig"},
                                   {plot::Role::Chance, "kans P(n)"},
                                   {plot::Role::Band, "95 %-band"}}));
    ASSERT_TRUE(aanvraag.chance.has_value());
    EXPECT_DOUBLE_EQ(*aanvraag.chance, BerekenKans(25));
    EXPECT_EQ(aanvraag.groups, 100);
    EXPECT_EQ(aanvraag.description, gestart.verloop.GrafiekTitel());
    EXPECT_EQ(aanvraag.groupSeparator, ".");
}

} // namespace
