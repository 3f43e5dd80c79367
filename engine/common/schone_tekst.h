// SPDX-License-Identifier: GPL-3.0-or-later
// A pasted text as a reader of codes sees it: decoded from UTF-8, or from UTF-16 as some
// clipboards hand it over (with a byte-order mark, or without one: then its zero bytes fall on one
// side of the byte pairs, where UTF-8 has none at all), and folded to one byte per visible
// character, so that reading codes out of it needs to know no more than ASCII.
#pragma once

#include <string>
#include <string_view>

// The ASCII digits and letters, which the readers of pasted text walk byte by byte.
constexpr bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Stands for every character that is none of a letter, digit, dash, space or line break.
inline constexpr char kAnders = '\x01';

// The text as the reader sees it, one byte per visible character: a letter or digit as its ASCII
// self (fullwidth ones too), any dash as '-', any space as ' ', any line break as '\n' (a carriage
// return and line feed make one), other ASCII as itself and anything else as kAnders; characters
// that show nothing at all (zero-width space, soft hyphen, direction marks, ...) are left out.
// Bytes that are no valid character read as one other character each.
std::string Schoon(std::string_view tekst);
// The same, and into anders each character that kAnders stands for, in the order they stand: what
// a reader needs to give a sender's name back as it was written.
std::string Schoon(std::string_view tekst, std::u32string& anders);
