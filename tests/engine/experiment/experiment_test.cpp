// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/experiment.h"
#include "engine/kans/probability.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Starts as the program does: Initialiseer, then the size field's first text.
Experiment Started(std::uint32_t seed, std::string separator = ",")
{
    // The seed is captured by value, so the lambda stays valid after Started has returned,
    // whenever the experiment calls it.
    Experiment experiment(std::move(separator), [seed] { return seed; });
    experiment.Initialiseer();
    experiment.ZetAantal("25");
    return experiment;
}

// Everything a window could show or an operation could change, to compare before and after.
struct Snapshot {
    // Filled in the constructor body with copies of the cells, headers and empty cells included,
    // so a later change of the experiment cannot alter a snapshot taken earlier.
    std::vector<std::string> groupCells;
    std::int32_t size, groups, favourable;
    double percentage, chance;
    std::string button, favourableText, percentText, chanceText;
    bool locked, emphasis;

    explicit Snapshot(const Experiment& e)
        : size(e.Aantal())
        , groups(e.AantGroepen())
        , favourable(e.AantGunstig())
        , percentage(e.ProcGunstig())
        , chance(e.TheorKans())
        , button(e.Weergave().KnopTekst)
        , favourableText(e.Weergave().GunstigTekst)
        , percentText(e.Weergave().ProcentTekst)
        , chanceText(e.Weergave().KansTekst)
        , locked(e.Weergave().Vergrendeld)
        , emphasis(e.Weergave().Nadruk)
    {
        for (int row = 0; row < e.GroepTabel().rows(); ++row)
            for (int column = 0; column < e.GroepTabel().columns(); ++column)
                groupCells.emplace_back(e.GroepTabel().cell(column, row));
    }
    // Compares member by member, the doubles exactly. A field added to Snapshot joins the
    // comparison by itself, but the constructor has to fill it.
    bool operator==(const Snapshot&) const = default;
};

// Returns rows 1 to 30 of one column, without header row 0. The result has 30 entries whatever the
// group size, so it compares directly with Numbers or with a vector of 30 empty strings.
std::vector<std::string> Column(const Experiment& e, int column)
{
    std::vector<std::string> cells;
    for (int row = 1; row <= 30; ++row)
        cells.emplace_back(e.GroepTabel().cell(column, row));
    return cells;
}

// Gives the expected content of a person column: the numbers from..to, then empty strings up to 30
// rows. Numbers(31, 40) is ten numbers and twenty blanks; Numbers(1, 0) skips the loop and is a
// wholly empty column.
std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(std::to_string(n));
    numbers.resize(30);
    return numbers;
}

TEST(Experiment, StartsWithHeadersPersonsAndAZeroCounter)
{
    const Experiment e = Started(0);
    EXPECT_EQ(Column(e, 0), Numbers(1, 25));
    EXPECT_EQ(Column(e, 4), std::vector<std::string>(30));
    const std::vector<std::string> header{"", "datum", "gelijk", "", "", "datum", "gelijk"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(e.GroepTabel().cell(column, 0), header[static_cast<std::size_t>(column)]);
    EXPECT_EQ(e.Weergave().KnopTekst, "Aantal groepen = 0");
    EXPECT_EQ(e.Weergave().GunstigTekst, "");
    EXPECT_EQ(e.Weergave().ProcentTekst, "");
    EXPECT_EQ(e.Weergave().KansTekst, "");
    EXPECT_FALSE(e.Weergave().Vergrendeld);
    EXPECT_FALSE(e.Weergave().Nadruk);
    // The table of chances is filled before any draw; this cell holds the percentage that a group
    // of 23 gets in ThreeDraws.
    EXPECT_EQ(e.KansTabel().cell(1, 13), "50,7 %");
}

// One series of size texts with the size and the two person columns expected after the last of
// them: left is column 0, persons 1 to 30, and right is column 4, persons 31 to 60.
struct SizeCase {
    const char* name;
    std::vector<std::string> texts; // typed one after another
    std::int32_t size;
    std::vector<std::string> left, right;
};

class SizeTexts : public testing::TestWithParam<SizeCase> {};

// Started has already set 25, so the texts of a case replace an existing list. That is why
// leftovers of a longer list would show up here.
TEST_P(SizeTexts, ListThePersonsInTwoBlocks)
{
    Experiment e = Started(0);
    for (const std::string& text : GetParam().texts)
        e.ZetAantal(text);
    EXPECT_EQ(e.Aantal(), GetParam().size);
    EXPECT_EQ(Column(e, 0), GetParam().left);
    EXPECT_EQ(Column(e, 4), GetParam().right);
}

// Sizes 30, 31 and 60 lie on the edges of the blocks. Going from 45 to 30 has to blank persons 31
// to 45 again, and "-0" counts as 0, although "-1" is refused further on.
INSTANTIATE_TEST_SUITE_P(
    Experiment, SizeTexts,
    testing::Values(
        SizeCase{"thirty_one", {"31"}, 31, Numbers(1, 30), Numbers(31, 31)},
        SizeCase{"sixty", {"60"}, 60, Numbers(1, 30), Numbers(31, 60)},
        SizeCase{
            "shrinking_empties_the_right_block", {"45", "30"}, 30, Numbers(1, 30), Numbers(1, 0)},
        SizeCase{"typed_digit_by_digit", {"4", "40"}, 40, Numbers(1, 30), Numbers(31, 40)},
        SizeCase{"empty_keeps_the_size", {"12", ""}, 12, Numbers(1, 12), Numbers(1, 0)},
        SizeCase{"zero_persons", {"0"}, 0, Numbers(1, 0), Numbers(1, 0)},
        SizeCase{"signed_and_padded", {" +007 "}, 7, Numbers(1, 7), Numbers(1, 0)},
        SizeCase{"minus_zero", {"-0"}, 0, Numbers(1, 0), Numbers(1, 0)}),
    ParamName());

// Even an empty text, which leaves the size at 25, sets the counts to zero and clears the dates of
// the last group.
TEST(Experiment, ASizeTextStartsTheCountAgain)
{
    Experiment e = Started(0);
    e.TrekGroep();
    e.TrekGroep();
    e.ZetAantal("");
    EXPECT_EQ(e.AantGroepen(), 0);
    EXPECT_EQ(e.AantGunstig(), 0);
    EXPECT_EQ(e.ProcGunstig(), 0.0);
    EXPECT_EQ(Column(e, 1), std::vector<std::string>(30));
    // The texts on screen, the lock and the emphasis stay until the next operation that sets them.
    EXPECT_EQ(e.Weergave().KnopTekst, "Aantal groepen = 2");
    EXPECT_TRUE(e.Weergave().Vergrendeld);
    EXPECT_TRUE(e.Weergave().Nadruk);
}

// Skips Started on purpose, because that already sets a size. Initialiseer leaves the person
// column blank; the first ZetAantal lists the persons, and with an empty text it uses the start
// size of 25.
TEST(Experiment, AnEmptyFirstSizeTextListsTheStartSize)
{
    Experiment e(",", [] { return 0u; });
    e.Initialiseer();
    EXPECT_EQ(Column(e, 0), std::vector<std::string>(30));
    e.ZetAantal("");
    EXPECT_EQ(e.Aantal(), 25);
    EXPECT_EQ(Column(e, 0), Numbers(1, 25));
}

// The chance text is written by TrekGroep from the size at that moment. Going from 25 to 60 and
// back shows that no value from an earlier size is kept.
TEST(Experiment, TheChanceTextFollowsTheSizeOfEachDraw)
{
    Experiment e = Started(1);
    e.TrekGroep();
    EXPECT_EQ(e.Weergave().KansTekst, "56,9 %");
    e.ZetAantal("60");
    e.TrekGroep();
    EXPECT_EQ(e.Weergave().KansTekst, "99,4 %");
    EXPECT_EQ(e.TheorKans(), BerekenKans(60));
    e.ZetAantal("25");
    e.TrekGroep();
    EXPECT_EQ(e.Weergave().KansTekst, "56,9 %");
}

struct SeparatorCase {
    const char* name;
    // A string rather than a char, because the Arabic decimal separator takes two bytes in UTF-8.
    std::string separator;
};

class Separators : public testing::TestWithParam<SeparatorCase> {};

// Covers three places where a percentage is formatted: the table of chances, the text set by a
// draw, and the zero texts that NieuwAantal writes.
TEST_P(Separators, EveryPercentageUsesTheGivenSeparator)
{
    const std::string& separator = GetParam().separator;
    Experiment e = Started(0, separator);
    EXPECT_EQ(e.KansTabel().cell(1, 13), "50" + separator + "7 %");
    EXPECT_EQ(e.KansTabel().cell(4, 25), "99" + separator + "4 %");
    e.TrekGroep();
    EXPECT_EQ(e.Weergave().KansTekst, "56" + separator + "9 %");
    e.NieuwAantal();
    EXPECT_EQ(e.Weergave().ProcentTekst, "0" + separator + "0 %");
    EXPECT_EQ(e.Weergave().KansTekst, "0" + separator + "0 %");
}

INSTANTIATE_TEST_SUITE_P(Experiment, Separators,
                         testing::Values(SeparatorCase{"comma", ","}, SeparatorCase{"point", "."},
                                         SeparatorCase{"arabic", "\u066b"}),
                         ParamName());

struct RefusedCase {
    const char* name;
    std::string text;
    // GeenGetal stands for a text that is not a whole number within 32 bits, BuitenBereik for a
    // number that was read but lies outside 0 to 60.
    AantalFout::Soort kind;
};

class RefusedSizes : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSizes, ChangeNothingAndSayWhy)
{
    Experiment e = Started(7);
    // A size other than the 25 from Started, so that falling back to the start size would also be
    // seen as a change.
    e.ZetAantal("20");
    const Snapshot before(e);
    try {
        e.ZetAantal(GetParam().text);
        FAIL() << "accepted '" << GetParam().text << "'";
    } catch (const AantalFout& fout) {
        EXPECT_EQ(fout.soort(), GetParam().kind);
        // The message repeats the text exactly as typed, blanks, line breaks and invalid UTF-8
        // included, even at 10,000 characters.
        const std::string quoted = "'" + GetParam().text + "'";
        if (GetParam().kind == AantalFout::Soort::GeenGetal)
            EXPECT_EQ(fout.what(), quoted + " is not a valid integer value");
        else
            EXPECT_EQ(fout.what(), quoted + " is geen geldig aantal personen: kies een aantal "
                                            "van 0 tot en met 60");
    }
    // ZetAantal has to refuse before it writes anything: table, counts, texts, lock and emphasis
    // are all compared.
    EXPECT_TRUE(Snapshot(e) == before);
}

using enum AantalFout::Soort;
// The 32-bit limits separate the two kinds: 2147483647 can be read and is out of range, while
// 2147483648 no longer counts as a number. Likewise 61 is the first size above the range, as 60 is
// accepted in SizeTexts.
INSTANTIATE_TEST_SUITE_P(
    Experiment, RefusedSizes,
    testing::Values(
        RefusedCase{"letters", "abc", GeenGetal}, RefusedCase{"trailing_letter", "12a", GeenGetal},
        RefusedCase{"only_blanks", "   ", GeenGetal}, RefusedCase{"blank_inside", "1 2", GeenGetal},
        // Only spaces are blanks around the number; a tab is not.
        RefusedCase{"leading_tab", "\t25", GeenGetal},
        RefusedCase{"trailing_tab", "25\t", GeenGetal},
        RefusedCase{"hexadecimal", "0x10", GeenGetal},
        RefusedCase{"decimal_comma", "2,5", GeenGetal}, RefusedCase{"two_signs", "+-1", GeenGetal},
        RefusedCase{"sign_alone", "-", GeenGetal}, RefusedCase{"markup", "<b>x</b>", GeenGetal},
        RefusedCase{"line_break", "2\n5", GeenGetal},
        RefusedCase{"arabic_digit", "\xd9\xa3", GeenGetal},
        RefusedCase{"not_utf8", "\xff\xfe", GeenGetal},
        RefusedCase{"past_32_bits", "2147483648", GeenGetal},
        RefusedCase{"below_32_bits", "-2147483649", GeenGetal},
        RefusedCase{"very_long", std::string(10000, '9'), GeenGetal},
        RefusedCase{"above_sixty", "61", BuitenBereik}, RefusedCase{"negative", "-1", BuitenBereik},
        RefusedCase{"largest_32_bit", "2147483647", BuitenBereik},
        RefusedCase{"smallest_32_bit", "-2147483648", BuitenBereik}),
    ParamName());

// The markers a plain scan of all pairs gives, as person -> pair number.
std::map<int, int> MarkersByPairScan(const Experiment& e)
{
    std::map<int, int> markers;
    int pair = 0;
    for (int i = 1; i < e.Aantal(); ++i)
        for (int j = i + 1; j <= e.Aantal(); ++j)
            if (e.Datum(i) == e.Datum(j)) {
                ++pair;
                // A later pair overwrites the number of an earlier one. With persons 5, 11 and 12
                // on one day the pairs are 5-11 (1), 5-12 (2) and 11-12 (3), so 5 ends with 2, and
                // 11 and 12 with 3.
                markers[i] = pair;
                markers[j] = pair;
            }
    return markers;
}

// Reads the markers back from the table for all 60 positions, also those beyond the current size,
// so a marker left from a larger or earlier group appears as an extra entry and breaks the
// comparison.
std::map<int, int> MarkersShown(const Experiment& e)
{
    std::map<int, int> markers;
    for (int p = 1; p <= 60; ++p) {
        const std::string cell(
            e.GroepTabel().cell(Experiment::MarkeringKolom(p), Experiment::Rij(p)));
        if (!cell.empty()) {
            // EXPECT and not ASSERT: a fatal assertion needs a function that returns void.
            EXPECT_EQ(cell.substr(cell.size() - 3), "***");
            // stoi stops at the first character that is not a digit, so "12***" gives 12.
            markers[p] = std::stoi(cell);
        }
    }
    return markers;
}

// Date texts in order of person, taken from both blocks through DatumKolom and Rij; unlike
// MarkersShown it stops at the current size.
std::vector<std::string> Dates(const Experiment& e)
{
    std::vector<std::string> dates;
    for (int p = 1; p <= e.Aantal(); ++p)
        dates.emplace_back(e.GroepTabel().cell(Experiment::DatumKolom(p), Experiment::Rij(p)));
    return dates;
}

TEST(Experiment, AGroupWithoutSharedDaysHasNoMarkers)
{
    Experiment e = Started(12345);
    EXPECT_FALSE(e.TrekGroep());
    // Worked out by hand from seed 12345.
    const std::vector<std::string> expected{
        "21 mei", "16 apr", "30 jan", "22 jul", "20 aug", "5 mei", "10 jun", "29 jan", "12 jan",
        "3 dec",  "22 dec", "27 apr", "29 maa", "15 okt", "6 jul", "5 jun",  "4 nov",  "20 okt",
        "11 okt", "19 nov", "11 maa", "19 jan", "15 sep", "9 jun", "7 maa"};
    // Comparing the whole list fixes the order of the random numbers as well as their translation
    // into dates, so a change in either one fails here.
    EXPECT_EQ(Dates(e), expected);
    EXPECT_TRUE(MarkersShown(e).empty());
    EXPECT_EQ(e.AantGroepen(), 1);
    EXPECT_EQ(e.AantGunstig(), 0);
    EXPECT_EQ(e.Weergave().KnopTekst, "Aantal groepen = 1");
    // After a draw the count reads "0", whereas it is empty before the first draw.
    EXPECT_EQ(e.Weergave().GunstigTekst, "0");
    EXPECT_EQ(e.Weergave().ProcentTekst, "0,0 %");
    EXPECT_EQ(e.Weergave().KansTekst, "56,9 %");
    EXPECT_TRUE(e.Weergave().Vergrendeld);
    EXPECT_TRUE(e.Weergave().Nadruk);
}

struct GroupCase {
    const char* name;
    std::uint32_t seed;
    std::map<int, int> markers; // worked out by hand
};

class MarkedGroups : public testing::TestWithParam<GroupCase> {};

// Draws one group of 20 from a seed known to give shared days, then compares the markers person by
// person with the expected numbers.
TEST_P(MarkedGroups, NumberThePairsInScanOrder)
{
    Experiment e = Started(GetParam().seed);
    e.ZetAantal("20");
    EXPECT_TRUE(e.TrekGroep());
    EXPECT_EQ(MarkersShown(e), GetParam().markers);
    // A group counts once, however many pairs it holds: the case with three persons on one day has
    // three pairs and still adds 1.
    EXPECT_EQ(e.AantGunstig(), 1);
    EXPECT_EQ(e.Weergave().ProcentTekst, "100,0 %");
}

// Pairs are numbered by their lowest person first: in the second case 1-7 becomes pair 1 and 4-15
// pair 2.
INSTANTIATE_TEST_SUITE_P(
    Experiment, MarkedGroups,
    // Seed 136: persons 5, 11 and 12 share 2 jul. Seed 7: 1 and 7 share 22 maa, 4 and 15 11 sep.
    testing::Values(GroupCase{"three_on_one_day", 136, {{5, 2}, {11, 3}, {12, 3}}},
                    GroupCase{"two_separate_pairs", 7, {{1, 1}, {7, 1}, {4, 2}, {15, 2}}}),
    ParamName());

TEST(Experiment, AFullGroupFillsBothBlocks)
{
    Experiment e = Started(2024);
    e.ZetAantal("60");
    EXPECT_TRUE(e.TrekGroep());
    // Worked out by hand from seed 2024.
    EXPECT_EQ(e.GroepTabel().cell(1, 1), "7 jul");   // person 1
    EXPECT_EQ(e.GroepTabel().cell(1, 30), "14 aug"); // person 30
    EXPECT_EQ(e.GroepTabel().cell(5, 1), "4 mei");   // person 31
    EXPECT_EQ(e.GroepTabel().cell(5, 30), "26 aug"); // person 60
    // Numbering runs on across the blocks: 10-32 is pair 1, 12-42 pair 2, 23-47 pair 3, 28-48 pair
    // 4, 41-53 pair 5 and 45-46 pair 6. Person 32 in the right block thus carries a 1 because of
    // person 10 in the left.
    const std::map<int, int> expected{{10, 1}, {12, 2}, {23, 3}, {28, 4}, {32, 1}, {41, 5},
                                      {42, 2}, {45, 6}, {46, 6}, {47, 3}, {48, 4}, {53, 5}};
    EXPECT_EQ(MarkersShown(e), expected);
    EXPECT_EQ(e.Weergave().KansTekst, "99,4 %");
    for (int row = 0; row < 31; ++row)
        EXPECT_EQ(e.GroepTabel().cell(3, row), "") << "spacer column, row " << row;
}

// Checks 2,000 groups against MarkersByPairScan: size 2 is the smallest that can hold a pair, 41
// fills the right block partly and 60 fills it completely. One experiment serves all 500 draws of
// a size, so markers that a draw failed to clear would be caught.
TEST(Experiment, MarkersAgreeWithAPlainScanOfAllPairs)
{
    for (const char* size : {"2", "23", "41", "60"}) {
        Experiment e = Started(99);
        e.ZetAantal(size);
        int favourable = 0;
        for (int draw = 0; draw < 500; ++draw) {
            const bool shared = e.TrekGroep();
            // A bool adds as 0 or 1, which gives an independent count to hold against AantGunstig
            // after the loop.
            favourable += shared;
            const std::map<int, int> expected = MarkersByPairScan(e);
            ASSERT_EQ(MarkersShown(e), expected) << "size " << size << ", draw " << draw;
            ASSERT_EQ(shared, !expected.empty());
        }
        EXPECT_EQ(e.AantGunstig(), favourable);
    }
}

struct CountCase {
    const char* name;
    std::uint32_t seed;
    std::string separator;
    std::int32_t favourable;
    const char* percent;
};

class ThreeDraws : public testing::TestWithParam<CountCase> {};

// Three draws give shares that do not divide evenly, which tests the rounding to one decimal: 2 of
// 3 is 66.66... and has to read 66,7.
TEST_P(ThreeDraws, ShowTheShareOfFavourableGroups)
{
    Experiment e = Started(GetParam().seed, GetParam().separator);
    e.ZetAantal("23");
    for (int draw = 0; draw < 3; ++draw)
        e.TrekGroep();
    EXPECT_EQ(e.AantGunstig(), GetParam().favourable);
    EXPECT_EQ(e.Weergave().GunstigTekst, std::to_string(GetParam().favourable));
    EXPECT_EQ(e.Weergave().ProcentTekst, GetParam().percent);
    EXPECT_EQ(e.Weergave().KnopTekst, "Aantal groepen = 3");
    EXPECT_EQ(e.Weergave().KansTekst, "50" + GetParam().separator + "7 %");
}

// Seed 2 draws one favourable group of 23 in its first three, seed 0 two (worked out by hand).
INSTANTIATE_TEST_SUITE_P(Experiment, ThreeDraws,
                         testing::Values(CountCase{"one_of_three", 2, ",", 1, "33,3 %"},
                                         CountCase{"two_of_three", 0, ",", 2, "66,7 %"},
                                         CountCase{"point_locale", 0, ".", 2, "66.7 %"}),
                         ParamName());

// Sizes 0 and 1 are accepted when typed and can be drawn, but hold no pair, so TrekGroep returns
// false. Size 0 leaves the date column empty; size 1 fills row 1 and nothing in row 2.
TEST(Experiment, SmallHandTypedSizesDrawSmallGroups)
{
    Experiment e = Started(5);
    e.ZetAantal("0");
    EXPECT_FALSE(e.TrekGroep());
    EXPECT_EQ(e.Weergave().KansTekst, "0,0 %");
    EXPECT_EQ(Column(e, 1), std::vector<std::string>(30));
    e.NieuwAantal();
    e.ZetAantal("1");
    EXPECT_FALSE(e.TrekGroep());
    EXPECT_FALSE(e.GroepTabel().cell(1, 1).empty());
    EXPECT_TRUE(e.GroepTabel().cell(1, 2).empty());
}

// NieuwAantal goes further than ZetAantal, which leaves the texts and the lock as they were: it
// also puts the texts back to zero and releases the lock. The size, the list of persons and the
// emphasis stay.
TEST(Experiment, NewSizeResetsTheCountsButKeepsPersonsAndEmphasis)
{
    Experiment e = Started(3);
    e.ZetAantal("40");
    e.TrekGroep();
    e.TrekGroep();
    e.NieuwAantal();
    EXPECT_EQ(e.Aantal(), 40);
    EXPECT_EQ(Column(e, 0), Numbers(1, 30));
    EXPECT_EQ(Column(e, 4), Numbers(31, 40));
    EXPECT_EQ(Column(e, 1), std::vector<std::string>(30));
    EXPECT_EQ(Column(e, 6), std::vector<std::string>(30));
    EXPECT_EQ(e.Weergave().KnopTekst, "Aantal groepen = 0");
    EXPECT_EQ(e.Weergave().GunstigTekst, "0");
    EXPECT_EQ(e.Weergave().ProcentTekst, "0,0 %");
    EXPECT_EQ(e.Weergave().KansTekst, "0,0 %");
    // The chance is zero until the next draw works it out again from the size that was kept, here
    // 40.
    EXPECT_EQ(e.TheorKans(), 0.0);
    EXPECT_FALSE(e.Weergave().Vergrendeld);
    EXPECT_TRUE(e.Weergave().Nadruk);
    // Drawing again without a new size counts from zero with the same n.
    e.TrekGroep();
    EXPECT_EQ(e.Weergave().KnopTekst, "Aantal groepen = 1");
    EXPECT_EQ(e.Weergave().KansTekst, "89,1 %");
}

TEST(Experiment, PercentageStaysExactPastThirtyTwoBitProducts)
{
    // 30,000,000 times 100 is 3,000,000,000, above the signed 32-bit limit of 2,147,483,647, so
    // the product needs a wider type.
    EXPECT_EQ(GunstigPercentage(30'000'000, 40'000'000), 75.0);
    EXPECT_EQ(GunstigPercentage(2'147'483'647, 2'147'483'647), 100.0);
    // Compared exactly: 1.0 / 3 * 100 rounds twice and ends just below 100.0 / 3.0, so multiplying
    // has to come before dividing.
    EXPECT_EQ(GunstigPercentage(1, 3), 100.0 / 3.0);
}

struct SpinStep {
    std::string name;
    std::string field;
    // The number to step from when the field holds no usable number; otherwise the field decides.
    std::int32_t position;
    int direction;
    std::int32_t expected;
};

class SpinSteps : public testing::TestWithParam<SpinStep> {};

// StapAantal is static and depends on its arguments here, so no experiment has to be started.
TEST_P(SpinSteps, StepFromTheFieldsNumberIntoTheRange)
{
    const SpinStep& c = GetParam();
    EXPECT_EQ(Experiment::StapAantal(c.field, c.position, c.direction), c.expected);
}

// The step is taken first and then brought into 11 to 60: "5" up gives 6 and so 11, "70" down
// gives 69 and so 60. At the 32-bit limits a plain int step would overflow. "99999999999" does not
// fit in 32 bits and counts as no number, so position 40 leads to 41.
INSTANTIATE_TEST_SUITE_P(
    Experiment, SpinSteps,
    testing::Values(SpinStep{"UpFromATypedNumber", "30", 25, +1, 31},
                    SpinStep{"DownFromATypedNumberWithBlanks", "  30 ", 25, -1, 29},
                    SpinStep{"UpFromBelowTheRangeGivesItsStart", "5", 25, +1, 11},
                    SpinStep{"DownFromBelowTheRangeGivesItsStart", "-7", 25, -1, 11},
                    SpinStep{"DownFromAboveTheRangeGivesItsEnd", "70", 25, -1, 60},
                    SpinStep{"UpFromAboveTheRangeGivesItsEnd", "70", 25, +1, 60},
                    SpinStep{"UpAtTheEndStays", "60", 25, +1, 60},
                    SpinStep{"DownAtTheStartStays", "11", 25, -1, 11},
                    SpinStep{"UpFromTheLargestNumberDoesNotOverflow", "2147483647", 25, +1, 60},
                    SpinStep{"DownFromTheSmallestNumberDoesNotOverflow", "-2147483648", 25, -1, 11},
                    SpinStep{"NoNumberStepsFromThePosition", "abc", 40, +1, 41},
                    SpinStep{"AnEmptyFieldStepsFromThePosition", "", 40, -1, 39},
                    SpinStep{"ATooLargeNumberStepsFromThePosition", "99999999999", 40, +1, 41}),
    ParamName());

} // namespace
