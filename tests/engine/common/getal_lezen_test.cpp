// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/getal_lezen.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The two forms the windows read: the main window's size field, and Form5's fields.
constexpr Getalvorm kGewoon{};
// Blanks around the number may be tabs here, and its thousands may be grouped. The digit limit
// counts leading zeros too, so "0000000023" is refused although 23 lies well within the bounds.
constexpr Getalvorm kGegroepeerd{.wit = " \t",
                                 .groepen = true,
                                 .maxCijfers = 9,
                                 .kleinste = -999'999'999,
                                 .grootste = 999'999'999};

// An empty optional means that the form must refuse the text, which differs from reading 0: "-0"
// gives 0, "-" gives nothing.
struct Gelezen {
    std::string name;
    std::string tekst;
    std::optional<std::int64_t> gewoon;
    std::optional<std::int64_t> gegroepeerd;
};

class Reads : public testing::TestWithParam<Gelezen> {};

TEST_P(Reads, EachFormItsOwnNumbers)
{
    // The same text goes through both forms, so one case also shows where they part: "10.000" is
    // refused here and is 10'000 below.
    EXPECT_EQ(LeesGetal(GetParam().tekst, kGewoon), GetParam().gewoon);
    EXPECT_EQ(LeesGetal(GetParam().tekst, kGegroepeerd), GetParam().gegroepeerd);
}

// A grouped number has one to three digits first, then groups of exactly three, with one kind of
// separator throughout. So "1000.000", "10.00" and "1.000 000" are refused. The plain form ends at
// the edges of 32 bits: 2147483647 is read, one more is refused. A number too long for 64 bits
// must be refused as well, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    GetalLezen, Reads,
    testing::Values(Gelezen{"plain", "23", 23, 23}, Gelezen{"spaces_around", "  23 ", 23, 23},
                    Gelezen{"tab_around", "\t23", std::nullopt, 23}, Gelezen{"signs", "-7", -7, -7},
                    Gelezen{"plus", "+60", 60, 60}, Gelezen{"minus_zero", "-0", 0, 0},
                    Gelezen{"nothing", "", std::nullopt, std::nullopt},
                    Gelezen{"only_blanks", "   ", std::nullopt, std::nullopt},
                    Gelezen{"only_a_sign", "-", std::nullopt, std::nullopt},
                    Gelezen{"letters", "2e3", std::nullopt, std::nullopt},
                    Gelezen{"grouped_by_points", "10.000", std::nullopt, 10'000},
                    Gelezen{"grouped_by_blanks", "1 000 000", std::nullopt, 1'000'000},
                    Gelezen{"mixed_separators", "1.000 000", std::nullopt, std::nullopt},
                    Gelezen{"group_of_two", "10.00", std::nullopt, std::nullopt},
                    Gelezen{"four_before_a_group", "1000.000", std::nullopt, std::nullopt},
                    Gelezen{"decimal_comma", "2,5", std::nullopt, std::nullopt},
                    Gelezen{"largest_of_32_bits", "2147483647", 2147483647, std::nullopt},
                    Gelezen{"past_32_bits", "2147483648", std::nullopt, std::nullopt},
                    Gelezen{"smallest_of_32_bits", "-2147483648", -2147483648LL, std::nullopt},
                    Gelezen{"nine_digits", "999999999", 999'999'999, 999'999'999},
                    Gelezen{"ten_digits_by_zeros", "0000000023", 23, std::nullopt},
                    Gelezen{"past_64_bits", "99999999999999999999999", std::nullopt, std::nullopt}),
    ParamName{});

} // namespace
