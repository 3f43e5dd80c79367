// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/naspeling.h"
#include "engine/kans/probability.h"
#include "engine/klasresultaat/trechter.h"
#include "engine/plot/plot_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Takes the favourable count from a replay, so the class counts the code once it has replayed it.
// A made-up count would end up as a code that does not match.
std::string Echt(std::int32_t aantal, std::int64_t groepen, std::uint32_t startZaad)
{
    return DeelcodeTekst({aantal, groepen, Naspelen(aantal, groepen, startZaad), startZaad});
}

// Fixed measures keep the layout independent of the installed fonts. Text is 7 wide per byte, so
// "100" is 21 wide and a sign of two bytes in UTF-8 counts for 14.
plot::FontMeasures Maten()
{
    plot::FontMeasures maten;
    maten.ascent = 10;
    maten.descent = 3;
    maten.lineSpacing = 15;
    maten.xHeight = 6;
    maten.titleAscent = 11;
    maten.titleLineSpacing = 16;
    maten.width = [](std::string_view tekst) { return 7.0 * static_cast<double>(tekst.size()); };
    return maten;
}

TEST(Trechter, HoldsTheCountedRunsOfOneSizeAndTheirPooledResult)
{
    Klasresultaat klas;
    // The fourth code repeats the first, and the fifth claims 0 favourable of 100 where a replay
    // from start state 4 finds another number. Three runs remain: two of size 23 and one of size
    // 30.
    klas.VoegToe(Echt(23, 100, 1u) + " " + Echt(23, 300, 2u) + " " + Echt(30, 50, 3u) + " " +
                 Echt(23, 100, 1u) + " " + DeelcodeTekst({23, 100, 0, 4u}));
    // The work is counted in birthdays: 23 * (100 + 300 + 100) + 30 * 50 = 13,000 for the four
    // different runs, far below this limit, so one call settles them all.
    klas.Naspeel(1'000'000'000);

    const Trechter trechter = TrechterVan(klas, 23);
    EXPECT_DOUBLE_EQ(trechter.kans, BerekenKans(23));
    // The double and the wrong code are no runs of the class.
    ASSERT_EQ(trechter.runs.size(), 2u);
    EXPECT_EQ(trechter.runs[1].x, 300.0);
    EXPECT_DOUBLE_EQ(trechter.runs[1].y, 100.0 * static_cast<double>(Naspelen(23, 300, 2u)) / 300);
    ASSERT_TRUE(trechter.samen);
    // 100 + 300 groups; with the double and the wrong code it would be 600.
    EXPECT_EQ(trechter.samen->x, 400.0);
    EXPECT_DOUBLE_EQ(trechter.samen->y, klas.Totalen()[0].procent);
    EXPECT_EQ(TrechterAantallen(klas), (std::vector<std::int32_t>{23, 30}));
    // A size without counted runs has no pooled result, so samen must be tested before it is
    // dereferenced.
    EXPECT_FALSE(TrechterVan(klas, 40).samen);

    // The groups' axis is logarithmic, from 1 to the power of ten that reaches the pooled result,
    // numbered at each power; every power of ten takes the same length.
    const plot::Plot plot = plot::LayOut(TrechterAanvraag(trechter, 600, 400, 1, "."), Maten());
    EXPECT_TRUE(plot.logarithmic);
    // The pooled result lies at 400 groups, and the next power of ten is 1000.
    EXPECT_EQ(plot.xEnd, 1000);
    std::vector<std::string> getallen;
    for (const plot::Tick& tick : plot.xTicks)
        getallen.push_back(tick.label.text);
    EXPECT_EQ(getallen, (std::vector<std::string>{"1", "10", "100", "1.000"}));
    // From 1 to 1000 is three powers of ten, so each takes a third of the width. Hence 100 lies
    // two steps from the left, and 30 and 300 lie one step apart.
    const double macht = plot.area.width / 3;
    EXPECT_NEAR(plot.at(100, 50).x, plot.area.left + 2 * macht, 1e-9);
    EXPECT_NEAR(plot.at(300, 50).x - plot.at(30, 50).x, macht, 1e-9);
    ASSERT_EQ(plot.legend.size(), 4u);
    EXPECT_EQ(plot.legend[0].role, plot::Role::Run);
    // Each legend entry names what its swatch stands for.
    std::vector<std::pair<plot::Role, std::string>> legende;
    for (const plot::LegendEntry& entry : plot.legend)
        legende.emplace_back(entry.role, entry.label.text);
    EXPECT_EQ(legende, (std::vector<std::pair<plot::Role, std::string>>{
                           {plot::Role::Run, "reeks van een leerling"},
                           {plot::Role::Pooled, "klas samen"},
                           {plot::Role::Chance, "kans P(n)"},
                           {plot::Role::Band, "95 %-band"}}));
    EXPECT_EQ(plot.legend[1].role, plot::Role::Pooled);
    const plot::Marks samen = plot::PooledMark(plot, *trechter.samen);
    EXPECT_NEAR(samen.centres[0].x, plot.area.left + std::log10(400) * macht, 1e-9);
    EXPECT_LT(samen.centres[0].x, plot.area.right());
    EXPECT_GT(samen.radius, plot::RunMarks(plot, trechter.runs).radius);
}

// Runs with the same result lie on one dot; the funnel says how many share it, beside the dot.
TEST(Trechter, CountsTheRunsThatShareADot)
{
    // Three runs of ten groups with the same number favourable, and one with another number.
    std::vector<std::uint32_t> zelfde;
    // Zero means not found yet; the search starts at 1, so no start state it finds can be mistaken
    // for it.
    std::uint32_t anders = 0;
    const std::int64_t doel = Naspelen(23, 10, 1u);
    for (std::uint32_t zaad = 1; zelfde.size() < 3 || anders == 0; ++zaad) {
        if (Naspelen(23, 10, zaad) == doel) {
            // The search may still be waiting for a differing run after three equal ones are
            // found, so the list is held at three here.
            if (zelfde.size() < 3)
                zelfde.push_back(zaad);
        } else if (anders == 0) {
            anders = zaad;
        }
    }
    Klasresultaat klas;
    // The last code is a double of the first. It must not raise the shared dot from 3 to 4, nor
    // the number of runs from 4 to 5.
    klas.VoegToe(Echt(23, 10, zelfde[0]) + " " + Echt(23, 10, anders) + " " +
                 Echt(23, 10, zelfde[1]) + " " + Echt(23, 10, zelfde[2]) + " " +
                 Echt(23, 10, zelfde[0]));
    klas.Naspeel(1'000'000'000);

    const Trechter trechter = TrechterVan(klas, 23);
    ASSERT_EQ(trechter.runs.size(), 4u);
    ASSERT_EQ(trechter.samenvallend.size(), 1u);
    EXPECT_EQ(trechter.samenvallend[0].keer, 3);
    EXPECT_EQ(trechter.samenvallend[0].punt.x, 10.0);
    // The height is a percentage: 100 * doel / 10 groups is 10 * doel.
    EXPECT_DOUBLE_EQ(trechter.samenvallend[0].punt.y, 10.0 * static_cast<double>(doel));

    const plot::Plot plot = plot::LayOut(TrechterAanvraag(trechter, 600, 400, 1, "."), Maten());
    const std::vector<Telling> tellingen = TrechterTellingen(plot, trechter);
    ASSERT_EQ(tellingen.size(), 1u);
    EXPECT_EQ(tellingen[0].tekst, "3×");
    const plot::Point stip = plot.at(10, 10.0 * static_cast<double>(doel));
    const double radius = plot::RunMarks(plot, trechter.runs).radius;
    EXPECT_DOUBLE_EQ(tellingen[0].plaats.y, stip.y);
    EXPECT_GT(tellingen[0].plaats.x, stip.x + radius);
    // With the check above, the count starts beyond the dot's edge but less than one dot's width
    // away from it.
    EXPECT_LT(tellingen[0].plaats.x, stip.x + 3 * radius);

    // A dot of one run carries no count.
    Klasresultaat eenmaal;
    eenmaal.VoegToe(Echt(23, 10, zelfde[0]) + " " + Echt(23, 10, anders));
    eenmaal.Naspeel(1'000'000'000);
    EXPECT_TRUE(TrechterVan(eenmaal, 23).samenvallend.empty());
}

} // namespace
