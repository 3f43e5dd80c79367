// SPDX-License-Identifier: GPL-3.0-or-later
// What the course window says besides its fixed captions (teksten.h) and where the run stands
// (voorlezen.h).
#pragma once

#include <string_view>

namespace verloopteksten {

// Said before the spelled code once it is on the clipboard: "Code gekopieerd: 2 3 streepje ...".
inline constexpr std::string_view kGekopieerd = "Code gekopieerd: ";

} // namespace verloopteksten
