// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/kans/probability.h"
#include "engine/klasresultaat/klasuitleg.h"
#include "engine/onderzoek/exacte_kans.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekuitleg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Bevat(const std::string& tekst, const std::string& deel)
{
    return tekst.find(deel) != std::string::npos;
}

TEST(OnderzoekUitleg, PairsExplainWhy23AndNot183)
{
    const Jaar jaar;
    for (std::int32_t n : {2, 23, 40}) {
        const std::string uitleg = ZelfdeDagUitleg(jaar, n, 2, ",");
        EXPECT_TRUE(Bevat(uitleg, "50 % bij 23 personen")) << uitleg;
        EXPECT_TRUE(Bevat(uitleg, std::to_string(n) + " personen vormen " +
                                      std::to_string(n * (n - 1) / 2)))
            << uitleg;
        EXPECT_TRUE(Bevat(uitleg, "(de complementregel): hier " +
                                      KansTekst(ExacteKansZelfdeDag(jaar, n, 2), ",")))
            << uitleg;
    }
    EXPECT_TRUE(Bevat(ZelfdeDagUitleg(jaar, 23, 2, ","), "365/365 × 364/365 × … × 343/365"));
    EXPECT_TRUE(Bevat(ZelfdeDagUitleg(jaar, 1, 2, ","), "1 persoon vormt 0 paren"));
}

TEST(OnderzoekUitleg, ThreeOnOneDayNeedsItsOwnThreshold)
{
    const std::string uitleg = ZelfdeDagUitleg(Jaar(), 88, 3, ",");
    EXPECT_TRUE(uitleg.starts_with("Drie op één dag")) << uitleg;
    EXPECT_TRUE(
        Bevat(uitleg, "pas 50 % vanaf " + std::to_string(HelftVanaf(Jaar(), 3)) + " personen"))
        << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "88 personen vormen 109736 drietallen")) << uitleg;
}

TEST(OnderzoekUitleg, MyBirthdayCountsOnlyThePairsWithMe)
{
    const std::string uitleg = MijnVerjaardagUitleg(Jaar(), 22, ",");
    EXPECT_TRUE(Bevat(uitleg, "pas 50 % vanaf 253 anderen")) << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "22 in plaats van 253")) << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "(364/365) tot de macht 22; 1 min dat is " +
                                  KansTekst(ExacteKansOpMijnVerjaardag(Jaar(), 22), ",")))
        << uitleg;
}

TEST(OnderzoekUitleg, TheFirstSharedBirthdayGivesItsMeanAndMedian)
{
    const EersteGedeeldeVerdeling verdeling = EersteGedeelde(Jaar(), 2);
    const std::string uitleg = EersteGedeeldeUitleg(Jaar(), 2, ",");
    EXPECT_TRUE(Bevat(uitleg, "Gemiddeld zijn er " + DecimaalTekst(verdeling.verwachting, 1, ",") +
                                  " personen nodig"))
        << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "na " + std::to_string(verdeling.mediaan) + " personen")) << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "24,6")) << uitleg;
}

TEST(OnderzoekUitleg, TheYearSaysWhatItChanges)
{
    EXPECT_EQ(JaarUitleg(Jaar()), "");
    EXPECT_TRUE(Bevat(JaarUitleg(Jaar(Jaar::Soort::Schrikkel)), "29 februari"));
    EXPECT_TRUE(Bevat(JaarUitleg(Jaar(Jaar::Soort::Maanden)), "Met 12 maanden"));
    EXPECT_TRUE(Bevat(ZelfdeDagUitleg(Jaar(Jaar::Soort::Weekdagen), 4, 2, ","), "7 weekdagen"));
}

TEST(KlasresultaatUitleg, TheLargeDotIsTheWholeClass)
{
    Klasresultaat klas;
    EXPECT_TRUE(Bevat(KlasresultaatUitleg(klas, std::nullopt, ","), "zodra de eerste codes"));
    EXPECT_TRUE(Bevat(KlasresultaatUitleg(klas, std::nullopt, ","), "logaritmisch"));
    const std::int64_t gunstig = Naspelen(23, 1000, 7u);
    klas.VoegToe(DeelcodeTekst({23, 1000, gunstig, 7u}));
    while (!klas.Naspeel(1'000'000)) {
    }
    const std::string uitleg = KlasresultaatUitleg(klas, 23, ",");
    EXPECT_TRUE(Bevat(uitleg, "1 code met groepen van 23 personen, samen 1000 groepen, "
                              "waarvan " +
                                  ProcTekst(gunstig / 10.0, ",") + " gunstig"))
        << uitleg;
    EXPECT_TRUE(Bevat(uitleg, "P(23) = 50,7 %")) << uitleg;
}

} // namespace
