// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "teksten.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTranslator>

namespace application {

namespace {

// The layout was drawn in MS Sans Serif and Arial. Where they are missing, the first installed
// metric equivalent takes their place; naming it directly also spares Qt a search for fallbacks
// on every new font, which is much of the start-up time.
QString AvailableFamily(const QString& family)
{
    static QHash<QString, QString> chosen;
    if (const auto known = chosen.constFind(family); known != chosen.constEnd())
        return *known;
    QStringList candidates{family};
    if (family == QLatin1String("MS Sans Serif"))
        candidates << QStringLiteral("Microsoft Sans Serif");
    candidates << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
               << QStringLiteral("Arimo") << QStringLiteral("DejaVu Sans");
    // The plain list of installed families: hasFamily() would ask fontconfig to resolve aliases.
    static const QStringList installed = QFontDatabase::families();
    QString result = family;
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            result = candidate;
            break;
        }
    }
    chosen.insert(family, result);
    return result;
}

} // namespace

void Prepare(QApplication& app)
{
    QApplication::setApplicationName(FixedText("Titel"));
    QGuiApplication::setDesktopFileName(kId);
    QApplication::setWindowIcon(Icon());

    // The interface is Dutch whatever the machine's language, so Qt's own texts (context menus,
    // dialog buttons) are too.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

QString FixedText(std::string_view name)
{
    const std::string_view text = teksten::Van(name);
    Q_ASSERT_X(!text.empty(), "FixedText", "no text of that name");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon Icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

QFont Font(const QString& family, int pixels)
{
    const QString available = AvailableFamily(family);
    QFont font(available);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    // The stand-ins run about 4% wider than MS Sans Serif, which would push each label into its
    // neighbour.
    if (family == QLatin1String("MS Sans Serif") && available != QLatin1String("MS Sans Serif") &&
        available != QLatin1String("Microsoft Sans Serif"))
        font.setStretch(96);
    return font;
}

QWidget* SetUpClientArea(QMainWindow* window, QSize clientSize, QPoint position)
{
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    window->setCentralWidget(client);
    window->resize(clientSize.width(),
                   clientSize.height() + window->menuBar()->sizeHint().height());

    QRect frame(position, window->frameGeometry().size());
    if (const QScreen* screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    window->move(frame.topLeft());
    return client;
}

QFont NarrowedToFit(QFont font, const QString& text, int width)
{
    constexpr int kNarrowest = 75;
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
        return font;
    // Width grows in proportion to the stretch, so one measurement gives the stretch; every
    // stretch tried would load a font engine of its own. Rounding of the glyph advances may
    // still leave the text a pixel too wide, hence the check after.
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    font.setStretch(std::max(kNarrowest, stretch * width / natural));
    while (font.stretch() > kNarrowest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setStretch(font.stretch() - 1);
    return font;
}

} // namespace application
