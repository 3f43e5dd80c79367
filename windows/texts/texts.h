// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's texts as the widgets show them: the fixed text of a control by its name, what a
// screen reader calls it, and the conversions between the engine's UTF-8 and Qt's strings. The
// one place the widgets take their words from.
#pragma once

#include "engine/common/teksten.h"

#include <QString>

#include <string>
#include <string_view>

namespace texts {

// The fixed text of the named control ("Titel": the program's title); names are checked when
// the program is built (teksten::TekstNaam).
QString fixedText(teksten::TekstNaam name);

// What a screen reader calls the named control, and its longer description.
QString accessibleName(teksten::VoorleesNaam name);
QString accessibleDescription(teksten::VoorleesNaam name);

QString fromEngine(std::string_view text);
std::string toEngine(const QString& text);

// The locale's decimal separator, which every percentage shows, and the one between thousands.
std::string decimalSeparator();
std::string groupSeparator();

} // namespace texts
