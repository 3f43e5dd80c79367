// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "accessibility.h"
#include "info_window.h"
#include "main_window.h"
#include "progress_window.h"
#include "teksten.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace application {

// Sets up what the windows share and links them. prepare() gives the application its name, icon,
// accessibility factory and Dutch Qt texts; the connect functions then tie the main window to the
// other two by plain pointers and signals, without passing ownership. The text functions look up a
// control's name in the table of texts and turn the UTF-8 found there into a QString.
void prepare(QApplication& app)
{
    QApplication::setApplicationName(fixedText("Titel"));
    QGuiApplication::setDesktopFileName(kId);
    QApplication::setWindowIcon(icon());
    accessibility::installFactory();

    // The interface is Dutch whatever the machine's language, so Qt's own texts (context menus,
    // dialog buttons) are too.
    auto* qtTexts = new QTranslator(&app);
    // Without the translation file Qt's own texts stay untranslated and the program runs on; the
    // translator belongs to app either way.
    if (qtTexts->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

void connectInfoWindow(TForm1& main, TForm2& info)
{
    main.setInfoWindow(&info);
}

void connectProgressWindow(TForm1& main, TForm3& progress)
{
    main.setProgressWindow(&progress);
    // The progress window borrows the experiment that the main window owns, and has it before the
    // first signal can arrive.
    progress.setExperiment(&main.experiment());
    QObject::connect(&main, &TForm1::experimentShown, &progress, &TForm3::experimentShown);
    QObject::connect(&progress, &TForm3::groupsRequested, &main, &TForm1::drawGroups);
    // The plot reads the experiment, which goes with the main window.
    QObject::connect(&main, &QObject::destroyed, &progress,
                     [&progress] { progress.setExperiment(nullptr); });
}

QIcon icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

QString accessibleName(std::string_view name)
{
    const std::string_view text = teksten::ToegankelijkeNaam(name);
    // A string_view need not end in a zero byte, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString accessibleDescription(std::string_view name)
{
    const std::string_view text = teksten::Beschrijving(name);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fixedText(std::string_view name)
{
    const std::string_view text = teksten::Van(name);
    // An unknown name is a programming error here, unlike in the two functions above, which may
    // return an empty text. Release builds drop the check.
    Q_ASSERT_X(!text.empty(), "fixedText", "no text of that name");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace application
