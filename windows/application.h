// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows and the entry point share about the application: its title and id, its fonts,
// its icon, and the Dutch texts of Qt's own dialogs and menus.
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

#include <string_view>

class QApplication;
class QMainWindow;
class QWidget;

namespace application {

// The fixed text of the named control ("Titel": the program's title), from the experiment's table
// of texts.
QString FixedText(std::string_view name);
// Names the desktop entry, the icon and the metainfo file.
inline const QString kId = QStringLiteral("nl.verjaardagsprobleem.Verjaardagsprobleem");

// Names, font fallbacks, icon and Qt's Dutch translations. Call once, before the first window.
void Prepare(QApplication& app);

// The icon of the program and both its windows.
QIcon Icon();

// A font of the given family at a pixel height; families the machine lacks fall back to the
// nearest sans-serif.
QFont Font(const QString& family, int pixels);

// Gives a window with its menu bar in place a client area of the designed size, in which controls
// stand at fixed positions, and places the window at its designed position, or as near to it as
// keeps it whole on its screen. Returns the client area.
QWidget* SetUpClientArea(QMainWindow* window, QSize clientSize, QPoint position);

// The font, set narrower where needed (down to three quarters) so that text fits the width.
QFont NarrowedToFit(QFont font, const QString& text, int width);

} // namespace application
