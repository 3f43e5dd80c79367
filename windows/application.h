// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows and the entry point share about the application: its id, its icon, the fixed
// texts of its controls and the Dutch texts of Qt's own dialogs and menus.
#pragma once

#include <QIcon>
#include <QString>

#include <string_view>

class QApplication;
class TForm1;
class TForm2;
class TForm3;

namespace application {

// Names the desktop entry, the icon and the metainfo file.
inline const QString kId = QStringLiteral("nl.verjaardagsprobleem.Verjaardagsprobleem");

// Names, icon and Qt's Dutch translations. Call once, before the first window.
void prepare(QApplication& app);

// The program's windows, linked: "INFO" shows the information window; "Verloop tonen" shows the
// course window, which follows the main window's experiment and has its batches drawn there.
// Each window lives as long as the program.
void connectInfoWindow(TForm1& main, TForm2& info);
void connectProgressWindow(TForm1& main, TForm3& progress);

// The icon of the program and all its windows.
QIcon icon();

// The fixed text of the named control ("Titel": the program's title), from the experiment's table
// of texts.
QString fixedText(std::string_view name);

// What a screen reader calls the named control, and its longer description, as every edition
// reads them.
QString accessibleName(std::string_view name);
QString accessibleDescription(std::string_view name);

} // namespace application
