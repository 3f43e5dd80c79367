// SPDX-License-Identifier: GPL-3.0-or-later
// "Eerste gedeelde verjaardag": the mean and the median of the runs counted, and the expected
// number and the exact median beside them, against values worked out here, at their edges: an
// even number of runs whose middle two differ, a year of two days where exactly half the runs
// end at the first possible person.
#include "engine/onderzoek/onderzoekvenster.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Uitslag = Onderzoekvenster::Uitslag;

constexpr int kEersteGedeelde = static_cast<int>(Onderzoekvenster::Vraag::EersteGedeelde);

// "24,6": one decimal, a comma, rounded half up; value must not lie on a half of a tenth.
std::string OneDecimal(double value)
{
    const auto tenths = static_cast<long long>(std::floor(value * 10 + 0.5));
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

struct Setting {
    const char* name;
    int jaar;          // the index of the year's item
    const char* dagen; // typed into Dagen for a year of one's own choice
    int k;
    // The exact expected number and median, worked out by hand for a year of 2 days and three
    // on one day; empty to work them out here for pairs in equally likely days.
    const char* verwacht = "";
    int mediaan = 0;
};

Onderzoekvenster Venster(const Setting& setting)
{
    Onderzoekvenster venster(",", [] { return 45296789u; });
    venster.VraagChange(kEersteGedeelde);
    venster.JaarChange(setting.jaar);
    if (setting.dagen)
        venster.DagenChange(setting.dagen);
    venster.ZelfdeChange(setting.k - 2);
    return venster;
}

class MeanAndMedian : public testing::TestWithParam<Setting> {};

// E[T] = sum over t >= 0 of P(no pair among t), and the median the smallest t with P(T <= t) at
// least a half.
TEST_P(MeanAndMedian, TheoryIsTheExactExpectationAndMedian)
{
    const Setting& setting = GetParam();
    const Onderzoekvenster venster = Venster(setting);
    std::string verwacht = setting.verwacht;
    int mediaan = setting.mediaan;
    if (verwacht.empty()) {
        const double days = venster.JaarInGebruik()->AantalDagen();
        double none = 1.0;
        double sum = 0.0;
        for (int t = 0; none > 0; ++t) {
            sum += none;
            if (mediaan == 0 && 1 - none >= 0.5)
                mediaan = t;
            none *= (days - t) / days;
        }
        verwacht = OneDecimal(sum);
    }
    EXPECT_EQ(venster.UitslagBijschrift(Uitslag::Theorie), "Verwacht aantal personen:");
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Theorie), verwacht);
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Helft),
              "50 % na hoogstens " + std::to_string(mediaan) + " personen");
}

// After every single run, the mean shown is the runs' mean to one decimal and the median the
// lower middle one of the runs sorted: of an even number, the smaller of the two middle ones.
TEST_P(MeanAndMedian, CountedMeanAndMedianAreThoseOfTheRuns)
{
    const Setting& setting = GetParam();
    Onderzoekvenster venster = Venster(setting);
    EXPECT_EQ(venster.UitslagBijschrift(Uitslag::Gunstig), "Gemiddeld aantal personen:");
    EXPECT_EQ(venster.UitslagBijschrift(Uitslag::Procent), "Mediaan:");
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Gunstig), "");
    EXPECT_EQ(venster.UitslagTekst(Uitslag::Procent), "");
    std::vector<int> runs;
    std::vector<std::int64_t> before;
    bool middlesDiffered = false;
    for (int run = 1; run <= 101; ++run) {
        venster.TrekClick(1);
        const std::vector<std::int64_t>& now = venster.Aantallen();
        int t = 0;
        while (t < static_cast<int>(now.size()) &&
               now[static_cast<std::size_t>(t)] == (static_cast<std::size_t>(t) < before.size()
                                                        ? before[static_cast<std::size_t>(t)]
                                                        : 0))
            ++t;
        ASSERT_LT(t, static_cast<int>(now.size()));
        EXPECT_NE(venster.LaatsteGroep().find("na " + std::to_string(t) + " personen"),
                  std::string::npos)
            << venster.LaatsteGroep();
        before = now;
        runs.push_back(t);
        std::vector<int> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        SCOPED_TRACE("after " + std::to_string(n) + " runs");
        if (n % 2 == 0 && sorted[n / 2 - 1] != sorted[n / 2])
            middlesDiffered = true;
        EXPECT_EQ(venster.UitslagTekst(Uitslag::Procent), std::to_string(sorted[(n - 1) / 2]));
        long long sum = 0;
        for (const int value : runs)
            sum += value;
        // A mean on a half of a tenth may be shown either way; it lies within half a tenth.
        const std::string shown = venster.UitslagTekst(Uitslag::Gunstig);
        if ((sum * 20) % static_cast<long long>(n) == 0 &&
            (sum * 20 / static_cast<long long>(n)) % 2 == 1)
            EXPECT_TRUE(shown == OneDecimal(static_cast<double>(sum) / n - 0.01) ||
                        shown == OneDecimal(static_cast<double>(sum) / n + 0.01))
                << shown;
        else
            EXPECT_EQ(shown, OneDecimal(static_cast<double>(sum) / static_cast<double>(n)));
        EXPECT_EQ(venster.UitslagTekst(Uitslag::Groepen), std::to_string(n));
    }
    EXPECT_TRUE(middlesDiffered) << "no even number of runs with two different middle ones";
}

INSTANTIATE_TEST_SUITE_P(
    Onderzoekvenster, MeanAndMedian,
    testing::Values(
        Setting{"pairs_in_365_days", 0, nullptr, 2}, Setting{"pairs_in_366_days", 1, nullptr, 2},
        Setting{"pairs_in_12_months", 3, nullptr, 2}, Setting{"pairs_in_7_weekdays", 4, nullptr, 2},
        // Half of the runs end at 2 persons, so the median is 2 exactly at its edge.
        Setting{"pairs_in_2_days", 5, "2", 2, "2,5", 2}, Setting{"pairs_in_3_days", 5, "3", 2},
        // P(T > 3) = 3/4, P(T > 4) = 6/16, P(T > 5) = 0.
        Setting{"three_in_2_days", 5, "2", 3, "4,1", 4}),
    ParamName());

} // namespace
