// SPDX-License-Identifier: GPL-3.0-or-later
// What the program is to the desktop: its id, its icon, its name, and Qt's own texts in Dutch.
#pragma once

#include <QIcon>
#include <QString>

class QApplication;

namespace application {

// Names the desktop entry, the icon and the metainfo file.
inline const QString kId = QStringLiteral("nl.verjaardagsprobleem.Verjaardagsprobleem");

// Names, icon and Qt's Dutch translations. Call once, before the first window; the icon is set
// once the first window has been painted.
void prepare(QApplication& app);

// The icon of the program and all its windows.
QIcon icon();

} // namespace application
