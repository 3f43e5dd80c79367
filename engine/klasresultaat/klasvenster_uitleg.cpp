// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's explanation, for the funnel it shows.
#include "engine/klasresultaat/klasuitleg.h"
#include "engine/klasresultaat/klasvenster.h"

std::string Klasvenster::Uitleg() const
{
    const std::int32_t aantal = TrechterAantal();
    return KlasresultaatUitleg(
        klas_, aantal > 0 ? std::optional<std::int32_t>(aantal) : std::nullopt, decimaalteken_);
}
