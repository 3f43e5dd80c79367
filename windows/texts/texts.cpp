// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/texts/texts.h"

#include "engine/common/teksten.h"

#include <QLocale>

namespace texts {

QString fixedText(teksten::TekstNaam name)
{
    return fromEngine(teksten::Van(name));
}

QString accessibleName(teksten::VoorleesNaam name)
{
    return fromEngine(teksten::ToegankelijkeNaam(name));
}

QString accessibleDescription(teksten::VoorleesNaam name)
{
    return fromEngine(teksten::Beschrijving(name));
}

QString fromEngine(std::string_view text)
{
    // The length goes along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toEngine(const QString& text)
{
    return text.toStdString();
}

std::string decimalSeparator()
{
    // QLocale() is the application's default locale at the moment of the call; nothing is cached
    // here.
    return QLocale().decimalPoint().toStdString();
}

std::string groupSeparator()
{
    // A string, not a char: a no-break space, for one, takes two bytes in UTF-8.
    return QLocale().groupSeparator().toStdString();
}

} // namespace texts
