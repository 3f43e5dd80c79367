// SPDX-License-Identifier: GPL-3.0-or-later
#include "voorlezen.h"

#include "experiment.h"

#include <gtest/gtest.h>

namespace {

// The clock returns the given seed, so the draws can be repeated. The size goes in as text, as
// from the field, and only after Initialiseer.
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
    // Only a count of one takes the singular; zero reads as a plural.
    EXPECT_EQ(GunstigSamenvatting(0, 1), "0 gunstige groepen van 1");
    EXPECT_EQ(GunstigSamenvatting(1, 2), "1 gunstige groep van 2");
    EXPECT_EQ(GunstigSamenvatting(3, 5), "3 gunstige groepen van 5");
    Experiment e = Started(0, "23");
    EXPECT_EQ(StandSamenvatting(e), "nog geen groepen getrokken");
    // TrekGroep runs before the body of TrekkingAankondiging, so the announcement already counts
    // the new group: 0 of 1, and below 1 of 2, which is 50,0 %.
    EXPECT_EQ(TrekkingAankondiging(e, e.TrekGroep()),
              "Groep 1: niet gunstig. 0 gunstige groepen van 1, 0,0 %");
    EXPECT_EQ(StandSamenvatting(e), "0 gunstige groepen van 1, 0,0 %");
    EXPECT_EQ(TrekkingAankondiging(e, e.TrekGroep()),
              "Groep 2: gunstig. 1 gunstige groep van 2, 50,0 %");
    EXPECT_EQ(VoorleesTekst("1***"), "gelijke verjaardag 1");
    EXPECT_EQ(VoorleesTekst("12***"), "gelijke verjaardag 12");
    EXPECT_EQ(VoorleesTekst("4 dec"), "4 dec");
    EXPECT_EQ(VoorleesTekst(""), "");
}

TEST(Voorlezen, TheExperimentDescribesItsOwnRun)
{
    Experiment e = Started(0, "25", ".");
    EXPECT_EQ(VerloopTekst(e), "Nog geen groepen getrokken");
    e.TrekGroepen(3);
    // Two of the three groups were favourable, 66.7 %. After so few groups the band around 56.9 %
    // is wide, so that still falls inside. The decimal point is the separator given to Started.
    EXPECT_EQ(VerloopTekst(e), "Na 3 groepen: 66.7 % gunstig; P(25) = 56.9 %; binnen de band");
    // A new size discards the run, so the text is that of the start again.
    e.NieuwAantal();
    EXPECT_EQ(VerloopTekst(e), "Nog geen groepen getrokken");
}

} // namespace
