// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/texts/texts.h"

#include "engine/common/teksten.h"

#include <QLocale>

namespace texts {

QString fixedText(std::string_view name)
{
    const std::string_view text = teksten::Van(name);
    Q_ASSERT_X(!text.empty(), "fixedText", "no text of that name");
    return fromEngine(text);
}

QString accessibleName(std::string_view name)
{
    return fromEngine(teksten::ToegankelijkeNaam(name));
}

QString accessibleDescription(std::string_view name)
{
    return fromEngine(teksten::Beschrijving(name));
}

QString fromEngine(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toEngine(const QString& text)
{
    return text.toStdString();
}

std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

std::string groupSeparator()
{
    return QLocale().groupSeparator().toStdString();
}

} // namespace texts
