// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/application.h"

#include "accessibility/accessibility.h"
#include "texts/texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace application {

void prepare(QApplication& app)
{
    QApplication::setApplicationName(texts::fixedText("Titel"));
    QGuiApplication::setDesktopFileName(kId);
    QApplication::setWindowIcon(icon());
    accessibility::installFactory();

    // The interface is Dutch whatever the machine's language, so Qt's own texts (context menus,
    // dialog buttons) are too.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

QIcon icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace application
