// SPDX-License-Identifier: GPL-3.0-or-later
// The class's grid as a screen reader reads it: dates with their month in full, markers as words.
#include "engine/onderzoek/klasgroep_voorlezen.h"

#include "param_name.h"

#include <gtest/gtest.h>

namespace {

struct Cel {
    const char* name;
    int kolom;
    const char* cel;
    const char* gelezen;
};

class KlasgroepVoorlezenTest : public testing::TestWithParam<Cel> {};

TEST_P(KlasgroepVoorlezenTest, ReadsTheCellInWords)
{
    EXPECT_EQ(KlasgroepVoorleesTekst(GetParam().kolom, GetParam().cel), GetParam().gelezen);
}

INSTANTIATE_TEST_SUITE_P(
    Klasgroep, KlasgroepVoorlezenTest,
    testing::Values(Cel{"person", 0, "12", "12"}, Cel{"march", 1, "12 maa", "12 maart"},
                    Cel{"may_stays", 1, "31 mei", "31 mei"}, Cel{"june", 1, "5 jun", "5 juni"},
                    Cel{"leap_day", 1, "29 feb", "29 februari"},
                    Cel{"december", 1, "31 dec", "31 december"}, Cel{"empty_date", 1, "", ""},
                    Cel{"marker", 2, "1***", "gelijke verjaardag 1"}, Cel{"no_marker", 2, "", ""}),
    ParamName{});

} // namespace
