// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/experiment/infovenster.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Infovenster, ShowsTheExplanationAtFirst)
{
    EXPECT_TRUE(Infovenster::Uitleg().starts_with("Bij het verjaardagsprobleem"));
}

// When the window comes up, a screen reader reads its whole text as one line: paragraphs and
// runs of blanks as one pause, and what the user typed in it as it stands.
struct Gezegd {
    std::string name;
    std::string tekst;
    std::string aankondiging;
};

class SaysTheText : public testing::TestWithParam<Gezegd> {};

TEST_P(SaysTheText, AsItStandsOnOneLine)
{
    EXPECT_EQ(Infovenster::Getoond(GetParam().tekst).aankondiging, GetParam().aankondiging);
}

INSTANTIATE_TEST_SUITE_P(
    Infovenster, SaysTheText,
    testing::Values(Gezegd{"paragraphs", "Eerste alinea.\n\nTweede  alinea.\n\n\n",
                           "Eerste alinea. Tweede alinea."},
                    Gezegd{"windows_line_ends", "Een\r\n\r\ntwee\r\n", "Een twee"},
                    Gezegd{"blanks_before_and_tabs", "\n  \tOpgelet:\tdrie", "Opgelet: drie"},
                    Gezegd{"typed_over_everything", "mijn eigen tekst", "mijn eigen tekst"},
                    Gezegd{"emptied", " \n ", ""}),
    ParamName{});

} // namespace
