// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/hoofdvenster.h"
#include "engine/kans/probability.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The main window's controller as the window starts it: the size 25 in the field.
struct Gestart {
    // The seed source returns one fixed number, so a test that draws sees the same groups on each
    // run.
    Hoofdvenster hoofd{",", [] { return 45296789u; }};
    std::string veld;

    Gestart()
    {
        // FormCreate comes first: the start text is read from the reaction after it, and value()
        // throws if that reaction carries no text.
        hoofd.FormCreate();
        veld = hoofd.UpDown1Getoond().veld.value();
    }

    // Types the text over the field's whole text, key by key, as the field reports each change.
    Reactie Typ(std::string_view tekst)
    {
        veld.clear();
        Reactie laatste;
        for (char teken : tekst) {
            veld += teken;
            // A field text in the reaction replaces what was typed, and the next key is added to
            // that. Of "612" the key 6 is taken, 61 is refused and gives 6 back, and the last key
            // then makes 62, not 612.
            laatste = hoofd.EdAantalChange(veld);
            if (laatste.veld)
                veld = *laatste.veld;
        }
        // The last key's reaction is handed back and those of earlier keys are dropped. An empty
        // text gives a Reactie that no call has filled.
        return laatste;
    }
};

TEST(Hoofdvenster, StartsWithTheStartSizeInTheField)
{
    Gestart gestart;
    EXPECT_EQ(gestart.veld, "25");
    EXPECT_EQ(gestart.hoofd.experiment().Aantal(), 25);
    EXPECT_EQ(gestart.hoofd.experiment().GroepTabel().cell(0, 25), "25");
    EXPECT_FALSE(gestart.hoofd.GeluidAan());
    EXPECT_EQ(gestart.hoofd.UitslagNaam(Hoofdvenster::Uitslag::Labproc),
              "Procent gunstige groepen");
}

TEST(Hoofdvenster, ASizeAboveSixtyGivesWayToTheSizeInUseSelected)
{
    Gestart gestart;
    const Reactie reactie = gestart.Typ("61");
    // "6" was taken at the first key; "61" is refused and the field shows 6 again, selected.
    EXPECT_EQ(reactie.melding,
              "'61' is geen geldig aantal personen: kies een aantal van 0 tot en met 60.");
    EXPECT_EQ(reactie.veld, "6");
    EXPECT_TRUE(reactie.selecteerVeld);
    EXPECT_EQ(gestart.hoofd.experiment().Aantal(), 6);
}

TEST(Hoofdvenster, AWordStaysInTheFieldToBeCorrected)
{
    Gestart gestart;
    const Reactie reactie = gestart.Typ("abc");
    EXPECT_EQ(reactie.melding, "'abc' is not a valid integer value.");
    // The keys make a, ab and abc in turn. None of them brings a new field text, so the word is
    // left standing and the size stays 25.
    EXPECT_FALSE(reactie.veld);
    EXPECT_EQ(gestart.veld, "abc");
    EXPECT_EQ(gestart.hoofd.experiment().Aantal(), 25);
}

struct Stap {
    const char* name;
    const char* veld;
    int richting;
    // Where this is true the cases expect the value to be told as well; where it is false they
    // expect nothing.
    bool uitVeld;
    const char* nieuw; // the field afterwards
    const char* gezegd; // the value a screen reader is told
};

class SpinControlSteps : public testing::TestWithParam<Stap> {};

TEST_P(SpinControlSteps, WriteTheNewSizeIntoTheField)
{
    Gestart gestart;
    // The field already holds 25 after the start. Another text is typed, so that it has passed
    // through EdAantalChange before the step.
    if (std::string_view(GetParam().veld) != "25")
        gestart.Typ(GetParam().veld);
    const Reactie reactie =
        gestart.hoofd.UpDown1Click(GetParam().richting, gestart.veld, GetParam().uitVeld);
    // A reaction without a field text leaves the field as it was, so the step up at 60 passes
    // whether or not 60 is written again.
    EXPECT_EQ(reactie.veld.value_or(gestart.veld), GetParam().nieuw);
    EXPECT_EQ(reactie.waarde, GetParam().gezegd);
    EXPECT_EQ(std::to_string(gestart.hoofd.experiment().Aantal()), GetParam().nieuw);
}

// A step up from 5 ends at 11, not at 6.
INSTANTIATE_TEST_SUITE_P(
    Hoofdvenster, SpinControlSteps,
    testing::Values(Stap{"arrow_up_from_the_start", "25", 1, false, "26", ""},
                    Stap{"field_key_down_says_the_size", "25", -1, true, "24", "24"},
                    Stap{"up_at_sixty_stays_and_is_said", "60", 1, true, "60", "60"},
                    Stap{"from_a_typed_size_below_the_range", "5", 1, false, "11", ""},
                    Stap{"from_a_word_steps_from_the_last_position", "abc", 1, false, "26", ""}),
    ParamName{});

TEST(Hoofdvenster, ADrawIsAnnouncedAndBeepsOnlyWithTheSoundOn)
{
    Gestart gestart;
    gestart.Typ("60");
    Reactie reactie = gestart.hoofd.BuAantGrClick();
    // The total of 2 expected below builds on this group being favourable, so the test stops here
    // if it is not.
    ASSERT_TRUE(gestart.hoofd.experiment().AantGunstig() == 1); // 60 persons nearly always share
    EXPECT_FALSE(reactie.piep);
    EXPECT_TRUE(reactie.aankondiging.starts_with("Groep 1: gunstig, personen "));
    gestart.hoofd.GeluidClick(true);
    reactie = gestart.hoofd.BuAantGrClick();
    EXPECT_EQ(reactie.piep, gestart.hoofd.experiment().AantGunstig() == 2);
    EXPECT_TRUE(gestart.hoofd.experiment().Weergave().Vergrendeld);
    // The field cannot step while the size is locked.
    EXPECT_FALSE(gestart.hoofd.UpDown1Click(1, gestart.veld, true).veld);
}

TEST(Hoofdvenster, AResetAndABatchAreAnnounced)
{
    Gestart gestart;
    // A draw comes first so that the reset has a counter to put back; the batch after it then
    // counts 100 groups, not 101.
    gestart.hoofd.BuAantGrClick();
    EXPECT_EQ(gestart.hoofd.NieuweGroep1Click().aankondiging,
              "Tellers op nul, groepen van 25 personen");
    const Reactie batch = gestart.hoofd.TrekGroepen(100);
    EXPECT_FALSE(batch.piep);
    EXPECT_TRUE(batch.aankondiging.starts_with("Na 100 groepen: "));
    EXPECT_EQ(gestart.hoofd.UitslagNaam(Hoofdvenster::Uitslag::Labgun),
              "Aantal gunstige groepen: " + gestart.hoofd.experiment().Weergave().GunstigTekst);
}

} // namespace
