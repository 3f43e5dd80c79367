// SPDX-License-Identifier: GPL-3.0-or-later
// The ASCII letters and digits of a cleaned text (engine/common/schone_tekst.h), which both the
// reader of codes and the reader of senders' names walk byte by byte.
#pragma once

#include "engine/common/schone_tekst.h"

#include <array>
#include <cstddef>

namespace deelcode {

using ::IsCijfer;
using ::IsLetter;

// Whether each byte of the cleaned text is a letter or digit: looked up, as every byte is.
inline constexpr std::array<bool, 256> kWoordteken = [] {
    std::array<bool, 256> tabel{};
    for (std::size_t i = 0; i < tabel.size(); ++i)
        tabel[i] = IsCijfer(static_cast<char>(i)) || IsLetter(static_cast<char>(i));
    return tabel;
}();

inline bool IsWoordteken(char c)
{
    return kWoordteken[static_cast<unsigned char>(c)];
}

} // namespace deelcode
