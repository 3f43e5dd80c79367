// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/voorlezen.h"

#include "engine/experiment/experiment.h"

#include <gtest/gtest.h>

namespace {

// Checks the Dutch sentences that put an experiment's state into words for reading aloud: the
// counts, a draw with its shared birthdays, a reset, the grid's markers and the course of the run.
// The experiments use fixed seeds, so whole sentences with persons and dates can be compared. The
// texts follow the experiment's current state, so the order of draws and checks within a test
// matters.
Experiment Started(std::uint32_t seed, const char* size, std::string separator = ",")
{
    Experiment experiment(std::move(separator), [seed] { return seed; });
    experiment.Initialiseer();
    experiment.ZetAantal(size);
    return experiment;
}

TEST(Voorlezen, CountsAndMarkersReadInWords)
{
    EXPECT_EQ(GunstigSamenvatting(0, 0), "nog geen groepen getrokken");
    EXPECT_EQ(GunstigSamenvatting(0, 1), "0 gunstige groepen van 1");
    // The singular goes with exactly one favourable group; zero takes the plural.
    EXPECT_EQ(GunstigSamenvatting(1, 2), "1 gunstige groep van 2");
    EXPECT_EQ(GunstigSamenvatting(3, 5), "3 gunstige groepen van 5");
    Experiment e = Started(0, "23");
    EXPECT_EQ(StandSamenvatting(e), "nog geen groepen getrokken");
    // The draw is an argument and so is done before the text is put together, which is why the
    // text already counts this group.
    EXPECT_EQ(TrekkingAankondiging(e, e.TrekGroep()),
              "Groep 1: niet gunstig. 0 gunstige groepen van 1, 0,0 %");
    EXPECT_EQ(StandSamenvatting(e), "0 gunstige groepen van 1, 0,0 %");
    // Who share a birthday come before the counts: persons 6 and 16 are marked 1***, 17 and 21
    // are marked 2***.
    EXPECT_EQ(TrekkingAankondiging(e, e.TrekGroep()),
              "Groep 2: gunstig, personen 6 en 16 op 29 oktober, 17 en 21 op 8 januari. 1 gunstige groep "
              "van 2, 50,0 %");
    EXPECT_EQ(NieuwAantalAankondiging(e), "Tellers op nul, groepen van 23 personen");
    // A number followed by three stars is read as a marker; a date or other text comes back
    // unchanged.
    EXPECT_EQ(VoorleesTekst("1***"), "gelijke verjaardag 1");
    EXPECT_EQ(VoorleesTekst("12***"), "gelijke verjaardag 12");
    EXPECT_EQ(VoorleesTekst("4 dec"), "4 dec");
    EXPECT_EQ(VoorleesTekst(""), "");
}

TEST(Voorlezen, SharedBirthdaysNamedThreeDaysAtMost)
{
    Experiment e = Started(0, "60");
    // Seed 0, 60 persons: six days are shared, one of them by three persons.
    e.TrekGroep();
    // The days follow the lowest person number that shares them, here 8, 16 and 19, not the
    // calendar: the draw of 23 above names 29 oktober before 8 januari. Three of the six days are
    // named, which leaves 3.
    EXPECT_EQ(GedeeldeVerjaardagen(e), "personen 8 en 25 op 1 maart, 16 en 60 op 18 april, 19, 35 en "
                                       "47 op 10 oktober en nog 3 gedeelde verjaardagen");
    // The persons named are the ones the grid marks.
    for (int p : {8, 25, 16, 60, 19, 35, 47})
        EXPECT_TRUE(e.GroepTabel().cell(Experiment::MarkeringKolom(p), Experiment::Rij(p))
                        .ends_with("***"))
            << "person " << p;
    // Before the first draw nobody.
    EXPECT_EQ(GedeeldeVerjaardagen(Started(0, "60")), "");
}

TEST(Voorlezen, TheExperimentDescribesItsOwnRun)
{
    Experiment e = Started(0, "25", ".");
    EXPECT_EQ(VerloopTekst(e), "Nog geen groepen getrokken");
    e.TrekGroepen(3);
    // Two of three groups are favourable, 66.7 %. After so few groups the band is about 56 points
    // wide on either side, so this lies well inside.
    EXPECT_EQ(VerloopTekst(e), "Na 3 groepen: 66.7 % gunstig; P(25) = 56.9 %; binnen de band");
    e.NieuwAantal();
    EXPECT_EQ(VerloopTekst(e), "Nog geen groepen getrokken");
}

} // namespace
