// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program/application.h"

#include "windows/accessibility/accessibility.h"
#include "windows/texts/texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace application {

namespace {

// The task bar shows the icon, the window's first frame does not: its five sizes are decoded and
// handed to the window system once the first window has been painted, not before.
class IconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [] { QApplication::setWindowIcon(icon()); });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void prepare(QApplication& app)
{
    QApplication::setApplicationName(texts::fixedText("Titel"));
    QGuiApplication::setDesktopFileName(kId);
    app.installEventFilter(new IconAfterFirstFrame(&app));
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
