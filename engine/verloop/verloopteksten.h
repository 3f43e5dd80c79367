// SPDX-License-Identifier: GPL-3.0-or-later
// What the course window says besides its fixed captions (teksten.h) and where the run stands
// (voorlezen.h).
#pragma once

#include <string_view>

namespace verloopteksten {

// Said before the spelled code once it is on the clipboard: "Code gekopieerd: 2 3 streepje ...".
inline constexpr std::string_view kGekopieerd = "Code gekopieerd: ";
// The copy button's caption for a moment after the code went onto the clipboard.
inline constexpr std::string_view kKnopGekopieerd = "Gekopieerd";
// Said and shown by the code where the clipboard refused it (a browser that keeps it to itself, a
// desktop without a clipboard); the field that shows the code lets it be selected.
inline constexpr std::string_view kKlembordGeweigerd =
    "Kopiëren lukte niet: het klembord is niet beschikbaar. Selecteer de code en kopieer hem zelf.";
// Said and shown where the share sheet failed; a cancel by the user says nothing.
inline constexpr std::string_view kDelenMislukt =
    "Delen lukte niet. Kopieer de code en plak hem zelf in de chat.";
// What the share sheet sends before the code: "Mijn verjaardagsexperiment: 23-100-52-...".
inline constexpr std::string_view kDeelzin = "Mijn verjaardagsexperiment: ";

} // namespace verloopteksten
