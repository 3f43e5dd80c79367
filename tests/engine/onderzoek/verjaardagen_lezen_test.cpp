// SPDX-License-Identifier: GPL-3.0-or-later
// A class's birthdays in every month, in every written form the reader takes, as the class's grid
// in "Onze klas" then names them: the first and the last day of each month, so that a month read
// as its neighbour or a day counted from the wrong month's end shows in the grid.
#include "engine/onderzoek/invoer.h"
#include "engine/onderzoek/onderzoekvenster.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Maand {
    const char* name;
    int number;
    int lastDay;
    int daysBefore;                 // in a calendar of 366 days, 29 February included
    const char* label;              // as the grid names its days
    std::vector<std::string> names; // full and abbreviated, as a user writes them
};

std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Every form of the date that the reader takes, day before month unless the year comes first.
std::vector<std::string> Forms(const Maand& maand, int day)
{
    const std::string d = std::to_string(day);
    const std::string dd = TwoDigits(day);
    const std::string m = std::to_string(maand.number);
    const std::string mm = TwoDigits(maand.number);
    std::vector<std::string> forms;
    for (const std::string& name : maand.names) {
        std::string capitals = name;
        for (char& c : capitals)
            c = static_cast<char>(c - 'a' + 'A');
        forms.insert(forms.end(), {d + " " + name, d + " " + name + ".", d + " " + capitals,
                                   d + "-" + name, d + "-" + name + "-2012",
                                   d + " " + name + " 2012", "  " + d + "\t" + name + "  "});
    }
    forms.insert(forms.end(),
                 {dd + "-" + mm, d + "/" + m, d + "-" + m, d + "." + m, d + " " + m, dd + "." + mm,
                  dd + "-" + mm + "-2012", d + "/" + m + "/12", d + "/" + m + "/2012",
                  "2012-" + mm + "-" + dd, "2012-" + m + "-" + d});
    return forms;
}

class EveryMonth : public testing::TestWithParam<Maand> {};

TEST_P(EveryMonth, IsReadInEveryFormAsItsOwnDays)
{
    const Maand& maand = GetParam();
    for (const int day : {1, maand.lastDay}) {
        for (const std::string& form : Forms(maand, day)) {
            SCOPED_TRACE(form);
            const GelezenVerjaardagen gelezen = LeesVerjaardagen(form);
            ASSERT_FALSE(gelezen.fout) << gelezen.fout->bericht;
            ASSERT_EQ(gelezen.verjaardagen.size(), 1u);
            EXPECT_EQ(gelezen.verjaardagen[0],
                      (Verjaardag{maand.number, day, maand.daysBefore + day, 1}));
        }
    }
}

// Pasted into "Onze klas" in all its forms at once, one a line: the grid names each row's date
// as the month's own, and marks every row as sharing its day, the first day's rows with each
// other and the last day's with each other.
TEST_P(EveryMonth, ShowsItsDatesInTheClassGrid)
{
    const Maand& maand = GetParam();
    std::string text;
    std::vector<std::string> expected;
    for (const int day : {1, maand.lastDay}) {
        for (const std::string& form : Forms(maand, day)) {
            text += form + "\n";
            expected.push_back(std::to_string(day) + " " + maand.label);
        }
    }
    Onderzoekvenster venster(",", [] { return 7u; });
    venster.VraagChange(static_cast<int>(Onderzoekvenster::Vraag::OnzeKlas));
    venster.VerjaardagenLezenClick(text);
    ASSERT_EQ(venster.Melding(), "");
    const TextTable tabel = venster.KlasTabel();
    ASSERT_EQ(tabel.rows(), static_cast<int>(expected.size()) + 1);
    const std::size_t perDay = expected.size() / 2;
    std::vector<int> firstDayPairs;
    std::vector<int> lastDayPairs;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(tabel.cell(0, row), std::to_string(row));
        EXPECT_EQ(tabel.cell(1, row), expected[i]);
        // Every row shares its day; no pair joins a first day to a last day.
        const std::string marker(tabel.cell(2, row));
        ASSERT_TRUE(marker.ends_with("***")) << marker;
        (i < perDay ? firstDayPairs : lastDayPairs).push_back(std::stoi(marker));
    }
    for (const int pair : firstDayPairs)
        EXPECT_EQ(std::count(lastDayPairs.begin(), lastDayPairs.end(), pair), 0) << pair;
    EXPECT_EQ(venster.UitslagTekst(Onderzoekvenster::Uitslag::Groepen),
              std::to_string(expected.size()));
    EXPECT_EQ(venster.UitslagTekst(Onderzoekvenster::Uitslag::Gunstig), "2");
}

INSTANTIATE_TEST_SUITE_P(
    VerjaardagenLezen, EveryMonth,
    testing::Values(Maand{"januari", 1, 31, 0, "jan", {"januari", "jan"}},
                    Maand{"februari", 2, 29, 31, "feb", {"februari", "feb", "febr"}},
                    Maand{"maart", 3, 31, 60, "maa", {"maart", "mrt", "maa"}},
                    Maand{"april", 4, 30, 91, "apr", {"april", "apr"}},
                    Maand{"mei", 5, 31, 121, "mei", {"mei"}},
                    Maand{"juni", 6, 30, 152, "jun", {"juni", "jun"}},
                    Maand{"juli", 7, 31, 182, "jul", {"juli", "jul"}},
                    Maand{"augustus", 8, 31, 213, "aug", {"augustus", "aug"}},
                    Maand{"september", 9, 30, 244, "sep", {"september", "sep", "sept"}},
                    Maand{"oktober", 10, 31, 274, "okt", {"oktober", "okt"}},
                    Maand{"november", 11, 30, 305, "nov", {"november", "nov"}},
                    Maand{"december", 12, 31, 335, "dec", {"december", "dec"}}),
    ParamName());

// A day past a month's end is refused with that month's own length, in every month.
TEST_P(EveryMonth, RefusesTheDayAfterItsLast)
{
    const Maand& maand = GetParam();
    const std::string form = std::to_string(maand.lastDay + 1) + " " + maand.names.front();
    const GelezenVerjaardagen gelezen = LeesVerjaardagen(form);
    ASSERT_TRUE(gelezen.fout);
    EXPECT_EQ(gelezen.fout->bericht,
              "Regel 1: '" + form + "' bestaat niet: " + maand.names.front() +
                  (maand.number == 2 ? " heeft hoogstens " : " heeft maar ") +
                  std::to_string(maand.lastDay) + " dagen");
}

} // namespace
