// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deelcode/deelcodes_lezen.h"

#include "param_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kCode = DeelcodeTekst({23, 1000, 533, 20261215u}); // 23-1000-533-NJFWJ-HFCVM
const std::string kAnder = DeelcodeTekst({30, 100, 71, 42u});
// The same numbers as kCode, other letters.
const std::string kTweeling = DeelcodeTekst({23, 1000, 533, 987654u});

// kCode with one letter wrong, and so with its check broken.
std::string Verkeerd(std::string code)
{
    code.back() = code.back() == 'A' ? 'B' : 'A';
    return code;
}
const std::string kVerkeerd = Verkeerd(kCode);

std::string Vervang(std::string tekst, std::string_view van, std::string_view door)
{
    for (std::size_t i = tekst.find(van); i != std::string::npos;
         i = tekst.find(van, i + door.size()))
        tekst.replace(i, van.size(), door);
    return tekst;
}

// The text with `tussen` after its n-th character.
std::string VoegIn(std::string tekst, std::size_t n, std::string_view tussen)
{
    return tekst.insert(n, tussen);
}

std::string Klein(std::string tekst)
{
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return tekst;
}

std::string Utf8(char32_t c)
{
    std::string tekst;
    if (c < 0x80) {
        tekst += static_cast<char>(c);
    } else if (c < 0x800) {
        tekst += static_cast<char>(0xc0 | (c >> 6));
        tekst += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        tekst += static_cast<char>(0xe0 | (c >> 12));
        tekst += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        tekst += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        tekst += static_cast<char>(0xf0 | (c >> 18));
        tekst += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        tekst += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        tekst += static_cast<char>(0x80 | (c & 0x3f));
    }
    return tekst;
}

// The code as a phone keyboard's fullwidth characters, of the kinds asked for.
std::string Breed(std::string_view code, bool cijfers, bool letters, bool streepjes)
{
    std::string tekst;
    for (char c : code) {
        if (cijfers && std::isdigit(static_cast<unsigned char>(c)))
            tekst += Utf8(0xff10 + static_cast<char32_t>(c - '0'));
        else if (letters && std::isalpha(static_cast<unsigned char>(c)))
            tekst += Utf8(0xff21 + static_cast<char32_t>(c - 'A'));
        else if (streepjes && c == '-')
            tekst += Utf8(0xff0d);
        else
            tekst += c;
    }
    return tekst;
}

// UTF-8 text (plain, or with a character beyond the first 65,536) as UTF-16 bytes.
std::string Utf16(std::string_view utf8, bool bigEndian, bool bom)
{
    std::vector<char32_t> tekens;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t lengte = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = lengte == 1 ? lead : lead & (0x7fu >> lengte);
        for (std::size_t k = 1; k < lengte; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fu);
        tekens.push_back(c);
        i += lengte;
    }
    std::string bytes;
    const auto eenheid = [&](char32_t u) {
        const auto hoog = static_cast<char>(u >> 8);
        const auto laag = static_cast<char>(u & 0xff);
        bytes += bigEndian ? hoog : laag;
        bytes += bigEndian ? laag : hoog;
    };
    if (bom)
        eenheid(0xfeff);
    for (char32_t c : tekens) {
        if (c >= 0x10000) {
            eenheid(0xd800 + ((c - 0x10000) >> 10));
            eenheid(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            eenheid(c);
        }
    }
    return bytes;
}

std::vector<std::string> Teksten(const Vondsten& vondsten)
{
    std::vector<std::string> teksten;
    for (const Vondst& vondst : vondsten.lijst)
        teksten.push_back((vondst.run ? "code " : "weg ") + vondst.tekst);
    return teksten;
}

std::string Code(const std::string& code)
{
    return "code " + code;
}

std::string Weg(const std::string& stuk)
{
    return "weg " + stuk;
}

struct ChatVorm {
    const char* name;
    std::string chat;
    std::vector<std::string> verwacht; // as Teksten gives them
};

class ChatForms : public testing::TestWithParam<ChatVorm> {};

TEST_P(ChatForms, GiveTheirCodesAndRefuseOnlyWhatLooksLikeOne)
{
    const ChatVorm& vorm = GetParam();
    const Vondsten vondsten = LeesDeelcodes(vorm.chat);
    EXPECT_EQ(Teksten(vondsten), vorm.verwacht);
    EXPECT_EQ(vondsten.onleesbaar,
              static_cast<std::size_t>(std::count_if(
                  vorm.verwacht.begin(), vorm.verwacht.end(),
                  [](const std::string& tekst) { return tekst.starts_with("weg "); })));
    EXPECT_FALSE(vondsten.afgekapt);
}

// Chat programs, keyboards and word processors as they write a code, and around it.
INSTANTIATE_TEST_SUITE_P(
    Known, ChatForms,
    testing::Values(
        ChatVorm{"plain_line", "[14:02] Anouk: " + kCode + "\n", {Code(kCode)}},
        ChatVorm{"whatsapp_left_to_right_marks",
                 "\u200e[15-12-2026 14:02:11] Anouk: \u200e" + kCode + "\u200e\n" +
                     "15-12-2026 14:03 - Bram: \u200e" + kAnder + "\u200e",
                 {Code(kCode), Code(kAnder)}},
        ChatVorm{"teams_non_breaking_spaces",
                 "Anouk de Vries\u00a014:02\r\n\u00a0" + kCode + "\u00a0\r\n",
                 {Code(kCode)}},
        ChatVorm{"crlf_lines",
                 "hoi\r\n" + kCode + "\r\n" + kAnder + "\r\n",
                 {Code(kCode), Code(kAnder)}},
        ChatVorm{"lower_case", "mijn code: " + Klein(kCode), {Code(kCode)}},
        ChatVorm{"quotes",
                 "\"" + kCode + "\" en \u201e" + kAnder + "\u201d",
                 {Code(kCode), Code(kAnder)}},
        ChatVorm{"brackets", "(" + kCode + ") [" + kAnder + "]", {Code(kCode), Code(kAnder)}},
        ChatVorm{"emoji", "\U0001f44d" + kCode + "\U0001f389", {Code(kCode)}},
        ChatVorm{
            "punctuation_after", kCode + ". " + kAnder + ", toch?", {Code(kCode), Code(kAnder)}},
        ChatVorm{"en_dash", Vervang(kCode, "-", "\u2013"), {Code(kCode)}},
        ChatVorm{"minus_sign", Vervang(kCode, "-", "\u2212"), {Code(kCode)}},
        ChatVorm{"non_breaking_hyphen", Vervang(kCode, "-", "\u2011"), {Code(kCode)}},
        ChatVorm{"unicode_hyphen", Vervang(kCode, "-", "\u2010"), {Code(kCode)}},
        ChatVorm{"two_codes_glued_by_a_dash", kCode + "-" + kAnder, {Code(kCode), Code(kAnder)}},
        ChatVorm{"name_and_dash_before", "Piet - " + kCode, {Code(kCode)}},
        ChatVorm{"code_at_the_end_of_a_link", "https://example.nl/klas#" + kCode, {Code(kCode)}}),
    ParamName{});

INSTANTIATE_TEST_SUITE_P(
    New, ChatForms,
    testing::Values(
        ChatVorm{"zero_width_space_inside",
                 VoegIn(VoegIn(kCode, 12, "\u200b"), 5, "\u200b"),
                 {Code(kCode)}},
        ChatVorm{"soft_hyphen_inside", VoegIn(kCode, 14, "\u00ad"), {Code(kCode)}},
        ChatVorm{"word_joiner_inside", VoegIn(kCode, 3, "\u2060"), {Code(kCode)}},
        ChatVorm{"byte_order_mark_inside", VoegIn(kCode, 8, "\ufeff"), {Code(kCode)}},
        ChatVorm{"direction_marks_inside",
                 VoegIn(VoegIn(kCode, 18, "\u202c"), 2, "\u200e"),
                 {Code(kCode)}},
        ChatVorm{"em_dash", Vervang(kCode, "-", "\u2014"), {Code(kCode)}},
        ChatVorm{"horizontal_bar", Vervang(kCode, "-", "\u2015"), {Code(kCode)}},
        ChatVorm{"small_hyphen_minus", Vervang(kCode, "-", "\ufe63"), {Code(kCode)}},
        ChatVorm{"fullwidth_hyphen_minus", Vervang(kCode, "-", "\uff0d"), {Code(kCode)}},
        ChatVorm{"fullwidth_digits", Breed(kCode, true, false, false), {Code(kCode)}},
        ChatVorm{"fullwidth_letters", Breed(kCode, false, true, false), {Code(kCode)}},
        ChatVorm{"fullwidth_everything", "code: " + Breed(kCode, true, true, true), {Code(kCode)}},
        ChatVorm{"spaces_instead_of_dashes",
                 "Anouk: " + Vervang(kCode, "-", " ") + " klaar",
                 {Code(kCode)}},
        ChatVorm{
            "non_breaking_spaces_instead_of_dashes", Vervang(kCode, "-", "\u00a0"), {Code(kCode)}},
        ChatVorm{"dashes_between_spaces", Vervang(kCode, "-", " \u2013 "), {Code(kCode)}},
        ChatVorm{"line_break_after_third_dash",
                 "Anouk: " + VoegIn(kCode, 12, "\n") + " en klaar",
                 {Code(kCode)}},
        ChatVorm{"line_break_after_first_dash", VoegIn(kCode, 3, "\n"), {Code(kCode)}},
        ChatVorm{"line_break_after_last_dash", VoegIn(kCode, 18, "\n"), {Code(kCode)}},
        ChatVorm{"crlf_after_dash", VoegIn(kCode, 8, "\r\n"), {Code(kCode)}},
        ChatVorm{"line_break_after_dash_indented", VoegIn(kCode, 12, " \n        "), {Code(kCode)}},
        ChatVorm{"line_break_after_dash_then_sender_and_time",
                 "[14:02] Anouk: " + VoegIn(kCode, 12, "\n[14:02] Anouk: ") + "\n",
                 {Code(kCode)}},
        ChatVorm{"line_break_after_dash_then_android_whatsapp_prefix",
                 "15-12-2026 14:02 - Anouk: " + VoegIn(kCode, 8, "\r\n15-12-2026 14:02 - Anouk: "),
                 {Code(kCode)}},
        ChatVorm{"line_break_after_dash_then_sender_only",
                 "Anouk: " + VoegIn(kCode, 12, "\nAnouk: "),
                 {Code(kCode)}},
        ChatVorm{"line_break_after_dash_in_a_quoted_mail",
                 "> " + VoegIn(kCode, 12, "\n> "),
                 {Code(kCode)}},
        ChatVorm{"name_glued_before_with_en_dash", "Piet\u2013" + kCode, {Code(kCode)}},
        ChatVorm{"name_glued_before_with_hyphen", "Piet-" + kCode, {Code(kCode)}},
        ChatVorm{"name_glued_after", kCode + "\u2013Piet", {Code(kCode)}},
        ChatVorm{"names_glued_on_both_sides", "Piet-" + kCode + "-Jansen", {Code(kCode)}},
        ChatVorm{"letter_O_for_zero", Vervang(kCode, "1000", "1OOO"), {Code(kCode)}},
        ChatVorm{"small_letter_o_for_zero", Vervang(kCode, "1000", "1o0o"), {Code(kCode)}},
        ChatVorm{"letter_I_for_one", Vervang(kCode, "1000", "I000"), {Code(kCode)}},
        ChatVorm{"small_letter_l_for_one", Vervang(kCode, "1000", "l000"), {Code(kCode)}},
        ChatVorm{"utf16_little_endian_with_byte_order_mark",
                 Utf16("Anouk \U0001f600: " + kCode + "\r\n", false, true),
                 {Code(kCode)}},
        ChatVorm{"utf16_big_endian_with_byte_order_mark",
                 Utf16("Anouk: " + kCode + "\r\n", true, true),
                 {Code(kCode)}},
        ChatVorm{"utf16_little_endian_without_byte_order_mark",
                 Utf16("Anouk: " + kCode + " \u2013 " + kAnder, false, false),
                 {Code(kCode), Code(kAnder)}},
        ChatVorm{"utf16_big_endian_without_byte_order_mark",
                 Utf16("Bram \U0001f389: " + kCode, true, false),
                 {Code(kCode)}}),
    ParamName{});

// Mistyped codes: each is refused, so that the summary can warn.
INSTANTIATE_TEST_SUITE_P(
    Mistyped, ChatForms,
    testing::Values(
        ChatVorm{"one_wrong_letter", "Eva: " + kVerkeerd + " (klopt het?)", {Weg(kVerkeerd)}},
        ChatVorm{"wrong_letter_between_codes",
                 kCode + "\n" + kVerkeerd + "\n" + kAnder,
                 {Code(kCode), Weg(kVerkeerd), Code(kAnder)}},
        ChatVorm{"dash_left_out",
                 Vervang(kCode, "NJFWJ-", "NJFWJ"),
                 {Weg(Vervang(kCode, "NJFWJ-", "NJFWJ"))}},
        ChatVorm{"dash_typed_twice_as_many",
                 Vervang(kCode, "NJFWJ", "NJF-WJ"),
                 {Weg(Vervang(kCode, "NJFWJ", "NJF-WJ"))}},
        ChatVorm{"letter_left_out",
                 Vervang(kCode, "NJFWJ", "NJFW"),
                 {Weg(Vervang(kCode, "NJFWJ", "NJFW"))}},
        ChatVorm{"letter_and_dash_swapped",
                 Vervang(kCode, "NJFWJ-H", "NJFW-JH"),
                 {Weg(Vervang(kCode, "NJFWJ-H", "NJFW-JH"))}},
        ChatVorm{"digit_for_a_letter",
                 Vervang(kCode, "NJFWJ", "NJ7WJ"),
                 {Weg(Vervang(kCode, "NJFWJ", "NJ7WJ"))}},
        ChatVorm{"wrong_letter_after_a_line_break", VoegIn(kVerkeerd, 12, "\n"), {Weg(kVerkeerd)}},
        ChatVorm{"wrong_letter_with_a_name_glued", "Piet\u2013" + kVerkeerd, {Weg(kVerkeerd)}},
        ChatVorm{"wrong_letter_with_spaces", Vervang(kVerkeerd, "-", " "), {Weg(kVerkeerd)}}),
    ParamName{});

// What a chat holds besides codes: none of it is a code or looks like one.
INSTANTIATE_TEST_SUITE_P(
    NotCodes, ChatForms,
    testing::Values(
        ChatVorm{"times_and_dates", "Afspraak 2026-12-15 om 14:30-15:00, of 15-12-2026 9:00", {}},
        ChatVorm{"phone_numbers", "bel 06-1234-5678 of +31 6 1234 5678 of +31-6-1234-5678", {}},
        ChatVorm{"whatsapp_attachments",
                 "\u200eIMG-20261215-WA0001.jpg (bestand bijgevoegd)\n"
                 "PTT-20261215-WA0003.opus\nVID-20261215-WA0002.mp4\n"
                 "IMG-20261215-WA0001-bewerkt.jpg",
                 {}},
        ChatVorm{"scans_and_screenshots",
                 "Scan 2026-12-15 093012.pdf\n"
                 "Screenshot_2026-12-15-14-02-11-123_com.whatsapp.jpg",
                 {}},
        ChatVorm{"teams_link",
                 "https://teams.microsoft.com/l/meetup-join/"
                 "19%3ameeting_NjFlYzQ2ZDYtZDA1Ni00YjQ4LWE1ZjItMzY3OTRiNWRlNDAx%40thread.v2/"
                 "0?context=%7b%22Tid%22%3a%2272f988bf-86f1-41af-91ab-2d7cd011db47%22%7d",
                 {}},
        ChatVorm{"meet_and_zoom_links",
                 "https://meet.google.com/abc-defg-hij of "
                 "https://us02web.zoom.us/j/85412345678?pwd=Rk1BcXZ4eG5wSUFzQ3d1dz09\n"
                 "Meeting-ID: 854 1234 5678, toegangscode 123456",
                 {}},
        ChatVorm{"link_with_a_codes_shape",
                 "https://school.example/toets/2-100-50-ABCDE-FGHJK en www.example.nl/"
                 "4-200-99-KLMNP-QRSTU",
                 {}},
        ChatVorm{
            "meeting_id_of_five_groups", "Vergadering 72f988bf-86f1-41af-91ab-2d7cd011db47", {}},
        ChatVorm{"words_with_dashes",
                 "de 3-4-5-driehoek, zwart-wit-rood-blauw-geel, ticket AB-12-CD-34, NS-trein, "
                 "2026-12-15-verslag-def.docx",
                 {}},
        ChatVorm{
            "numbers_in_a_sentence", "ik had 23 1000 533 keer niets, groep 4 van 12 KLAAR", {}},
        ChatVorm{"bare_outline_of_a_code", "9-9-9-Q-Z toch?", {}},
        ChatVorm{"line_that_completes_two_codes_is_not_joined",
                 VoegIn(kCode, 12, "\n") + ": " + kTweeling.substr(12),
                 {}}),
    ParamName{});

TEST(LeesDeelcodes, FindsTheCodesInAPastedChat)
{
    const std::string a = DeelcodeTekst({23, 1000, 507, 20261215u});
    const std::string b = DeelcodeTekst({23, 250, 131, 987654u});
    const std::string c = DeelcodeTekst({30, 100, 71, 42u});
    std::string kapot = a;
    kapot[3] = '2';

    const std::string chat =
        "[14:02] Anouk: " + a + "\n" + "[14:03] Bram van Dijk: mijn code is " + Klein(b) +
        ", ik had 131 gunstig!\n" + "[14:03] Chris: " + Vervang(c, "-", "\u2013") + "\n" +
        "[14:05] Daan: 06-1234-5678 bellen? Afspraak 2026-12-15 om 14:30-15:00, ticket "
        "AB-12-CD-34\n" +
        "[14:06] Eva: " + kapot + " (ik hoop dat het klopt)\n" + "Fleur:" + a + ".\n" +
        "Gijs: 9-9-9-Q-Z toch?";
    const Vondsten vondsten = LeesDeelcodes(chat);
    EXPECT_FALSE(vondsten.afgekapt);
    EXPECT_EQ(vondsten.onleesbaar, 1u);
    EXPECT_EQ(Teksten(vondsten),
              (std::vector<std::string>{Code(a), Code(b), Code(c), Weg(kapot), Code(a)}));
}

// One long message of mistyped codes, then the class's codes: every code is found, the refused
// pieces are all counted and the first of them kept in their place.
TEST(LeesDeelcodes, JunkDoesNotCrowdOutCodes)
{
    std::string chat = "[14:00] Eva: ";
    std::vector<std::string> verwacht;
    std::size_t rommel = 0;
    while (chat.size() < 80'000) {
        const std::string stuk =
            Verkeerd(DeelcodeTekst({23, 1000, static_cast<std::int64_t>(rommel % 1000),
                                    static_cast<std::uint32_t>(rommel)}));
        chat += stuk + " ";
        if (rommel++ < deelcode::kMaxOnleesbaarInLijst)
            verwacht.push_back(Weg(stuk));
    }
    chat += "\n";
    std::vector<std::string> codes;
    for (std::uint32_t leerling = 0; leerling < 30; ++leerling) {
        codes.push_back(Code(DeelcodeTekst({23, 1000, 500 + leerling, 1000u + leerling})));
        chat += "[14:1" + std::to_string(leerling % 10) + "] leerling: " + codes.back().substr(5) +
                "\n";
    }
    verwacht.insert(verwacht.end(), codes.begin(), codes.end());
    ASSERT_GT(rommel, 3000u);

    const Vondsten vondsten = LeesDeelcodes(chat);
    EXPECT_EQ(Teksten(vondsten), verwacht);
    EXPECT_EQ(vondsten.onleesbaar, rommel);
    EXPECT_FALSE(vondsten.afgekapt);

    // Within a tight maximum the codes come first; the refused pieces take what room is left.
    const Vondsten krap = LeesDeelcodes(chat, 35);
    std::vector<std::string> krapVerwacht(verwacht.begin(), verwacht.begin() + 5);
    krapVerwacht.insert(krapVerwacht.end(), codes.begin(), codes.end());
    EXPECT_EQ(Teksten(krap), krapVerwacht);
    EXPECT_EQ(krap.onleesbaar, rommel);
    EXPECT_TRUE(krap.afgekapt);
}

TEST(LeesDeelcodes, CodesBeyondTheMaximumAreCutOff)
{
    std::string chat;
    for (std::uint32_t zaad = 0; zaad < 12; ++zaad)
        chat += DeelcodeTekst({23, 1, 0, zaad}) + (zaad == 3 ? " " + kVerkeerd : "") + "\n";
    const Vondsten vondsten = LeesDeelcodes(chat, 10);
    EXPECT_EQ(vondsten.lijst.size(), 10u);
    EXPECT_TRUE(std::all_of(vondsten.lijst.begin(), vondsten.lijst.end(),
                            [](const Vondst& vondst) { return vondst.run.has_value(); }));
    EXPECT_EQ(vondsten.lijst.back().tekst, DeelcodeTekst({23, 1, 0, 9u}));
    EXPECT_EQ(vondsten.onleesbaar, 1u);
    EXPECT_TRUE(vondsten.afgekapt);
}

TEST(LeesDeelcodes, EntriesStayShortAndPlainForAnyBytes)
{
    std::string bytes;
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(random());
    // One endless run of letters, digits and dashes too, a refused piece in every five words.
    for (int i = 0; i < 20000; ++i)
        bytes += "12-1000-533-ABCDE-FGHJ-";
    for (const std::string& tekst : {bytes, Utf16(bytes.substr(200000), false, true)}) {
        const Vondsten vondsten = LeesDeelcodes(tekst);
        EXPECT_GE(vondsten.onleesbaar, 20000u);
        EXPECT_LE(vondsten.lijst.size(), deelcode::kStandaardMaxVondsten);
        std::size_t weg = 0;
        for (const Vondst& vondst : vondsten.lijst) {
            if (vondst.run)
                continue;
            ++weg;
            EXPECT_FALSE(vondst.tekst.empty());
            EXPECT_LE(vondst.tekst.size(), deelcode::kMaxFragment);
            EXPECT_TRUE(std::all_of(vondst.tekst.begin(), vondst.tekst.end(), [](char c) {
                return c == '-' || std::isalnum(static_cast<unsigned char>(c));
            })) << vondst.tekst;
        }
        EXPECT_EQ(weg, deelcode::kMaxOnleesbaarInLijst);
    }
}

} // namespace
