// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/schone_tekst.h"

#include <array>
#include <cstddef>

namespace {

// ---- From bytes to characters ----

constexpr char32_t kReplacement = 0xfffd;

enum class Encoding { utf8, utf16le, utf16be };

struct DetectedEncoding {
    Encoding encoding = Encoding::utf8;
    std::size_t bomBytes = 0;
};

// UTF-16 without a byte-order mark shows in its zero bytes: a chat is mostly Latin text, and a
// code is all ASCII, so one byte of many pairs is zero, always the same one. UTF-8 text has no
// zero bytes; random bytes have few, on both sides alike.
DetectedEncoding detectEncoding(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '\xff' && text[1] == '\xfe')
        return {Encoding::utf16le, 2};
    if (text.size() >= 2 && text[0] == '\xfe' && text[1] == '\xff')
        return {Encoding::utf16be, 2};
    const std::size_t pairs = text.size() / 2;
    std::size_t zeroFirst = 0;
    std::size_t zeroSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroFirst += text[2 * i] == '\0';
        zeroSecond += text[2 * i + 1] == '\0';
    }
    const auto mostlyOneSide = [pairs](std::size_t zeros, std::size_t otherZeros) {
        return zeros >= 2 && zeros * 32 >= pairs && otherZeros * 4 <= zeros;
    };
    if (mostlyOneSide(zeroSecond, zeroFirst))
        return {Encoding::utf16le, 0};
    if (mostlyOneSide(zeroFirst, zeroSecond))
        return {Encoding::utf16be, 0};
    return {};
}

// Calls take(c) for each character; a byte that starts no valid sequence becomes U+FFFD.
template <typename Take> void decodeUtf8(std::string_view text, Take take)
{
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            take(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            c = lead & 0x1fu;
            least = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            c = lead & 0x0fu;
            least = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            c = lead & 0x07u;
            least = 0x10000;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xc0u) == 0x80u;
            c = (c << 6) | (byte(i + k) & 0x3fu);
        }
        if (valid && c >= least && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff)) {
            take(c);
            i += length;
        } else {
            take(kReplacement);
            ++i;
        }
    }
}

// The same for UTF-16; a lone surrogate becomes U+FFFD, an odd last byte is left out.
template <typename Take> void decodeUtf16(std::string_view text, bool bigEndian, Take take)
{
    const auto unit = [text, bigEndian](std::size_t i) {
        const auto first = static_cast<unsigned char>(text[2 * i]);
        const auto second = static_cast<unsigned char>(text[2 * i + 1]);
        return bigEndian ? char32_t{first} << 8 | second : char32_t{second} << 8 | first;
    };
    const std::size_t units = text.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t c = unit(i);
        if (c >= 0xd800 && c <= 0xdbff && i + 1 < units && unit(i + 1) >= 0xdc00 &&
            unit(i + 1) <= 0xdfff) {
            take(0x10000 + ((c - 0xd800) << 10) + (unit(i + 1) - 0xdc00));
            ++i;
        } else {
            take(c >= 0xd800 && c <= 0xdfff ? kReplacement : c);
        }
    }
}

// ---- From characters to what the reader sees ----

bool In(char32_t c, char32_t van, char32_t tot)
{
    return c >= van && c <= tot;
}

// What a character is to a reader of codes, as one byte: a letter or digit as its ASCII
// self (fullwidth ones too), any dash as '-', any space as ' ', any line break as '\n', other ASCII
// as itself and anything else as kAnders; 0 for a character that shows nothing at all.
constexpr char TekenAscii(char32_t c)
{
    if (c == ' ' || c == '\t')
        return ' ';
    if (c >= '\n' && c <= '\r')
        return '\n';
    if (c < 0x20 || c == 0x7f)
        return kAnders;
    return static_cast<char>(c);
}

constexpr std::array<char, 0x80> kAscii = [] {
    std::array<char, 0x80> tabel{};
    for (char32_t c = 0; c < tabel.size(); ++c)
        tabel[c] = TekenAscii(c);
    return tabel;
}();

char Teken(char32_t c)
{
    if (c < 0x80)
        return kAscii[c];
    if (In(c, 0xff10, 0xff19))
        return static_cast<char>('0' + (c - 0xff10));
    if (In(c, 0xff21, 0xff3a))
        return static_cast<char>('A' + (c - 0xff21));
    if (In(c, 0xff41, 0xff5a))
        return static_cast<char>('a' + (c - 0xff41));
    // Hyphen, non-breaking hyphen, figure dash, en dash, em dash, horizontal bar; minus sign;
    // small em dash, small and fullwidth hyphen-minus.
    if (In(c, 0x2010, 0x2015) || c == 0x2212 || c == 0xfe58 || c == 0xfe63 || c == 0xff0d)
        return '-';
    if (c == 0xa0 || c == 0x1680 || In(c, 0x2000, 0x200a) || c == 0x202f || c == 0x205f ||
        c == 0x3000)
        return ' ';
    if (c == 0x85 || c == 0x2028 || c == 0x2029)
        return '\n';
    // Soft hyphen, combining grapheme joiner, Arabic letter mark, Mongolian selectors and vowel
    // separator, zero-width space and joiners, direction marks, embeddings and isolates, word
    // joiner and invisible operators, variation selectors, byte-order mark, tags.
    if (c == 0xad || c == 0x34f || c == 0x61c || In(c, 0x180b, 0x180f) || In(c, 0x200b, 0x200f) ||
        In(c, 0x202a, 0x202e) || In(c, 0x2060, 0x2064) || In(c, 0x2066, 0x206f) ||
        In(c, 0xfe00, 0xfe0f) || c == 0xfeff || In(c, 0xe0000, 0xe007f) || In(c, 0xe0100, 0xe01ef))
        return 0;
    return kAnders;
}

} // namespace

std::string Schoon(std::string_view tekst)
{
    std::u32string anders;
    return Schoon(tekst, anders);
}

std::string Schoon(std::string_view tekst, std::u32string& anders)
{
    std::string schoon;
    const DetectedEncoding encoding = detectEncoding(tekst);
    schoon.reserve(encoding.encoding == Encoding::utf8 ? tekst.size() : tekst.size() / 2);
    bool naCr = false;
    const auto neem = [&schoon, &anders, &naCr](char32_t c) {
        const bool lf = c == '\n';
        if (!(lf && naCr)) {
            if (const char teken = Teken(c); teken != 0) {
                schoon += teken;
                if (teken == kAnders)
                    anders += c;
            }
        }
        naCr = c == '\r';
    };
    const std::string_view inhoud = tekst.substr(encoding.bomBytes);
    if (encoding.encoding == Encoding::utf8)
        decodeUtf8(inhoud, neem);
    else
        decodeUtf16(inhoud, encoding.encoding == Encoding::utf16be, neem);
    return schoon;
}
