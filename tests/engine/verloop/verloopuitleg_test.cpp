// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/getal_schrijven.h"
#include "engine/experiment/hoofdvenster.h"
#include "engine/kans/band.h"
#include "engine/kans/probability.h"
#include "engine/verloop/verloopuitleg.h"
#include "engine/verloop/verloopvenster.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The explanation carries the run's own numbers: its size, P(n), the band after the groups drawn
// (after 100 before the first), and whether the run stands inside it.
struct Stand {
    std::string name;
    std::int32_t aantal;
    // Zero stands for a run before its first group: the band is then worked out for 100 groups,
    // and procent and binnen are not looked at.
    std::int64_t groepen;
    double procent;
    // Written by hand rather than worked out from the band, so that the test checks
    // VerloopUitleg's own verdict.
    bool binnen;
};

class TheCourseIsExplained : public testing::TestWithParam<Stand> {};

TEST_P(TheCourseIsExplained, WithTheRunsOwnNumbers)
{
    const Stand& stand = GetParam();
    const std::string uitleg = VerloopUitleg(stand.aantal, stand.groepen, stand.procent, ",");
    const std::string n = std::to_string(stand.aantal);
    const double kans = BerekenKans(stand.aantal);
    // BerekenKans gives a fraction, so it is scaled by 100 for ProcTekst; the limits of Band95 are
    // percentages already and go in as they are.
    EXPECT_NE(uitleg.find("P(" + n + ") = " + ProcTekst(100 * kans, ",")), std::string::npos);
    const std::int64_t bandGroepen = stand.groepen > 0 ? stand.groepen : 100;
    const Band band = Band95(kans, static_cast<double>(bandGroepen));
    // The search stops at "groep", so that it matches the singular after one group as well as
    // "groepen" after a thousand.
    EXPECT_NE(uitleg.find("na " + GetalTekst(bandGroepen) + " groep"), std::string::npos) << uitleg;
    EXPECT_NE(uitleg.find("loopt de band van " + ProcTekst(band.onder, ",") + " tot " +
                          ProcTekst(band.boven, ",")),
              std::string::npos)
        << uitleg;
    EXPECT_NE(uitleg.find("bij 95 van de 100 klassen valt het percentage na zoveel groepen binnen "
                          "deze band"),
              std::string::npos);
    // The comma before the word ties the match to the verdict on this run, apart from the fixed
    // sentence about 95 of the 100 classes. Without a group there is no percentage to judge, and
    // the sentence about it must be left out.
    if (stand.groepen > 0)
        EXPECT_NE(uitleg.find(std::string(stand.binnen ? ", binnen" : ", buiten") + " de band"),
                  std::string::npos)
            << uitleg;
    else
        EXPECT_EQ(uitleg.find("Jouw percentage"), std::string::npos);
    EXPECT_NE(uitleg.find(VProduct(stand.aantal) + ", een product van " + n), std::string::npos);
}

// P(23) is about 50.7 %, and after 1000 groups the band reaches roughly 3 points to either side:
// 51.0 lies inside it and 40.0 far outside. The case of one group covers the smallest run that has
// a percentage.
INSTANTIATE_TEST_SUITE_P(VerloopUitleg, TheCourseIsExplained,
                         testing::Values(Stand{"before_the_first_group", 23, 0, 0, false},
                                         Stand{"inside_after_a_thousand", 23, 1000, 51.0, true},
                                         Stand{"outside_after_a_thousand", 23, 1000, 40.0, false},
                                         Stand{"one_group_of_sixty", 60, 1, 100.0, true}),
                         ParamName{});

TEST(VerloopUitleg, SpellsVAsAProductOfNFactors)
{
    EXPECT_EQ(VProduct(1), "365");
    EXPECT_EQ(VProduct(3), "365 × 364 × 363");
    // The last factor is 365 - n + 1, so 343 for 23 people. Three factors are written out in full;
    // a long product keeps its first two and its last.
    EXPECT_EQ(VProduct(23), "365 × 364 × … × 343");
}

// The course window's controller explains the run as it stands, and follows it as it goes on.
struct Verloopstap {
    std::string name;
    std::int32_t groepen; // drawn through the course window's batches
};

class TheCourseWindowExplains : public testing::TestWithParam<Verloopstap> {};

TEST_P(TheCourseWindowExplains, TheRunAsItStands)
{
    // The clock is the source of the seed; a constant one makes each run of the test draw the same
    // groups.
    Hoofdvenster hoofd{",", [] { return 45296789u; }};
    hoofd.FormCreate();
    hoofd.UpDown1Getoond();
    Verloopvenster verloop{hoofd};
    // Draws in batches of at most 1000: 4000 takes four of them, 10 takes one, and 0 leaves the
    // loop unentered, so that the run has not begun.
    for (std::int32_t over = GetParam().groepen; over > 0; over -= 1000)
        verloop.TrekClick(std::min(over, 1000));
    const Experiment& experiment = hoofd.experiment();
    ASSERT_EQ(experiment.AantGroepen(), GetParam().groepen);
    const std::string uitleg = verloop.Uitleg();
    // Equality with a direct call shows that the controller passes on the experiment's size,
    // count, percentage and decimal separator. The checks below look for the numbers themselves.
    EXPECT_EQ(uitleg, VerloopUitleg(experiment.Aantal(), experiment.AantGroepen(),
                                    experiment.ProcGunstig(), ","));
    // The starting size is written out instead of read from the experiment, so a window that
    // starts with another size fails here.
    const double kans = BerekenKans(25);
    const std::int64_t bandGroepen = GetParam().groepen > 0 ? GetParam().groepen : 100;
    const Band band = Band95(kans, static_cast<double>(bandGroepen));
    EXPECT_NE(uitleg.find("na " + GetalTekst(bandGroepen) + " groep"), std::string::npos) << uitleg;
    EXPECT_NE(uitleg.find("loopt de band van " + ProcTekst(band.onder, ",") + " tot " +
                          ProcTekst(band.boven, ",")),
              std::string::npos)
        << uitleg;
    if (GetParam().groepen > 0) {
        EXPECT_NE(uitleg.find("Jouw percentage is nu " + ProcTekst(experiment.ProcGunstig(), ",")),
                  std::string::npos)
            << uitleg;
    }
    // For 25 people the last factor is 365 - 25 + 1 = 341.
    EXPECT_NE(uitleg.find("365 × 364 × … × 341, een product van 25 factoren"), std::string::npos)
        << uitleg;
}

INSTANTIATE_TEST_SUITE_P(Verloopvenster, TheCourseWindowExplains,
                         testing::Values(Verloopstap{"before_the_first_group", 0},
                                         Verloopstap{"after_ten_groups", 10},
                                         Verloopstap{"after_four_thousand", 4000}),
                         ParamName{});

} // namespace
