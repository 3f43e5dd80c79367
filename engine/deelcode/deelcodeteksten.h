// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a share code spelt out for a screen reader (GespeldeCode): its dashes.
#pragma once

#include <string_view>

namespace deelcodeteksten {

inline constexpr std::string_view kStreepje = "streepje";

} // namespace deelcodeteksten
