// SPDX-License-Identifier: GPL-3.0-or-later
// A count as the windows write it: the locale's separator between its thousands from 1000 on,
// and every text of the windows that writes a count with it; share codes keep their digits.
#include "engine/common/getal_schrijven.h"

#include "engine/deelcode/deelcode.h"
#include "engine/deelcode/naspeling.h"
#include "engine/experiment/experimentteksten.h"
#include "engine/klasresultaat/klasresultaat.h"
#include "engine/klasresultaat/klasteksten.h"
#include "engine/klasresultaat/klasuitleg.h"
#include "engine/onderzoek/jaar.h"
#include "engine/onderzoek/onderzoekteksten.h"
#include "engine/onderzoek/onderzoekuitleg.h"
#include "engine/verloop/verloopuitleg.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks GetalTekst first with a separator passed in, then with the shared one that ZetDuizendtal
// sets, and last through the windows' texts. Those texts are given no thousands separator, so they
// rely on the shared one being a point, and a test that changes it has to put it back. The cases
// for the windows hold functions, which run in the test body, and several of them share one
// replayed class.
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
    // This separator takes three bytes in UTF-8, so it has to be handled as a string and not as a
    // single char.
    EXPECT_EQ(GetalTekst(GetParam().getal, "\u202f"), GetParam().spatie);
}

// Groups of three are counted from the right and the sign is no digit: -999 stays whole, -12345
// becomes "-12.345". The smallest 64-bit number has no positive counterpart in its own type, so
// writing it by negating it first would overflow.
INSTANTIATE_TEST_SUITE_P(
    GetalSchrijven, Writes,
    testing::Values(Geschreven{"zero", 0, "0", "0"},
                    Geschreven{"below_a_thousand", 999, "999", "999"},
                    Geschreven{"a_thousand", 1000, "1.000", "1\u202f000"},
                    Geschreven{"four_digits", 1105, "1.105", "1\u202f105"},
                    Geschreven{"ten_thousand", 10000, "10.000", "10\u202f000"},
                    Geschreven{"a_hundred_thousand", 100000, "100.000", "100\u202f000"},
                    Geschreven{"a_million", 1000000, "1.000.000", "1\u202f000\u202f000"},
                    Geschreven{"negative", -12345, "-12.345", "-12\u202f345"},
                    Geschreven{"negative_below_a_thousand", -999, "-999", "-999"},
                    Geschreven{"smallest_of_64_bits", std::numeric_limits<std::int64_t>::min(),
                               "-9.223.372.036.854.775.808",
                               "-9\u202f223\u202f372\u202f036\u202f854\u202f775\u202f808"}),
    ParamName{});

TEST(GetalSchrijven, TheLocalesSeparatorOnceSet)
{
    // The point is the separator before one is set; this holds only while no earlier test has left
    // another behind.
    EXPECT_EQ(Duizendtal(), ".");
    EXPECT_EQ(GetalTekst(10000), "10.000");
    ZetDuizendtal(",");
    EXPECT_EQ(GetalTekst(10000), "10,000");
    // Put back for the tests that follow, which expect points.
    ZetDuizendtal(".");
    EXPECT_EQ(GetalTekst(10000), "10.000");
}

// A class with one run of 23 persons and 1105 groups, replayed.
const Klasresultaat& KlasMetLangeReeks()
{
    // Built at the first call and kept until the program ends, so the cases share one replay and
    // the reference stays valid.
    static const Klasresultaat klas = [] {
        Klasresultaat nieuw;
        // The favourable count comes from a replay of the same size, groups and seed, so the code
        // holds the count that this seed really gives.
        nieuw.VoegToe(DeelcodeTekst({23, 1105, Naspelen(23, 1105, 7u), 7u}));
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(nieuw.Naspeel(1'000'000'000));
        return nieuw;
    }();
    return klas;
}

// The text is kept as a function, so listing the cases writes no text and replays no class; that
// waits until the test runs.
struct Tekst {
    std::string name;
    std::function<std::string()> tekst;
    std::string gegroepeerd; // as it must stand
    std::string los;         // as it must not
};

// GoogleTest finds this overload by the argument's type and names the case with it in its
// messages, as a std::function has no readable form.
void PrintTo(const Tekst& tekst, std::ostream* uit)
{
    *uit << tekst.name;
}

class CountsInTheWindows : public testing::TestWithParam<Tekst> {};

TEST_P(CountsInTheWindows, TakeTheSeparatorBetweenThousands)
{
    const std::string tekst = GetParam().tekst();
    // Finding the grouped form is not enough: a text can write its count twice, once without the
    // separator, so the bare digits must be absent as well.
    EXPECT_NE(tekst.find(GetParam().gegroepeerd), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find(GetParam().los), std::string::npos) << tekst;
}

// The "," passed to many of these is the decimal mark, so a point in the count shows that its
// separator came from the shared setting. Some counts are worked out by the text itself: 1000
// persons make 1000 * 999 / 2 = 499'500 pairs. For the share code the roles are reversed: its bare
// digits must stand and "1.105" must not.
INSTANTIATE_TEST_SUITE_P(
    GetalSchrijven, CountsInTheWindows,
    testing::Values(
        Tekst{"course_sentence",
              [] { return experimentteksten::VerloopZin(1105, "52,3 %", 23, "50,7 %", true); },
              "Na 1.105 groepen", "1105"},
        Tekst{"course_explanation", [] { return VerloopUitleg(23, 10'000, 50.4, ","); },
              "na 10.000 groepen", "10000"},
        Tekst{"class_table_groups",
              [] { return std::string(KlasTabel(KlasMetLangeReeks(), ",").cell(3, 1)); }, "1.105",
              "1105"},
        Tekst{"class_totals_groups",
              [] { return std::string(TotaalTabel(KlasMetLangeReeks(), ",").cell(2, 1)); }, "1.105",
              "1105"},
        Tekst{"class_explanation", [] { return KlasresultaatUitleg(KlasMetLangeReeks(), 23, ","); },
              "1.105 groepen", "1105"},
        Tekst{"codes_removed", [] { return klasteksten::Verwijderd(1234); }, "1.234 codes", "1234"},
        Tekst{"codes_to_clear", [] { return klasteksten::WissenVraag(10'000); }, "10.000", "10000"},
        Tekst{"questions_groups_summary", [] { return GroepenSamenvatting(5054, 10'000, ","); },
              "5.054 gunstige groepen van 10.000", "10000"},
        Tekst{"questions_course",
              [] {
                  // Two counts go in, but this case looks only for the number of groups.
                  return OnderzoekVerloopTekst(10'000, 5073, ExacteKans{0.507, 0.493}, ",");
              },
              "Na 10.000 groepen", "10000"},
        Tekst{"half_from", [] { return HelftVanafTekst(1234, false); }, "vanaf 1.234 personen",
              "1234"},
        Tekst{"median", [] { return MediaanTekst(1234); }, "hoogstens 1.234 personen", "1234"},
        Tekst{"first_shared_course",
              [] { return EersteGedeeldeVerloopTekst(10'000, 24.6, 24.6, ","); }, "Na 10.000 keer",
              "10000"},
        Tekst{"year_of_days",
              [] { return onderzoekteksten::JaarOmschrijving(Jaar::Soort::ZelfGekozen, 10'000); },
              "10.000 dagen", "10000"},
        Tekst{"distribution_read",
              [] { return onderzoekteksten::VerdelingGelezen(365, true, 170'000, 1000, 2000, {}); },
              "170.000 geboorten", "170000"},
        Tekst{"pairs_of_persons",
              [] { return ZelfdeDagUitleg(Jaar::ZelfGekozen(10'000), 1000, 2, ","); }, "499.500",
              "499500"},
        // The share code in the class's table keeps its digits.
        Tekst{"share_code_as_it_is",
              [] { return std::string(KlasTabel(KlasMetLangeReeks(), ",").cell(1, 1)); },
              "23-1105-", "1.105"}),
    ParamName{});

} // namespace
