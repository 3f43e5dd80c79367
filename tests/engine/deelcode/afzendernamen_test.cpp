// SPDX-License-Identifier: GPL-3.0-or-later
// The senders' names asked for directly, place by place, as the reader of codes asks for them.
// What the reader gives for whole chats is in deelcodes_lezen_test.cpp.
#include "engine/deelcode/afzendernamen.h"

#include "engine/common/schone_tekst.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where a code stands, as the reader meets it: any run of "23-" that starts a word.
constexpr std::string_view kBegin = "23-";

struct Plaatsen {
    const char* name;
    std::string chat;
    std::vector<std::string> verwacht; // the name at each place where kBegin starts a word
};

class AfzenderNamen : public testing::TestWithParam<Plaatsen> {};

TEST_P(AfzenderNamen, AtEachPlace)
{
    std::u32string anders;
    const std::string schoon = Schoon(GetParam().chat, anders);
    deelcode::Namen namen(schoon, anders);
    std::vector<std::string> gevonden;
    for (std::size_t i = schoon.find(kBegin); i != std::string::npos;
         i = schoon.find(kBegin, i + 1)) {
        if (i == 0 || !std::isalnum(static_cast<unsigned char>(schoon[i - 1])))
            gevonden.push_back(namen.Naam(i));
    }
    EXPECT_EQ(gevonden, GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AfzenderNamen,
    testing::Values(
        Plaatsen{"whatsapp_line", "04-01-2027 10:02 - Anouk: 23-1", {"Anouk"}},
        Plaatsen{"every_place_of_the_line", "Anouk: 23-1 en 23-2", {"Anouk", "Anouk"}},
        Plaatsen{"glued_name_only_right_after_it", "Fleur:23-1 23-2", {"Fleur", ""}},
        Plaatsen{"next_line_has_its_own", "Anouk: 23-1\nBram - 23-2\n23-3", {"Anouk", "Bram", ""}},
        Plaatsen{"teams_head_above",
                 "Anouk de Vries  gisteren 10:02\n23-1\n23-2",
                 {"Anouk de Vries", ""}},
        Plaatsen{"written_as_it_stood", "Zo\u00eb \U0001f600: 23-1", {"Zo\u00eb"}},
        Plaatsen{"words_that_are_no_name", "mijn code: 23-1\n10:02 - 23-2", {"", ""}}),
    ParamName{});

} // namespace
