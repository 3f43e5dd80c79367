// SPDX-License-Identifier: GPL-3.0-or-later
// A count as the windows write it: the locale's separator between its thousands from 1000 on.
#include "engine/common/getal_schrijven.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct Geschreven {
    std::string name;
    std::int64_t getal;
    std::string punt;   // a Dutch locale's
    std::string spatie; // a narrow no-break space, as a French locale's
};

class Writes : public testing::TestWithParam<Geschreven> {};

TEST_P(Writes, WithTheSeparatorBetweenThousands)
{
    EXPECT_EQ(GetalTekst(GetParam().getal, "."), GetParam().punt);
    EXPECT_EQ(GetalTekst(GetParam().getal, "\u202f"), GetParam().spatie);
}

INSTANTIATE_TEST_SUITE_P(
    GetalSchrijven, Writes,
    testing::Values(Geschreven{"zero", 0, "0", "0"},
                    Geschreven{"below_a_thousand", 999, "999", "999"},
                    Geschreven{"a_thousand", 1000, "1.000", "1\u202f000"},
                    Geschreven{"four_digits", 1105, "1.105", "1\u202f105"},
                    Geschreven{"ten_thousand", 10000, "10.000", "10\u202f000"},
                    Geschreven{"a_million", 1000000, "1.000.000", "1\u202f000\u202f000"},
                    Geschreven{"negative", -12345, "-12.345", "-12\u202f345"},
                    Geschreven{"negative_below_a_thousand", -999, "-999", "-999"},
                    Geschreven{"smallest_of_64_bits", std::numeric_limits<std::int64_t>::min(),
                               "-9.223.372.036.854.775.808",
                               "-9\u202f223\u202f372\u202f036\u202f854\u202f775\u202f808"}),
    ParamName{});

TEST(GetalSchrijven, TheLocalesSeparatorOnceSet)
{
    EXPECT_EQ(Duizendtal(), ".");
    EXPECT_EQ(GetalTekst(10000), "10.000");
    ZetDuizendtal(",");
    EXPECT_EQ(GetalTekst(10000), "10,000");
    ZetDuizendtal(".");
    EXPECT_EQ(GetalTekst(10000), "10.000");
}

} // namespace
