// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/onderzoek/invoer.h"

#include "engine/common/getal_schrijven.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Births on day 1 to 366 of a made-up year: three digits, all different in their last digits.
std::int64_t Births(int day)
{
    // The remainder runs from 0 to 100, so the result lies between 400 and 500 and always has
    // three digits. Day 1 gives 400 + 37 = 437 and day 365 gives 472; as these differ, a reader
    // that drops or shifts an end is noticed.
    return 400 + (day * 37) % 101;
}

// Joins line(1) up to line(days) without adding anything between them. The callback supplies the
// line end or separator itself, which lets the same helper build columns, tables and one-line
// lists.
std::string Lines(int days, const std::function<std::string(int)>& line)
{
    std::string text;
    for (int day = 1; day <= days; ++day)
        text += line(day);
    return text;
}

std::string Count(int day)
{
    return std::to_string(Births(day));
}

// 12345-like counts, for the thousands separators: 12 thousand and the day's births.
std::string Thousands(int day, const std::string& separator)
{
    // Day 1 with a point gives "12.437", to be read as 12,437. This is valid grouping only because
    // Births has three digits for each day.
    return "12" + separator + Count(day);
}

// Indexed from 0, so januari is element 0; DateText counts its months the same way.
const std::vector<std::string> kMonths{"januari",   "februari", "maart",    "april",
                                       "mei",       "juni",     "juli",     "augustus",
                                       "september", "oktober",  "november", "december"};

// "5 juni" for day 157 of a 365-day year.
std::string DateText(int day)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    // Takes off whole months until the day fits in the current one: day 60 becomes 29 after
    // januari and 1 after februari, giving "1 maart". The day must lie in 1 to 365, because a
    // larger one would run past the end of lengths.
    while (day > lengths[month])
        day -= lengths[month++];
    return std::to_string(day) + " " + kMonths[static_cast<std::size_t>(month)];
}

// A paste that must be accepted, with what should come out of it. The text is a function, so the
// large strings are built when their test runs and not when the suite is registered.
struct GoodPaste {
    const char* name;
    std::function<std::string()> text;
    int days;
    std::int64_t first;
    std::int64_t last;
    const char* rule; // the part of the summary that says which numbers were taken
};

class GoodDistributions : public testing::TestWithParam<GoodPaste> {};

TEST_P(GoodDistributions, ReadOneCountPerDay)
{
    const GelezenVerdeling gelezen = LeesVerdeling(GetParam().text());
    // Stops the test here if there is a fault, since the lines below dereference the year and look
    // at the counts. The message is evaluated only on failure, when fout holds one.
    ASSERT_FALSE(gelezen.fout) << gelezen.fout->bericht;
    ASSERT_TRUE(gelezen.jaar);
    EXPECT_EQ(gelezen.jaar->soort(), Jaar::Soort::EigenVerdeling);
    EXPECT_EQ(gelezen.jaar->AantalDagen(), GetParam().days);
    // Has to be fatal: front() and back() on an empty vector are undefined.
    ASSERT_EQ(gelezen.aantallen.size(), static_cast<std::size_t>(GetParam().days));
    EXPECT_EQ(gelezen.aantallen.front(), GetParam().first);
    EXPECT_EQ(gelezen.aantallen.back(), GetParam().last);
    EXPECT_NE(gelezen.samenvatting.find(GetParam().rule), std::string::npos)
        << gelezen.samenvatting;
    // The 64-bit start value makes accumulate add in 64 bits; a plain 0 would make the running sum
    // an int.
    const std::int64_t sum =
        std::accumulate(gelezen.aantallen.begin(), gelezen.aantallen.end(), std::int64_t{0});
    // The total is written by GetalTekst, so the test expects the summary to use the same notation
    // for numbers.
    EXPECT_NE(gelezen.samenvatting.find("samen " + GetalTekst(sum) + " geboorten"),
              std::string::npos)
        << gelezen.samenvatting;
    // Ties the year to the counts: the chance of day 1 is its births divided by the sum. In the
    // case where day 1 has no births both sides are 0.
    EXPECT_DOUBLE_EQ(gelezen.jaar->Kans(1), static_cast<double>(GetParam().first) / sum);
}

// The two ways of reading that a summary can report: the last number of each line, for columns and
// tables, or all numbers in order, for lists. The expected rule shows which one the reader chose,
// even where the counts alone would match.
const char* kPerLine = "van elke regel het laatste getal";
const char* kAll = "alle getallen op volgorde";

// Several cases look alike but must be read differently. "12 437" after a date is one number with
// a thousands space, while "437 474" in a list is two counts. A list wrapped at ten to a line has
// far fewer lines than days, so it is read as all numbers in order.
INSTANTIATE_TEST_SUITE_P(
    Invoer, GoodDistributions,
    testing::Values(
        GoodPaste{"column_of_counts",
                  [] { return Lines(365, [](int d) { return Count(d) + "\n"; }); }, 365, Births(1),
                  Births(365), kPerLine},
        GoodPaste{"column_with_windows_line_ends",
                  [] { return Lines(365, [](int d) { return Count(d) + "\r\n"; }); }, 365,
                  Births(1), Births(365), kPerLine},
        GoodPaste{"leap_year_column",
                  [] { return Lines(366, [](int d) { return Count(d) + "\n"; }); }, 366, Births(1),
                  Births(366), kPerLine},
        GoodPaste{"spreadsheet_dates_beside_counts",
                  [] {
                      // The dates are well formed but not in calendar order: day 1 gives
                      // "2-2-2021" followed by a tab and 437. The count is the last of the four
                      // numbers on its line, and the order of the lines decides which day it
                      // belongs to.
                      return Lines(365, [](int d) {
                          return std::to_string(d % 28 + 1) + "-" + std::to_string(d % 12 + 1) +
                                 "-2021\t" + Count(d) + "\n";
                      });
                  },
                  365, Births(1), Births(365), kPerLine},
        GoodPaste{"csv_with_quoted_iso_dates_and_header",
                  [] {
                      // The header holds no digits and must not count as a row. Month and day are
                      // written without leading zeros, so day 1 becomes "2021-2-2" in quotes, then
                      // a comma that separates columns and is no decimal comma.
                      return "\"Datum\",\"Aantal\"\n" + Lines(365, [](int d) {
                                 return "\"2021-" + std::to_string(d % 12 + 1) + "-" +
                                        std::to_string(d % 28 + 1) + "\"," + Count(d) + "\n";
                             });
                  },
                  365, Births(1), Births(365), kPerLine},
        GoodPaste{"statistics_export_with_title_and_total",
                  [] {
                      // The title and the total line also contain numbers, 2021 and 163000, which
                      // would make 367 lines with a number. Exactly 365 counts with day 1 first
                      // and day 365 last are expected, so neither may be taken for a day.
                      return "Levend geborenen per dag, 2021\n\nPerioden;Aantal\n" +
                             Lines(365, [](int d) { return DateText(d) + ";" + Count(d) + "\n"; }) +
                             "Totaal;163000\nBron: CBS\n";
                  },
                  365, Births(1), Births(365), kPerLine},
        GoodPaste{"points_for_thousands",
                  [] { return Lines(365, [](int d) { return Thousands(d, ".") + "\n"; }); }, 365,
                  12'000 + Births(1), 12'000 + Births(365), kPerLine},
        GoodPaste{"spaces_for_thousands",
                  [] {
                      // Day 1 reads "1 januari", a tab and "12 437". The space inside the count
                      // groups thousands, while the day of the month in front must stay a number
                      // of its own.
                      return Lines(
                          365, [](int d) { return DateText(d) + "\t" + Thousands(d, " ") + "\n"; });
                  },
                  365, 12'000 + Births(1), 12'000 + Births(365), kPerLine},
        GoodPaste{"no_break_spaces_for_thousands",
                  [] { return Lines(366, [](int d) { return Thousands(d, "\xC2\xA0") + "\n"; }); },
                  366, 12'000 + Births(1), 12'000 + Births(366), kPerLine},
        GoodPaste{
            "million_with_two_groups",
            [] { return "1.234.567\n" + Lines(364, [](int d) { return Count(d + 1) + "\n"; }); },
            365, 1'234'567, Births(365), kPerLine},
        GoodPaste{"one_line_separated_by_commas",
                  [] { return Lines(365, [](int d) { return Count(d) + (d < 365 ? ", " : ""); }); },
                  365, Births(1), Births(365), kAll},
        GoodPaste{"three_digit_list_separated_by_single_spaces",
                  [] { return Lines(365, [](int d) { return Count(d) + " "; }); }, 365, Births(1),
                  Births(365), kAll},
        GoodPaste{
            "list_wrapped_ten_to_a_line",
            [] { return Lines(366, [](int d) { return Count(d) + (d % 10 ? "\t" : "\n"); }); }, 366,
            Births(1), Births(366), kAll},
        GoodPaste{"day_numbers_beside_counts",
                  [] {
                      // The first line is "1 437", which by itself could pass for 1437 with a
                      // thousands space. The expected first count is 437, so the day number and
                      // the count must be kept apart.
                      return Lines(365,
                                   [](int d) { return std::to_string(d) + " " + Count(d) + "\n"; });
                  },
                  365, Births(1), Births(365), kPerLine},
        GoodPaste{"days_without_births",
                  [] {
                      // Only the days divisible by 7 keep their births. Day 1 and day 365 (365 =
                      // 52 * 7 + 1) are therefore 0, which is a valid count as long as some other
                      // day has births.
                      return Lines(
                          365, [](int d) { return (d % 7 ? std::string("0") : Count(d)) + "\n"; });
                  },
                  365, 0, 0, kPerLine}),
    ParamName());

// A paste that must be refused, with the complete message. The line is 0 when the fault concerns
// the text as a whole, such as a wrong number of counts, and otherwise counts from 1.
struct BadPaste {
    const char* name;
    std::function<std::string()> text;
    const char* message;
    int line;
};

class BadDistributions : public testing::TestWithParam<BadPaste> {};

TEST_P(BadDistributions, AreRefusedWithTheirReason)
{
    const GelezenVerdeling gelezen = LeesVerdeling(GetParam().text());
    // Fatal, because the next lines dereference the fault.
    ASSERT_TRUE(gelezen.fout);
    EXPECT_EQ(gelezen.fout->bericht, GetParam().message);
    EXPECT_EQ(gelezen.fout->regel, GetParam().line);
    // A refusal leaves nothing half read: no year, no counts and no summary, so a caller cannot go
    // on with part of a distribution.
    EXPECT_FALSE(gelezen.jaar);
    EXPECT_TRUE(gelezen.aantallen.empty());
    EXPECT_TRUE(gelezen.samenvatting.empty());
}

// The wording follows the form of the paste: a plain column or list is short of "getallen", a
// table of "regels met getallen", and a single number gets the singular "getal". Where a line is
// to blame, the number in the message equals the line field.
INSTANTIATE_TEST_SUITE_P(
    Invoer, BadDistributions,
    testing::Values(
        BadPaste{"one_day_short", [] { return Lines(364, [](int d) { return Count(d) + "\n"; }); },
                 "364 getallen gevonden; nodig zijn er 365 of 366, één per dag", 0},
        BadPaste{"one_day_too_many",
                 [] { return Lines(367, [](int d) { return Count(d) + " "; }); },
                 "367 getallen gevonden; nodig zijn er 365 of 366, één per dag", 0},
        BadPaste{"a_single_number", [] { return std::string("Geboorten: 170000"); },
                 "1 getal gevonden; nodig zijn er 365 of 366, één per dag", 0},
        BadPaste{"table_one_row_short",
                 [] { return Lines(364, [](int d) { return "2021-1-1;" + Count(d) + "\n"; }); },
                 "364 regels met getallen gevonden; nodig zijn er 365 of 366, één per dag", 0},
        BadPaste{
            "negative_count",
            [] { return Lines(365, [](int d) { return (d == 40 ? "-3" : Count(d)) + "\n"; }); },
            "Regel 40: '-3' is negatief; een aantal geboorten is 0 of meer", 40},
        BadPaste{"negative_with_minus_sign_beside_a_date",
                 [] {
                     // The three bytes are the minus sign U+2212 in UTF-8, which has to count as a
                     // minus just like the hyphen. The literal is split because a hexadecimal
                     // escape takes all hex digits that follow, so the 12 would become part of
                     // \x92.
                     return Lines(365, [](int d) {
                         return DateText(d) + "\t" +
                                (d == 7 ? "\xE2\x88\x92"
                                          "12"
                                        : Count(d)) +
                                "\n";
                     });
                 },
                 "Regel 7: '\xE2\x88\x92"
                 "12' is negatief; een aantal geboorten is 0 of meer",
                 7},
        BadPaste{
            "decimal_comma_in_a_table",
            [] { return Lines(365, [](int d) { return DateText(d) + ";" + Count(d) + ",5\n"; }); },
            "Regel 1: '437,5' is geen heel getal; een aantal geboorten is een heel getal", 1},
        BadPaste{"count_beyond_fifteen_digits",
                 [] {
                     return Lines(365, [](int d) {
                         return (d == 7 ? std::string("1234567890123456") : Count(d)) + "\n";
                     });
                 },
                 "Regel 7: '1234567890123456' is te groot voor een aantal geboorten", 7},
        BadPaste{"a_row_without_its_count",
                 [] {
                     return Lines(365, [](int d) {
                         return "1-1-2021;" + (d == 100 ? std::string() : Count(d)) + "\n";
                     });
                 },
                 "Regel 100 heeft 3 getallen en regel 1 heeft er 4; geef elke dag een regel in "
                 "dezelfde vorm",
                 100},
        BadPaste{"all_zeros", [] { return Lines(365, [](int) { return std::string("0\n"); }); },
                 "Alle aantallen zijn 0; minstens één dag moet geboorten hebben", 0},
        BadPaste{"only_text", [] { return std::string("geboorten per dag\nzie de website\n"); },
                 "Geen getallen gevonden; plak 365 of 366 aantallen geboorten, één per dag", 0},
        BadPaste{"nothing", [] { return std::string(); },
                 "Geen getallen gevonden; plak 365 of 366 aantallen geboorten, één per dag", 0},
        BadPaste{"ten_megabytes", [] { return std::string(10'000'000, '7'); },
                 "De tekst is te lang: hoogstens 1 miljoen tekens", 0}),
    ParamName());

// Texts up to the limit are read, in time linear in their length; beyond it they are refused
// before anything is read. The limit counts characters; the no-break space is two bytes and one.
TEST(Invoer, LongPastesAreReadOrRefusedWhole)
{
    std::string junk;
    std::size_t characters = 0;
    // Stops 40 short of the limit, so a last piece of 25 characters cannot overshoot it and the
    // subtraction below cannot wrap around.
    while (characters < invoer::kMaxTekst - 40) {
        // Mixes what the readers have to tell apart: a date, a thousands space, a decimal comma, a
        // minus, a letter and a no-break space. The literal is split so that the 3 does not join
        // the escape \xA0.
        junk += "1 jan;12 345,5 -7 x\t\xC2\xA0"
                "3.4\n";
        // The piece has 25 characters but 26 bytes, because the no-break space takes two. Using
        // junk.size() here would end up below the limit.
        characters += 25;
    }
    // Fills up to exactly the limit in characters; the nines are one byte each, so bytes and
    // characters agree for this part.
    junk.append(invoer::kMaxTekst - characters, '9');
    const GelezenVerdeling lang = LeesVerdeling(junk);
    // A text of exactly the allowed length is still refused, but for its contents and not for its
    // length.
    ASSERT_TRUE(lang.fout);
    EXPECT_NE(lang.fout->bericht, "De tekst is te lang: hoogstens 1 miljoen tekens");
    // The first line holds more than a date, so the birthday reader must fail there and not
    // somewhere further on.
    EXPECT_EQ(LeesVerjaardagen(junk).fout->regel, 1);

    // One character more and both readers must give the length message in place of the faults
    // found above.
    junk += '9';
    EXPECT_EQ(LeesVerdeling(junk).fout->bericht, "De tekst is te lang: hoogstens 1 miljoen tekens");
    EXPECT_EQ(LeesVerjaardagen(junk).fout->bericht,
              "De tekst is te lang: hoogstens 1 miljoen tekens");
}

// The limit counts characters as the desktop's and the page's fields count them (UTF-16 code
// units), not bytes: a field that took a text never hands on one its reader calls too long.
struct LongPaste {
    const char* name;
    std::function<std::string()> text;
    bool tooLong;
    bool read = false; // the distribution in it is read
};

// Reserves the final size first, so that texts of millions of bytes are built without repeated
// copying.
std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

class LongPastes : public testing::TestWithParam<LongPaste> {};

TEST_P(LongPastes, AreMeasuredInTheFieldsCharacters)
{
    // The same text goes to both readers, which must agree on its length although they make
    // different things of it.
    const std::string text = GetParam().text();
    const std::string tooLong = "De tekst is te lang: hoogstens 1 miljoen tekens";
    const GelezenVerdeling verdeling = LeesVerdeling(text);
    const GelezenVerjaardagen verjaardagen = LeesVerjaardagen(text);
    // Other faults are expected here, since a million accents hold no number at all. The message
    // is compared so that just the length refusal counts as too long.
    EXPECT_EQ(verdeling.fout && verdeling.fout->bericht == tooLong, GetParam().tooLong);
    EXPECT_EQ(verjaardagen.fout && verjaardagen.fout->bericht == tooLong, GetParam().tooLong);
    EXPECT_EQ(verdeling.jaar.has_value(), GetParam().read);
}

// The 365 counts of a year, each followed by 'é' so often that there are that many in all.
std::string CountsBetween(std::size_t accents)
{
    std::string text;
    // Spreads the accents evenly and gives one extra to the first accents % 365 days. For 600,000
    // that is 1,644 after days 1 to 305 and 1,643 after the other 60, together exactly 600,000.
    for (int day = 1; day <= 365; ++day)
        text += Count(day) +
                Repeated("\xC3\xA9",
                         accents / 365 + (static_cast<std::size_t>(day) <= accents % 365 ? 1 : 0));
    return text;
}

// The pairs sit on both sides of the limit: 500,000 cakes are 2 million bytes but exactly 1
// million UTF-16 units, and one more cake is too long. A UTF-16 unit takes at most three bytes in
// UTF-8, so 3,000,001 bytes exceed the limit whatever they contain.
INSTANTIATE_TEST_SUITE_P(
    Invoer, LongPastes,
    testing::Values(
        // 1.2 million bytes, 601,095 characters.
        LongPaste{"six_hundred_thousand_e_acute", [] { return CountsBetween(600'000); }, false,
                  true},
        LongPaste{"a_million_e_acute_and_the_counts", [] { return CountsBetween(1'000'000); },
                  true},
        LongPaste{"a_million_e_acute", [] { return Repeated("\xC3\xA9", 1'000'000); }, false},
        LongPaste{"a_million_and_one_e_acute", [] { return Repeated("\xC3\xA9", 1'000'001); },
                  true},
        // A character beyond U+FFFF is two in a field: a birthday cake, U+1F382.
        LongPaste{"half_a_million_cakes", [] { return Repeated("\xF0\x9F\x8E\x82", 500'000); },
                  false},
        LongPaste{"half_a_million_and_one_cakes",
                  [] { return Repeated("\xF0\x9F\x8E\x82", 500'001); }, true},
        // No field hands on such bytes; they are refused all the same, without being read.
        LongPaste{"three_million_and_one_stray_bytes",
                  [] { return std::string(3'000'001, '\x80'); }, true}),
    ParamName());

// Random bytes, and random mixes of the characters the readers look at: never a crash, and
// either a result or a message.
TEST(Invoer, AnyTextGetsAnAnswer)
{
    // The fixed seed makes each run draw the same texts, so a failure can be repeated.
    std::mt19937 random(20261215);
    const std::string alphabet = "0123456789 .,;-/\t\n\r\"'jfmasondJUNIaeb\xC2\xA0\xE2\x88\x92";
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 399, so the empty text can occur as well.
        std::string text(random() % 400, ' ');
        // Odd rounds take arbitrary bytes, even rounds bytes from the alphabet. The alphabet is
        // drawn from byte by byte, so its multi-byte characters also turn up cut in pieces.
        for (char& c : text)
            c = round % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        const GelezenVerdeling verdeling = LeesVerdeling(text);
        // The two must differ: a year without a fault, or a fault without a year, but never both
        // or neither.
        EXPECT_NE(verdeling.jaar.has_value(), verdeling.fout.has_value());
        const GelezenVerjaardagen verjaardagen = LeesVerjaardagen(text);
        // No counterpart for success is checked, because an empty list without a fault is a valid
        // answer for a text without birthdays.
        if (verjaardagen.fout) {
            EXPECT_TRUE(verjaardagen.verjaardagen.empty());
        }
    }
}

// ---- A class's birthdays ----

struct GoodBirthday {
    const char* name;
    const char* text;
    int month;
    int day;
};

class GoodBirthdays : public testing::TestWithParam<GoodBirthday> {};

TEST_P(GoodBirthdays, ReadAsDayAndMonth)
{
    const GelezenVerjaardagen gelezen = LeesVerjaardagen(GetParam().text);
    ASSERT_FALSE(gelezen.fout) << gelezen.fout->bericht;
    // Fatal, since front() below needs an element.
    ASSERT_EQ(gelezen.verjaardagen.size(), 1u);
    const Verjaardag& verjaardag = gelezen.verjaardagen.front();
    EXPECT_EQ(verjaardag.maand, GetParam().month);
    EXPECT_EQ(verjaardag.dag, GetParam().day);
    // The day number follows the 366-day calendar even when the text names a common year, so 5
    // juni is 157 in each notation.
    EXPECT_EQ(verjaardag.dagnummer, jaar::Dagnummer366(GetParam().month, GetParam().day));
    EXPECT_EQ(verjaardag.regel, 1);
}

// The many spellings lead to the same date: the day comes before the month unless the year is in
// front, and a year is accepted but does not change the result. 29 februari is fine without a
// year, and with 2000, which is divisible by 400.
INSTANTIATE_TEST_SUITE_P(
    Invoer, GoodBirthdays,
    testing::Values(
        GoodBirthday{"month_name", "5 juni", 6, 5},
        GoodBirthday{"month_abbreviated", "5 jun", 6, 5},
        GoodBirthday{"abbreviation_with_point", "5 jun.", 6, 5},
        GoodBirthday{"capitals", "5 JUNI", 6, 5}, GoodBirthday{"leading_zeros", "05-06", 6, 5},
        GoodBirthday{"slash", "5/6", 6, 5}, GoodBirthday{"hyphen", "5-6", 6, 5},
        GoodBirthday{"point", "5.6", 6, 5}, GoodBirthday{"name_with_year", "5 juni 2011", 6, 5},
        GoodBirthday{"numbers_with_year", "05-06-2011", 6, 5},
        GoodBirthday{"two_digit_year", "5/6/11", 6, 5},
        GoodBirthday{"year_first", "2011-06-05", 6, 5},
        GoodBirthday{"spreadsheet_style", "5-jun-2011", 6, 5},
        GoodBirthday{"blanks_around", "  5\tjuni  ", 6, 5},
        GoodBirthday{"maart_as_mrt", "1 mrt", 3, 1}, GoodBirthday{"maart_as_maa", "1 maa", 3, 1},
        GoodBirthday{"september_as_sept", "3 sept", 9, 3},
        GoodBirthday{"september_as_sep", "3 sep", 9, 3},
        GoodBirthday{"februari_as_febr", "3 febr", 2, 3},
        GoodBirthday{"oktober_as_okt", "31 okt", 10, 31},
        GoodBirthday{"leap_day", "29 februari", 2, 29},
        GoodBirthday{"leap_day_in_a_leap_year", "29-02-2012", 2, 29},
        GoodBirthday{"leap_day_in_2000", "29/2/2000", 2, 29},
        GoodBirthday{"new_years_eve", "31 december", 12, 31}),
    ParamName());

// A text that must be refused, with the full message and the line it blames.
struct BadBirthday {
    const char* name;
    const char* text;
    const char* message;
    int line;
};

class BadBirthdays : public testing::TestWithParam<BadBirthday> {};

TEST_P(BadBirthdays, AreRefusedWithTheirLineAndText)
{
    const GelezenVerjaardagen gelezen = LeesVerjaardagen(GetParam().text);
    ASSERT_TRUE(gelezen.fout);
    EXPECT_EQ(gelezen.fout->bericht, GetParam().message);
    EXPECT_EQ(gelezen.fout->regel, GetParam().line);
    // Also holds where good dates precede the fault: nothing from the earlier lines is handed on.
    EXPECT_TRUE(gelezen.verjaardagen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Invoer, BadBirthdays,
    testing::Values(
        BadBirthday{"thirty_first_of_february", "31 februari",
                    "Regel 1: '31 februari' bestaat niet: februari heeft hoogstens 29 dagen", 1},
        BadBirthday{"thirtieth_of_february_in_numbers", "30-2",
                    "Regel 1: '30-2' bestaat niet: februari heeft hoogstens 29 dagen", 1},
        BadBirthday{"thirty_first_of_april", "31 april",
                    "Regel 1: '31 april' bestaat niet: april heeft maar 30 dagen", 1},
        BadBirthday{"day_zero", "0 mei",
                    "Regel 1: '0 mei' bestaat niet: een maand begint bij dag 1", 1},
        BadBirthday{"month_thirteen", "13/13",
                    "Regel 1: '13/13' bestaat niet: er zijn maar 12 maanden", 1},
        BadBirthday{"leap_day_in_a_common_year", "29-02-2011",
                    "Regel 1: '29-02-2011' bestaat niet: 2011 is geen schrikkeljaar", 1},
        BadBirthday{"leap_day_in_1900", "29 februari 1900",
                    "Regel 1: '29 februari 1900' bestaat niet: 1900 is geen schrikkeljaar", 1},
        BadBirthday{"leap_day_in_a_common_year_first", "2011-02-29",
                    "Regel 1: '2011-02-29' bestaat niet: 2011 is geen schrikkeljaar", 1},
        BadBirthday{"no_date", "hallo",
                    "Regel 1: 'hallo' is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of 5-6", 1},
        BadBirthday{"unknown_month", "5 juno",
                    "Regel 1: '5 juno' is geen datum: 'juno' is geen maand", 1},
        BadBirthday{"five_digit_year", "5 juni 20111",
                    "Regel 1: '5 juni 20111' is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of "
                    "5-6",
                    1},
        BadBirthday{"three_numbers_too_many", "5-6-7-8",
                    "Regel 1: '5-6-7-8' is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of 5-6",
                    1},
        BadBirthday{"a_name_beside_the_date", "Anouk 5 juni",
                    "Regel 1: 'Anouk 5 juni' is geen datum; schrijf bijvoorbeeld 5 juni, 5 jun of "
                    "5-6",
                    1},
        BadBirthday{"fault_on_a_later_line", "5 juni\n6 juni\n\n31 april, 7 juni",
                    "Regel 4: '31 april' bestaat niet: april heeft maar 30 dagen", 4},
        BadBirthday{"long_text_quoted_short",
                    "dit is een heel lange regel die zeker geen datum is en nog langer doorgaat",
                    "Regel 1: 'dit is een heel lange regel die zeker ge…' is geen datum; schrijf "
                    "bijvoorbeeld 5 juni, 5 jun of 5-6",
                    1}),
    ParamName());

TEST(Invoer, ClassBirthdaysComeInTheirOrderWithTheirLines)
{
    const GelezenVerjaardagen gelezen =
        LeesVerjaardagen("5 juni, 7 mei; 12-3\n\n  \n1 jan;;\r\n29 feb");
    ASSERT_FALSE(gelezen.fout) << gelezen.fout->bericht;
    // Each entry is month, day, day number and line. For 7 mei the number is 31 + 29 + 31 + 30 + 7
    // = 128, with februari at 29 days.
    EXPECT_EQ(gelezen.verjaardagen,
              (std::vector<Verjaardag>{
                  {6, 5, 157, 1}, {5, 7, 128, 1}, {3, 12, 72, 1}, {1, 1, 1, 4}, {2, 29, 60, 5}}));
    // Unlike an empty distribution, an empty class is no fault: the list is simply empty, also
    // when the text holds nothing but blanks.
    EXPECT_TRUE(LeesVerjaardagen("").verjaardagen.empty());
    EXPECT_FALSE(LeesVerjaardagen(" \n\n").fout);
}

TEST(Invoer, AClassHoldsAtMostAThousandBirthdays)
{
    // The days run from 1 to 28, so each combination with a month exists and the limit is the only
    // thing that can go wrong.
    std::string thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += std::to_string(i % 28 + 1) + "-" + std::to_string(i % 12 + 1) + "\n";
    const GelezenVerjaardagen gelezen = LeesVerjaardagen(thousand);
    ASSERT_FALSE(gelezen.fout);
    EXPECT_EQ(gelezen.verjaardagen.size(), 1000u);
    EXPECT_EQ(gelezen.verjaardagen.back().regel, 1000);

    const GelezenVerjaardagen teVeel = LeesVerjaardagen(thousand + "1 jan");
    ASSERT_TRUE(teVeel.fout);
    EXPECT_EQ(teVeel.fout->bericht, "Meer dan 1000 verjaardagen; er passen er hoogstens 1000 in");
    EXPECT_EQ(teVeel.fout->regel, 1001);
    // The first thousand are not kept either; a class that is too large is refused as a whole.
    EXPECT_TRUE(teVeel.verjaardagen.empty());
}

} // namespace
