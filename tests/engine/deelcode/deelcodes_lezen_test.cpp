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

// Several tables below spell pieces of this code out literally, such as "1000", "NJFWJ" and
// "HFCVM", and VoegIn's offsets follow its layout: the five groups start at 0, 3, 8, 12 and 18, in
// 23 characters. Changing a number or the seed means changing those literals and offsets too,
// because Vervang returns its text unchanged when it finds nothing to replace.
const std::string kCode = DeelcodeTekst({23, 1000, 533, 20261215u}); // 23-1000-533-NJFWJ-HFCVM
// A second code with other numbers, so that a mix-up between two codes in one chat shows up in the
// comparison. Its first dash also ends at offset 3, which is where one of the name tests breaks it
// over two lines.
const std::string kAnder = DeelcodeTekst({30, 100, 71, 42u});
// The same numbers as kCode, other letters.
const std::string kTweeling = DeelcodeTekst({23, 1000, 533, 987654u});

// kCode with one letter wrong, and so with its check broken.
std::string Verkeerd(std::string code)
{
    // The last letter becomes A, or B where it already is A, so the result differs from the input
    // whatever the code ends in. HFCVM becomes HFCVA. The code must not be empty, since back()
    // needs a character.
    code.back() = code.back() == 'A' ? 'B' : 'A';
    return code;
}
// Built from kCode, so it has to stay below it: constants in one source file are initialised from
// top to bottom.
const std::string kVerkeerd = Verkeerd(kCode);

// Replaces every occurrence of `van` by `door`, which may be longer, shorter or empty. `van`
// itself must not be empty, because an empty string is found at every position and the loop would
// never end.
std::string Vervang(std::string tekst, std::string_view van, std::string_view door)
{
    // The search goes on behind the inserted text, not at its start. With "HFCVM" replaced by
    // "HFCVMM" the match is at 18 and the next search starts at 24; starting at 18 again would
    // find HFCVM in the new text for ever.
    for (std::size_t i = tekst.find(van); i != std::string::npos;
         i = tekst.find(van, i + door.size()))
        tekst.replace(i, van.size(), door);
    // A text without `van` comes back as it was, with no sign that nothing was replaced.
    return tekst;
}

// The text with `tussen` after its n-th character.
std::string VoegIn(std::string tekst, std::size_t n, std::string_view tussen)
{
    // The offset counts bytes, and one beyond the end makes insert throw std::out_of_range. Where
    // calls are nested for two insertions, the inner call takes the later offset, so that the
    // outer one does not have to allow for the bytes already added.
    return tekst.insert(n, tussen);
}

// Digits and dashes have no lower case, so of a code only the two letter groups change. The tests
// expect the reader to give the capitals back.
std::string Klein(std::string tekst)
{
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return tekst;
}

// Encodes one code point as UTF-8. The lead byte tells how many bytes follow and holds the highest
// bits; each following byte carries six more bits under the marker 0x80.
std::string Utf8(char32_t c)
{
    std::string tekst;
    if (c < 0x80) {
        // Below 0x80 the code point is its own single byte, so ASCII text stays as it is.
        tekst += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes hold eleven bits, five in the lead and six in the second. For 0xeb the lead is
        // 0xc0 | 3 = 0xc3 and the second byte is 0x80 | 0x2b = 0xab.
        tekst += static_cast<char>(0xc0 | (c >> 6));
        tekst += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        // Three bytes hold sixteen bits, and the fullwidth characters that Breed asks for fall
        // here. For 0xff0d the bytes are 0xe0 | 0xf = 0xef, 0x80 | 0x3c = 0xbc and 0x80 | 0x0d =
        // 0x8d.
        tekst += static_cast<char>(0xe0 | (c >> 12));
        tekst += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        tekst += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        // Four bytes serve the code points from 0x10000 on. For 0x1f600 they are 0xf0, 0x9f, 0x98
        // and 0x80.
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
    // Built anew instead of changed in place, since one ASCII byte turns into three bytes of
    // UTF-8.
    std::string tekst;
    for (char c : code) {
        // The fullwidth digits and letters stand in the same order as the ASCII ones, so a fixed
        // start plus the distance from '0' or 'A' is enough: '5' gives 0xff15 and 'N' gives
        // 0xff2e. A character whose kind was not asked for falls through to the last branch and is
        // copied, which lets the tests mix both widths in one code.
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
    // The text is first decoded to whole code points and only then written out, because UTF-16
    // splits characters at other places than UTF-8 does.
    std::vector<char32_t> tekens;
    // The step is taken at the end of the body, by the length of the character just read. The
    // input must be complete, valid UTF-8: the continuation bytes are read on the word of the lead
    // byte alone.
    for (std::size_t i = 0; i < utf8.size();) {
        // Without the cast a lead byte such as 0xe2 would be negative where char is signed, and
        // would pass the test for plain ASCII on the next line.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length: below 0x80 one byte, below 0xe0 two, below 0xf0
        // three, and otherwise four.
        const std::size_t lengte = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte: a mask of 0x1f for two bytes,
        // 0x0f for three and 0x07 for four.
        char32_t c = lengte == 1 ? lead : lead & (0x7fu >> lengte);
        // Every continuation byte adds six bits at the low end. The en dash, bytes e2 80 93, goes
        // from 0x2 to 0x80 to 0x2013.
        for (std::size_t k = 1; k < lengte; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fu);
        tekens.push_back(c);
        i += lengte;
    }
    std::string bytes;
    // Writes one 16-bit unit as two bytes in the order asked for. All output goes through here,
    // the byte order mark included, so the mark cannot disagree with the text behind it. The unit
    // has to be below 0x10000, as the higher bits would be lost.
    const auto eenheid = [&](char32_t u) {
        const auto hoog = static_cast<char>(u >> 8);
        const auto laag = static_cast<char>(u & 0xff);
        bytes += bigEndian ? hoog : laag;
        bytes += bigEndian ? laag : hoog;
    };
    // The mark is U+FEFF in the chosen byte order, so the bytes are ff fe for little endian and fe
    // ff for big endian.
    if (bom)
        eenheid(0xfeff);
    for (char32_t c : tekens) {
        // A code point from 0x10000 on does not fit one unit and becomes a surrogate pair: after
        // taking off 0x10000, the upper ten bits go on 0xd800 and the lower ten on 0xdc00. For
        // 0x1f600 the rest is 0xf600, which gives 0xd83d and 0xde00.
        if (c >= 0x10000) {
            eenheid(0xd800 + ((c - 0x10000) >> 10));
            eenheid(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            eenheid(c);
        }
    }
    return bytes;
}

// Flattens the result to one string per entry, in the order of the list, so that a single
// comparison checks the kind, the text and the order together, and a failure prints readable
// lines.
std::vector<std::string> Teksten(const Vondsten& vondsten)
{
    std::vector<std::string> teksten;
    // An entry with a run is an accepted code; one without is a refused piece. The two prefixes
    // are relied on elsewhere: ChatForms counts the entries that start with "weg ", and the junk
    // test strips the five characters of "code ".
    for (const Vondst& vondst : vondsten.lijst)
        teksten.push_back((vondst.run ? "code " : "weg ") + vondst.tekst);
    return teksten;
}

// The expected entry for an accepted code. It must use the same prefix as Teksten, or no
// comparison will match.
std::string Code(const std::string& code)
{
    return "code " + code;
}

// The expected entry for a refused piece, with its text as the reader reports it. That is not
// always as it was typed: pieces written with spaces or broken by a line end are expected back
// with plain dashes and in one line.
std::string Weg(const std::string& stuk)
{
    return "weg " + stuk;
}

// One row of the tables below: a pasted chat and everything the reader should report for it.
struct ChatVorm {
    // Written with letters, digits and underscores because gtest accepts nothing else in the name
    // of a parameterised test. Two rows in one table need different names; rows in different
    // tables may share one, as the table's own prefix keeps them apart.
    const char* name;
    // A std::string and not a literal, since the rows build it from codes made at start-up, and
    // the UTF-16 rows hold zero bytes, at which a C string would end.
    std::string chat;
    // In the order of the chat. An empty list is a full expectation too: nothing may be accepted
    // and nothing refused.
    std::vector<std::string> verwacht; // as Teksten gives them
};

// Needs no set-up of its own. The tables that instantiate it split by outcome: forms that must be
// read, slips that must be refused, and ordinary text that must be passed over in silence.
class ChatForms : public testing::TestWithParam<ChatVorm> {};

// Runs once for each row of every ChatForms table. A row fixes both sides: what has to be found,
// and that nothing beyond it is reported.
TEST_P(ChatForms, GiveTheirCodesAndRefuseOnlyWhatLooksLikeOne)
{
    const ChatVorm& vorm = GetParam();
    const Vondsten vondsten = LeesDeelcodes(vorm.chat);
    // Compares the whole list, so an extra entry, a missing one or a changed order fails as well
    // as a wrong text.
    EXPECT_EQ(Teksten(vondsten), vorm.verwacht);
    // The expected count follows from the row itself. That holds while a row has no more refused
    // pieces than the list may keep, because this counter goes on past that limit, as the junk
    // test shows.
    EXPECT_EQ(vondsten.onleesbaar,
              static_cast<std::size_t>(std::count_if(
                  vorm.verwacht.begin(), vorm.verwacht.end(),
                  [](const std::string& tekst) { return tekst.starts_with("weg "); })));
    // The rows use the default maximum and hold a few entries at most, so none may be reported as
    // cut off.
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

// Each row expects the code in its plain form, with capitals, ordinary digits and hyphens, however
// it was written. Offsets 3, 8, 12 and 18 lie just behind a dash, where a line break may split a
// code, with or without a repeated sender or quote mark on the next line; 2, 5 and 14 lie at the
// end of or within a group. The four UTF-16 rows cover both byte orders with and without a mark,
// and two of them carry an emoji to force a surrogate pair.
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

// The forms that the tables try one by one, here together in one chat: a plain code, one in small
// letters, one with en dashes, a broken one, one glued to a name, and numbers that are no code at
// all.
TEST(LeesDeelcodes, FindsTheCodesInAPastedChat)
{
    const std::string a = DeelcodeTekst({23, 1000, 507, 20261215u});
    const std::string b = DeelcodeTekst({23, 250, 131, 987654u});
    const std::string c = DeelcodeTekst({30, 100, 71, 42u});
    // Index 3 is the first digit of the second group, so 1000 becomes 2000 while the letters stay.
    // This tests a slip in the numbers, where Verkeerd makes one in the letters.
    std::string kapot = a;
    kapot[3] = '2';

    // The same code `a` comes from two senders, Anouk and Fleur, and is expected twice: the reader
    // does not merge duplicates.
    const std::string chat =
        "[14:02] Anouk: " + a + "\n" + "[14:03] Bram van Dijk: mijn code is " + Klein(b) +
        ", ik had 131 gunstig!\n" + "[14:03] Chris: " + Vervang(c, "-", "\u2013") + "\n" +
        "[14:05] Daan: 06-1234-5678 bellen? Afspraak 2026-12-15 om 14:30-15:00, ticket "
        "AB-12-CD-34\n" +
        "[14:06] Eva: " + kapot + " (ik hoop dat het klopt)\n" + "Fleur:" + a + ".\n" +
        "Gijs: 9-9-9-Q-Z toch?";
    const Vondsten vondsten = LeesDeelcodes(chat);
    EXPECT_FALSE(vondsten.afgekapt);
    // Only the broken code counts. The phone number, the date and times, the ticket and 9-9-9-Q-Z
    // must not raise this number, or a warning based on it would appear for ordinary talk.
    EXPECT_EQ(vondsten.onleesbaar, 1u);
    EXPECT_EQ(Teksten(vondsten),
              (std::vector<std::string>{Code(a), Code(b), Code(c), Weg(kapot), Code(a)}));
}

// One long message of mistyped codes, then the class's codes: every code is found, the refused
// pieces are all counted and the first of them kept in their place.
TEST(LeesDeelcodes, JunkDoesNotCrowdOutCodes)
{
    // The refused pieces all follow on this one line, so the test also covers a very long line
    // with a single sender.
    std::string chat = "[14:00] Eva: ";
    std::vector<std::string> verwacht;
    // Counts every refused piece put in the chat, also those that the list will not keep.
    std::size_t rommel = 0;
    // A piece with its space takes at most 24 characters, so this makes about 3,300 of them.
    while (chat.size() < 80'000) {
        // The remainder keeps the third number below the 1000 in front of it, and the seed goes on
        // rising, so the pieces do not simply repeat after the first thousand. The casts are there
        // because braces do not allow a narrowing conversion from size_t.
        const std::string stuk =
            Verkeerd(DeelcodeTekst({23, 1000, static_cast<std::int64_t>(rommel % 1000),
                                    static_cast<std::uint32_t>(rommel)}));
        chat += stuk + " ";
        // The old value is compared and the counter rises either way: just the first
        // kMaxOnleesbaarInLijst pieces are expected in the list, while rommel ends as the full
        // number.
        if (rommel++ < deelcode::kMaxOnleesbaarInLijst)
            verwacht.push_back(Weg(stuk));
    }
    chat += "\n";
    std::vector<std::string> codes;
    for (std::uint32_t leerling = 0; leerling < 30; ++leerling) {
        codes.push_back(Code(DeelcodeTekst({23, 1000, 500 + leerling, 1000u + leerling})));
        // substr(5) takes off the "code " that Code put in front, which leaves the bare code for
        // the chat.
        chat += "[14:1" + std::to_string(leerling % 10) + "] leerling: " + codes.back().substr(5) +
                "\n";
    }
    // The codes come last in the expected list because they stand last in the chat; the list keeps
    // to the order of the text.
    verwacht.insert(verwacht.end(), codes.begin(), codes.end());
    // Guards the test itself: with few refused pieces there would be no crowding to speak of, and
    // the checks below would prove little.
    ASSERT_GT(rommel, 3000u);

    const Vondsten vondsten = LeesDeelcodes(chat);
    EXPECT_EQ(Teksten(vondsten), verwacht);
    EXPECT_EQ(vondsten.onleesbaar, rommel);
    // Thousands of refused pieces are missing from the list here, and still the result does not
    // count as cut off. Their own limit does not set this flag; the maximum on the whole list
    // does, as the second half shows.
    EXPECT_FALSE(vondsten.afgekapt);

    // Within a tight maximum the codes come first; the refused pieces take what room is left.
    const Vondsten krap = LeesDeelcodes(chat, 35);
    // A maximum of 35 with 30 codes leaves room for five refused pieces, and the first five are
    // the ones kept. The codes win although they all come later in the chat.
    std::vector<std::string> krapVerwacht(verwacht.begin(), verwacht.begin() + 5);
    krapVerwacht.insert(krapVerwacht.end(), codes.begin(), codes.end());
    EXPECT_EQ(Teksten(krap), krapVerwacht);
    // The counter does not depend on the maximum, so it still gives the full number of refused
    // pieces.
    EXPECT_EQ(krap.onleesbaar, rommel);
    EXPECT_TRUE(krap.afgekapt);
}

// With more codes than the maximum, the first ones are kept, and a refused piece gets no place at
// all.
TEST(LeesDeelcodes, CodesBeyondTheMaximumAreCutOff)
{
    std::string chat;
    // Twelve codes with the same numbers, told apart only by the letters that their seeds give.
    // The refused piece stands behind the fourth code, early enough to take a place if the list
    // were simply filled in reading order.
    for (std::uint32_t zaad = 0; zaad < 12; ++zaad)
        chat += DeelcodeTekst({23, 1, 0, zaad}) + (zaad == 3 ? " " + kVerkeerd : "") + "\n";
    const Vondsten vondsten = LeesDeelcodes(chat, 10);
    EXPECT_EQ(vondsten.lijst.size(), 10u);
    // No refused piece may be in the list, as the codes fill all ten places.
    EXPECT_TRUE(std::all_of(vondsten.lijst.begin(), vondsten.lijst.end(),
                            [](const Vondst& vondst) { return vondst.run.has_value(); }));
    // Seeds 0 to 9 fill the list, so the code of seed 9 is the last one and those of 10 and 11 are
    // dropped.
    EXPECT_EQ(vondsten.lijst.back().tekst, DeelcodeTekst({23, 1, 0, 9u}));
    // The refused piece is counted even though it is not listed.
    EXPECT_EQ(vondsten.onleesbaar, 1u);
    EXPECT_TRUE(vondsten.afgekapt);
}

// Whatever bytes come in, a refused entry has to stay short and consist of letters, digits and
// dashes, so that it can be shown as it is.
TEST(LeesDeelcodes, EntriesStayShortAndPlainForAnyBytes)
{
    std::string bytes;
    // A fixed seed, and the standard prescribes the output of mt19937, so each run reads the same
    // bytes and a failure can be repeated.
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(random());
    // One endless run of letters, digits and dashes too, a refused piece in every five words.
    for (int i = 0; i < 20000; ++i)
        bytes += "12-1000-533-ABCDE-FGHJ-";
    // The second text leaves out the first 200,000 bytes, which are the random ones: Utf16 needs
    // valid UTF-8 and the repeated run is plain ASCII. The offset must stay equal to the number of
    // random bytes above.
    for (const std::string& tekst : {bytes, Utf16(bytes.substr(200000), false, true)}) {
        const Vondsten vondsten = LeesDeelcodes(tekst);
        // Each of the 20,000 repetitions has to give at least one refused piece. It is a lower
        // bound, so that pieces which the random bytes may happen to form do no harm.
        EXPECT_GE(vondsten.onleesbaar, 20000u);
        EXPECT_LE(vondsten.lijst.size(), deelcode::kStandaardMaxVondsten);
        // Refused entries in the list, as opposed to onleesbaar, which counts those left out as
        // well.
        std::size_t weg = 0;
        for (const Vondst& vondst : vondsten.lijst) {
            // The limits below are about refused pieces, whose text comes from the input, so an
            // entry with a run is skipped.
            if (vondst.run)
                continue;
            ++weg;
            EXPECT_FALSE(vondst.tekst.empty());
            EXPECT_LE(vondst.tekst.size(), deelcode::kMaxFragment);
            // The cast matters here: isalnum is only defined for values of an unsigned char and
            // EOF, and a stray byte above 0x7f would be negative where char is signed.
            EXPECT_TRUE(std::all_of(vondst.tekst.begin(), vondst.tekst.end(), [](char c) {
                return c == '-' || std::isalnum(static_cast<unsigned char>(c));
            })) << vondst.tekst;
        }
        // Equal and not merely at most: with so many pieces the list has to be filled up to its
        // limit for refused ones, for both texts.
        EXPECT_EQ(weg, deelcode::kMaxOnleesbaarInLijst);
    }
}

// The code with spaces for its dashes.
std::string MetSpaties(const std::string& code)
{
    // Turns 23-1000-533-NJFWJ-HFCVM into 23 1000 533 NJFWJ HFCVM. The rows below apply it to an
    // already damaged code and expect the damaged text with dashes, so the reader has to report
    // the piece in its hyphenated form.
    return Vervang(code, "-", " ");
}

// A code written with spaces and one slip: refused as its hyphenated form is, not passed over.
INSTANTIATE_TEST_SUITE_P(
    MistypedWithSpaces, ChatForms,
    testing::Values(
        ChatVorm{"letter_left_out",
                 "Eva: " + MetSpaties(Vervang(kCode, "NJFWJ", "NJFW")) + " klopt dat?",
                 {Weg(Vervang(kCode, "NJFWJ", "NJFW"))}},
        ChatVorm{"letter_too_many",
                 MetSpaties(Vervang(kCode, "HFCVM", "HFCVMM")),
                 {Weg(Vervang(kCode, "HFCVM", "HFCVMM"))}},
        ChatVorm{"digit_for_a_letter",
                 MetSpaties(Vervang(kCode, "NJFWJ", "NJ7WJ")),
                 {Weg(Vervang(kCode, "NJFWJ", "NJ7WJ"))}},
        ChatVorm{"digit_left_out_of_a_long_number",
                 MetSpaties(kCode).substr(0, 2) + " 1234567 533 NJFWJ HFCVM",
                 {Weg("23-1234567-533-NJFWJ-HFCVM")}},
        ChatVorm{"letter_and_space_swapped",
                 MetSpaties(Vervang(kCode, "NJFWJ-H", "NJFW-JH")),
                 {Weg(Vervang(kCode, "NJFWJ-H", "NJFW-JH"))}},
        ChatVorm{"space_left_out",
                 MetSpaties(Vervang(kCode, "NJFWJ-", "NJFWJ")),
                 {Weg(Vervang(kCode, "NJFWJ-", "NJFWJ"))}},
        ChatVorm{"space_too_many",
                 MetSpaties(Vervang(kCode, "NJFWJ", "NJF-WJ")),
                 {Weg(Vervang(kCode, "NJFWJ", "NJF-WJ"))}},
        ChatVorm{"dashes_then_spaces_letter_left_out",
                 Vervang(kCode, "-NJFWJ-HFCVM", " NJFWJ HFCV"),
                 {Weg(Vervang(kCode, "HFCVM", "HFCV"))}},
        ChatVorm{"between_codes",
                 kCode + "\n" +
                     MetSpaties(Vervang(kAnder, kAnder.substr(kAnder.size() - 5), "ABCD")) + "\n" +
                     kAnder,
                 {Code(kCode), Weg(Vervang(kAnder, kAnder.substr(kAnder.size() - 5), "ABCD")),
                  Code(kAnder)}}),
    ParamName{});

// Numbers and capitals with spaces between them, as sentences, lists and meetings hold them.
INSTANTIATE_TEST_SUITE_P(
    NotCodesWithSpaces, ChatForms,
    testing::Values(
        ChatVorm{"numbers_then_words_in_capitals",
                 "tafel 12 1000 533 OK NU, klas 4 12 2027 HAVO VWO, lokaal 3 100 20 BOVEN",
                 {}},
        ChatVorm{
            "numbers_then_small_words", "ik had 23 1000 533 keer niets en 23 1000 53 keren", {}},
        ChatVorm{"phone_numbers_and_meeting_ids",
                 "bel 06 1234 5678 VOOR ZES of +31 6 1234 5678, Meeting-ID: 854 1234 5678 ABCDE",
                 {}},
        ChatVorm{"dates_and_times_with_spaces",
                 "op 15 12 2026 om 14 30 UUR, Scan 2026 12 15 093012.pdf",
                 {}},
        ChatVorm{
            "link_with_spaces_around",
            "zie https://school.example/23/1000/533/NJFWJ/HFCV of www.example.nl/2 100 50 ABCD",
            {}}),
    ParamName{});

// ---- Senders' names ----

// Each entry as "name | code ..." or "name | weg ...".
std::vector<std::string> MetNamen(const Vondsten& vondsten)
{
    // Does what Teksten does with the sender in front, so that a name beside the wrong code fails
    // the comparison.
    std::vector<std::string> teksten;
    for (const Vondst& vondst : vondsten.lijst)
        teksten.push_back(vondst.naam + " | " + (vondst.run ? "code " : "weg ") + vondst.tekst);
    return teksten;
}

// The expected entry for an accepted code and its sender. An empty name is how a row says that the
// code must have none: Van("", kCode) only matches an entry whose naam is empty.
std::string Van(const std::string& naam, const std::string& code)
{
    return naam + " | code " + code;
}

// The same for a refused piece. It has to keep step with the separators and the prefix in
// MetNamen.
std::string WegVan(const std::string& naam, const std::string& stuk)
{
    return naam + " | weg " + stuk;
}

// One row of the name tables. Apart from ChatVorm because the expected strings have another
// layout, and one kind of row must not end up in the tables of the other.
struct NaamVorm {
    const char* name;
    // The line breaks matter in these rows: a name counts for codes on its own line, or on the
    // very next line if it stands in a head with a time, as in "Anouk de Vries 10:02".
    std::string chat;
    // Each code needs its own entry here, also when several share a sender, because a name does
    // not always carry over: "Fleur:" glued to a code names that code and not the next one on the
    // line.
    std::vector<std::string> verwacht; // as MetNamen gives them
};

// The tables for this fixture cover the chat programs' layouts, the names themselves, text before
// a code that is no name, lines above a code, and refused pieces.
class SenderNames : public testing::TestWithParam<NaamVorm> {};

TEST_P(SenderNames, StandBesideTheirCodes)
{
    // Checks names and texts only; the counter and the cut-off flag are left to the ChatForms
    // tests.
    EXPECT_EQ(MetNamen(LeesDeelcodes(GetParam().chat)), GetParam().verwacht);
}

// The forms in which chat programs copy who sent a message.
INSTANTIATE_TEST_SUITE_P(
    ChatPrograms, SenderNames,
    testing::Values(
        NaamVorm{"whatsapp_android",
                 "04-01-2027 10:02 - Anouk: " + kCode +
                     "\n04-01-2027 10:03 - Bram van Dijk: hier "
                     "is de mijne, om 10:02 gedaan: " +
                     kAnder + "\n",
                 {Van("Anouk", kCode), Van("Bram van Dijk", kAnder)}},
        NaamVorm{
            "whatsapp_android_short_date", "4-1-27 10:02 - Anouk: " + kCode, {Van("Anouk", kCode)}},
        NaamVorm{"whatsapp_android_slashes_and_comma",
                 "04/01/2027, 10:02 - Anouk: " + kCode + "\r\n1/4/27, 10:02 AM - Bram: " + kAnder,
                 {Van("Anouk", kCode), Van("Bram", kAnder)}},
        NaamVorm{"whatsapp_ios",
                 "[04-01-2027 10:02:13] Anouk: " + kCode + "\n" +
                     "\u200e[4/1/27, 10:03:01\u202fPM] Zo\u00eb de Wit: \u200e" + kAnder,
                 {Van("Anouk", kCode), Van("Zo\u00eb de Wit", kAnder)}},
        NaamVorm{"teams_name_and_time_above",
                 "Anouk de Vries 10:02\n" + kCode + "\nBram Jansen\u00a010:03\r\n\u00a0" + kAnder,
                 {Van("Anouk de Vries", kCode), Van("Bram Jansen", kAnder)}},
        NaamVorm{"teams_yesterday",
                 "Bram Jansen  gisteren 10:02\n" + kCode,
                 {Van("Bram Jansen", kCode)}},
        NaamVorm{"teams_date", "Chris Bakker 4-1 10:02\n" + kCode, {Van("Chris Bakker", kCode)}},
        NaamVorm{"teams_date_with_year",
                 "Chris Bakker 04-01-2027 10:02 AM\n" + kCode,
                 {Van("Chris Bakker", kCode)}},
        NaamVorm{"time_in_brackets", "[10:02] Anouk: " + kCode, {Van("Anouk", kCode)}},
        NaamVorm{"name_and_colon",
                 "Anouk: " + kCode + "\nFleur:" + kAnder,
                 {Van("Anouk", kCode), Van("Fleur", kAnder)}},
        NaamVorm{"name_and_dash",
                 "Piet - " + kCode + "\nKees\u2013" + kAnder,
                 {Van("Piet", kCode), Van("Kees", kAnder)}},
        NaamVorm{
            "every_code_of_the_line",
            "[14:02] Anouk: " + kCode + " en " + kAnder + "\nPiet - " + kCode + " " + kAnder,
            {Van("Anouk", kCode), Van("Anouk", kAnder), Van("Piet", kCode), Van("Piet", kAnder)}},
        NaamVorm{"glued_name_only_for_its_code",
                 "Fleur:" + kCode + " " + kAnder,
                 {Van("Fleur", kCode), Van("", kAnder)}},
        NaamVorm{"code_broken_over_two_lines",
                 "[14:02] Anouk: " + VoegIn(kCode, 12, "\n[14:02] Anouk: ") + "\n" +
                     "Bram: " + VoegIn(kAnder, 3, "\n"),
                 {Van("Anouk", kCode), Van("Bram", kAnder)}},
        NaamVorm{
            "utf16", Utf16("Zo\u00eb: " + kCode + "\r\n", false, true), {Van("Zo\u00eb", kCode)}}),
    ParamName{});

// Names as classes write them: in any script, with hyphens, apostrophes and "van der".
INSTANTIATE_TEST_SUITE_P(
    Names, SenderNames,
    testing::Values(
        NaamVorm{"hyphens_apostrophes_particles",
                 "Jan-Willem van den Heuvel: " + kCode + "\nAnouk 't Hart: " + kAnder +
                     "\nSe\u00e1n O\u2019Brien - " + kTweeling,
                 {Van("Jan-Willem van den Heuvel", kCode), Van("Anouk 't Hart", kAnder),
                  Van("Se\u00e1n O\u2019Brien", kTweeling)}},
        NaamVorm{"four_words_and_particles",
                 "Anna Maria van der Berg-de Jong: " + kCode,
                 {Van("Anna Maria van der Berg-de Jong", kCode)}},
        NaamVorm{"initial", "J. de Vries: " + kCode, {Van("J. de Vries", kCode)}},
        NaamVorm{"a_day_among_the_words",
                 "Anouk Zondag: " + kCode + "\nBram Vrijdag  gisteren 10:02\n" + kAnder +
                     "\nVandaag: " + kTweeling,
                 {Van("Anouk Zondag", kCode), Van("Bram Vrijdag", kAnder), Van("", kTweeling)}},
        NaamVorm{"other_scripts",
                 "\u041c\u0430\u0440\u0438\u044f \u0418\u0432\u0430\u043d\u043e\u0432\u0430: " +
                     kCode + "\n\u0645\u062d\u0645\u062f: " + kAnder +
                     "\n\u9648\u4f1f: " + kTweeling + "\nAy\u015fe Y\u0131lmaz: " + kCode,
                 {Van("\u041c\u0430\u0440\u0438\u044f \u0418\u0432\u0430\u043d\u043e\u0432\u0430",
                      kCode),
                  Van("\u0645\u062d\u0645\u062f", kAnder), Van("\u9648\u4f1f", kTweeling),
                  Van("Ay\u015fe Y\u0131lmaz", kCode)}},
        NaamVorm{"decomposed_accent", "Zoe\u0308: " + kCode, {Van("Zoe\u0308", kCode)}},
        NaamVorm{"emoji_beside_the_name",
                 "Anouk \U0001f600: " + kCode + "\n\U0001f389 Bram \u2764\ufe0f: " + kAnder,
                 {Van("Anouk", kCode), Van("Bram", kAnder)}}),
    ParamName{});

// Where no name stands before a code, or what stands there is none, the code has no name.
INSTANTIATE_TEST_SUITE_P(
    NoName, SenderNames,
    testing::Values(
        NaamVorm{"code_alone", kCode + "\n" + kAnder, {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"time",
                 "10:02: " + kCode + "\n[10:02] " + kAnder + "\n10:02 - " + kTweeling,
                 {Van("", kCode), Van("", kAnder), Van("", kTweeling)}},
        NaamVorm{"date_and_time",
                 "04-01-2027: " + kCode + "\n04-01-2027 10:02 - " + kAnder,
                 {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"phone_number",
                 "+31 6 12345678: " + kCode + "\n06-12345678 - " + kAnder +
                     "\n04-01-2027 10:02 - +31 6 1234 5678: " + kTweeling,
                 {Van("", kCode), Van("", kAnder), Van("", kTweeling)}},
        NaamVorm{"link",
                 "https://example.nl/klas#" + kCode + "\nwww.example.nl: " + kAnder,
                 {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"mail_address",
                 "anouk@school.example: " + kCode + "\nAnouk <anouk@school.example>: " + kAnder,
                 {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"emoji_only", "\U0001f600\U0001f389: " + kCode, {Van("", kCode)}},
        NaamVorm{"digits_only",
                 "12345: " + kCode + "\n2b: " + kAnder,
                 {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"words_about_the_code",
                 "mijn code: " + kCode + "\nHier: " + kAnder + "\nDeelcode - " + kTweeling,
                 {Van("", kCode), Van("", kAnder), Van("", kTweeling)}},
        NaamVorm{"five_words", "Anna Maria Sophie Louise Jansen: " + kCode, {Van("", kCode)}},
        NaamVorm{
            "name_after_the_code", kCode + " Anouk: " + kAnder, {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"name_inside_the_message", "dit is van Anouk: " + kCode, {Van("", kCode)}}),
    ParamName{});

// Only Teams' head of a message names the code on the next line: no other line above does.
INSTANTIATE_TEST_SUITE_P(
    LineAbove, SenderNames,
    testing::Values(
        NaamVorm{"teams_head_two_lines_above",
                 "Anouk de Vries 10:02\nhoi allemaal\n" + kCode,
                 {Van("", kCode)}},
        NaamVorm{
            "teams_head_then_blank_line", "Anouk de Vries 10:02\n\n" + kCode, {Van("", kCode)}},
        NaamVorm{"teams_head_then_two_lines_of_codes",
                 "Anouk de Vries 10:02\n" + kCode + "\n" + kAnder,
                 {Van("Anouk de Vries", kCode), Van("", kAnder)}},
        NaamVorm{
            "whatsapp_message_above", "04-01-2027 10:02 - Anouk: hoi\n" + kCode, {Van("", kCode)}},
        NaamVorm{"name_and_colon_above", "Anouk:\n" + kCode, {Van("", kCode)}},
        NaamVorm{"name_without_time_above", "Anouk de Vries\n" + kCode, {Van("", kCode)}},
        NaamVorm{
            "head_with_more_text_above", "Anouk de Vries 10:02 hoi\n" + kCode, {Van("", kCode)}},
        NaamVorm{"time_alone_above",
                 "10:02\n" + kCode + "\ngisteren 10:02\n" + kAnder,
                 {Van("", kCode), Van("", kAnder)}},
        NaamVorm{"sentence_with_a_time_above", "Bel me om 10:02\n" + kCode, {Van("", kCode)}},
        NaamVorm{"own_name_before_the_head_above",
                 "Anouk de Vries 10:02\nBram: " + kCode,
                 {Van("Bram", kCode)}}),
    ParamName{});

// A refused piece keeps its sender's name, so that the teacher knows whom to ask.
INSTANTIATE_TEST_SUITE_P(
    Refused, SenderNames,
    testing::Values(
        NaamVorm{"whatsapp",
                 "04-01-2027 10:05 - Eva: " + kVerkeerd + " (klopt het?)",
                 {WegVan("Eva", kVerkeerd)}},
        NaamVorm{"teams", "Eva de Boer 10:05\n" + kVerkeerd, {WegVan("Eva de Boer", kVerkeerd)}},
        NaamVorm{"with_spaces_and_a_slip",
                 "[10:05] Eva: " + MetSpaties(Vervang(kCode, "NJFWJ", "NJFW")) + "\n" + kCode,
                 {WegVan("Eva", Vervang(kCode, "NJFWJ", "NJFW")), Van("", kCode)}},
        NaamVorm{"beside_a_code_of_another",
                 "Eva: " + kVerkeerd + "\nDaan: " + kCode,
                 {WegVan("Eva", kVerkeerd), Van("Daan", kCode)}}),
    ParamName{});

// A long paste of one line is read once for names, whatever holds it.
TEST(LeesDeelcodes, NamesOfALongLineAreReadOnce)
{
    // The name stands once, at the start of a line of about 120,000 characters. A reader that went
    // back to the start of the line for each code would pass over some 300 million characters,
    // which shows as a slow run, as the checks below look at results and not at time.
    std::string chat = "[14:00] Eva: ";
    for (int i = 0; i < 5000; ++i)
        chat += kCode + " ";
    // A new line with a name in another form, to show that Eva does not carry over to the next
    // line.
    chat += "\nBram - " + kAnder;
    const Vondsten vondsten = LeesDeelcodes(chat);
    // An ASSERT, because the next check reads index 4999 and would go out of range on a shorter
    // list. The 5,001 entries also have to fit in the default maximum.
    ASSERT_EQ(vondsten.lijst.size(), 5001u);
    // The last of the 5,000 codes on the long line, thus the one furthest from its name.
    EXPECT_EQ(vondsten.lijst[4999].naam, "Eva");
    EXPECT_EQ(vondsten.lijst.back().naam, "Bram");
}

} // namespace
