// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/getal_schrijven.h"
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/kans/probability.h"
#include "engine/verloop/verloopvenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The main window's controller as the window starts it (size 25), and the course window on it.
struct Gestart {
    // Declared before verloop, which is built on it: members are constructed in this order and
    // destroyed in the reverse one, so hoofd outlives the course window.
    Hoofdvenster hoofd{",", [] { return 45296789u; }};
    Verloopvenster verloop{hoofd};

    Gestart()
    {
        // By now verloop has been constructed, before the size was set. The tests therefore also
        // depend on the course window reading the run when it is asked, not when it is built.
        hoofd.FormCreate();
        hoofd.UpDown1Getoond();
    }
};

TEST(Verloopvenster, CopiesNothingBeforeTheFirstGroup)
{
    Gestart gestart;
    // Without a group there is no code, so the click does nothing: no text for the clipboard and
    // nothing to announce.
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
    // Hyphens become the word "streepje", the numbers stay whole, and the letters are set apart so
    // that they are read out one by one.
    EXPECT_EQ(GespeldeCode("23-1000-533-NJFWJ-HFCVM"),
              "23 streepje 1000 streepje 533 streepje N J F W J streepje H F C V M");
    // The description ends with the code as it is written, not with its spelled form.
    EXPECT_TRUE(gestart.verloop.GrafiekBeschrijving().ends_with("; deelcode " +
                                                                 gestart.verloop.Deelcode()));
}

TEST(Verloopvenster, TheCopyButtonSaysGekopieerdUntilTheMomentHasPassed)
{
    Gestart gestart;
    gestart.verloop.KopieerCodeClick();
    EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Code kopiëren") << "nothing was copied";

    gestart.verloop.TrekClick(10);
    EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Code kopiëren");
    gestart.verloop.KopieerCodeClick();
    EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Gekopieerd");
    EXPECT_EQ(gestart.verloop.DeelcodeMelding(), "");
    // The test ends the moment itself with this call, so it needs no timer and no waiting.
    gestart.verloop.BevestigingVoorbij();
    EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Code kopiëren");
}

// A view sizes the copy button by these: a caption missing from them lets the button shrink.
TEST(Verloopvenster, TheCopyButtonsCaptionsHoldEveryCaptionItReads)
{
    Gestart gestart;
    // Both states of the button are compared with this one list: before a copy, and just after
    // one.
    const std::vector<std::string> teksten = gestart.verloop.KopieerKnopTeksten();
    const auto bekend = [&teksten](const std::string& tekst) {
        return std::ranges::find(teksten, tekst) != teksten.end();
    };
    EXPECT_TRUE(bekend(gestart.verloop.KopieerKnopTekst()));
    gestart.verloop.TrekClick(10);
    gestart.verloop.KopieerCodeClick();
    EXPECT_TRUE(bekend(gestart.verloop.KopieerKnopTekst()));
}

// What the clipboard or the share sheet refused is said and shown by the code, and the button
// does not claim a copy; the next copy takes the message away.
struct Weigering {
    const char* naam;
    // A pointer to a member function lets one test body play both refusals, as both take no
    // arguments and return a Reactie.
    Reactie (Verloopvenster::*geweigerd)();
    std::string melding;
    friend void PrintTo(const Weigering& weigering, std::ostream* uit) { *uit << weigering.naam; }
};

class Geweigerd : public testing::TestWithParam<Weigering> {};

TEST_P(Geweigerd, IsSaidAndShownUntilTheNextCopy)
{
    Gestart gestart;
    gestart.verloop.TrekClick(10);
    // The copy comes first, so that the button says "Gekopieerd" and the refusal has a
    // confirmation to take back.
    gestart.verloop.KopieerCodeClick();
    const Reactie reactie = (gestart.verloop.*GetParam().geweigerd)();
    EXPECT_EQ(reactie.aankondiging, GetParam().melding);
    // A refusal must not offer the code to the clipboard again.
    EXPECT_EQ(reactie.klembord, "");
    EXPECT_EQ(gestart.verloop.DeelcodeMelding(), GetParam().melding);
    // Only a refused clipboard has to take the confirmation back; the caption after a failed share
    // is left open here.
    if (GetParam().geweigerd == &Verloopvenster::KlembordGeweigerd) {
        EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Code kopiëren");
    }

    // A new copy clears the message and confirms again, whichever of the two was refused.
    gestart.verloop.KopieerCodeClick();
    EXPECT_EQ(gestart.verloop.DeelcodeMelding(), "");
    EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Gekopieerd");
}

INSTANTIATE_TEST_SUITE_P(
    Verloopvenster, Geweigerd,
    testing::Values(Weigering{"clipboard", &Verloopvenster::KlembordGeweigerd,
                              "Kopiëren lukte niet: het klembord is niet beschikbaar. Selecteer de "
                              "code en kopieer hem zelf."},
                    Weigering{"share_sheet", &Verloopvenster::DelenMislukt,
                              "Delen lukte niet. Kopieer de code en plak hem zelf in de chat."}),
    [](const testing::TestParamInfo<Weigering>& info) { return std::string(info.param.naam); });

// The clipboard holds the code of the copy: once the run has drawn on, or has started anew, the
// button no longer says that the run's code is copied, nor the message that it was not.
TEST(Verloopvenster, ANewCodeLeavesTheConfirmationAndTheMessageBehind)
{
    Gestart gestart;
    gestart.verloop.TrekClick(10);
    gestart.verloop.KopieerCodeClick();
    // The run goes from 10 to 20 groups, so its code differs from the one copied, and the
    // confirmation lapses without BevestigingVoorbij.
    gestart.verloop.TrekClick(10);
    EXPECT_EQ(gestart.verloop.KopieerKnopTekst(), "Code kopiëren");

    gestart.verloop.KopieerCodeClick();
    gestart.verloop.KlembordGeweigerd();
    // This group is drawn through the main window, not through verloop: the message must lapse
    // because the run's code changed, whichever window changed it.
    gestart.hoofd.BuAantGrClick();
    EXPECT_EQ(gestart.verloop.DeelcodeMelding(), "");

    gestart.verloop.DelenMislukt();
    gestart.hoofd.NieuweGroep1Click();
    EXPECT_EQ(gestart.verloop.DeelcodeMelding(), "");
    // The reset left the run without a code; the first group after it gives a new one, and the old
    // message must not come back with it.
    gestart.hoofd.BuAantGrClick();
    EXPECT_EQ(gestart.verloop.DeelcodeMelding(), "");
}

TEST(Verloopvenster, SharesTheCodeInASentence)
{
    Gestart gestart;
    EXPECT_EQ(gestart.verloop.DeelTekst(), "");
    gestart.verloop.TrekClick(100);
    EXPECT_EQ(gestart.verloop.DeelTekst(),
              "Mijn verjaardagsexperiment: " + gestart.verloop.Deelcode());
    // The code opens with the size and the number of groups, here 25 people and 100 groups.
    EXPECT_TRUE(gestart.verloop.Deelcode().starts_with("25-100-"));
}

// Each batch button draws its groups on the main window's run, and the code it copies is that
// whole run: the teacher's copy replays it to the same count.
class Batch : public testing::TestWithParam<Verloopvenster::Trek> {};

TEST_P(Batch, DrawsItsGroupsAndTheCopiedCodeReplaysTheRun)
{
    Gestart gestart;
    // One group is drawn in the main window first, so that the code has to cover the whole run and
    // not just the batch: a batch of 10 gives a count of 11.
    gestart.hoofd.BuAantGrClick();
    gestart.verloop.TrekClick(GetParam().groepen);
    const Experiment& experiment = gestart.hoofd.experiment();
    EXPECT_EQ(experiment.Verloop().AantGroepen(), GetParam().groepen + 1);

    const std::optional<Deelcode> code = LeesDeelcode(gestart.verloop.KopieerCodeClick().klembord);
    // An assertion that stops the test, as the lines below dereference the code.
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->aantal, 25);
    EXPECT_EQ(code->groepen, GetParam().groepen + 1);
    // Replaying from the size, the number of groups and the starting seed must give the same
    // number of favourable groups as the code carries.
    EXPECT_EQ(Naspelen(code->aantal, code->groepen, code->startZaad), code->gunstig);
    EXPECT_TRUE(gestart.verloop.GrafiekTitel().starts_with(
        "Na " + GetalTekst(GetParam().groepen + 1) + " groepen: "))
        << gestart.verloop.GrafiekTitel();
}

// The cases come from the window's own table, so a batch added there is tested too. Its name
// becomes part of the test's name, which googletest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Verloopvenster, Batch, testing::ValuesIn(Verloopvenster::kTrekken),
                         [](const testing::TestParamInfo<Verloopvenster::Trek>& info) {
                             return std::string(info.param.naam.naam);
                         });

TEST(Verloopvenster, ThePlotFollowsTheRunWithItsLegend)
{
    Gestart gestart;
    gestart.verloop.TrekClick(100);
    const plot::PlotRequest aanvraag = gestart.verloop.GrafiekAanvraag(760, 440, 2, ".");
    // Vectors are compared in order, so this fixes the order of the legend's entries as well as
    // their texts.
    EXPECT_EQ(aanvraag.legend, (std::vector<std::pair<plot::Role, std::string>>{
                                   {plot::Role::Curve, "percentage gunstig"},
                                   {plot::Role::Chance, "kans P(n)"},
                                   {plot::Role::Band, "95 %-band"}}));
    ASSERT_TRUE(aanvraag.chance.has_value());
    // The plot takes the chance as a fraction, about 0.569 for 25 people, where the texts give a
    // percentage.
    EXPECT_DOUBLE_EQ(*aanvraag.chance, BerekenKans(25));
    EXPECT_EQ(aanvraag.groups, 100);
    EXPECT_EQ(aanvraag.description, gestart.verloop.GrafiekTitel());
    // The separator of thousands comes from this call; it stands apart from the decimal comma that
    // hoofd was given.
    EXPECT_EQ(aanvraag.groupSeparator, ".");
}

} // namespace
