#include "application.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

namespace application {

void Prepare(QApplication& app)
{
    QApplication::setApplicationName(kTitle);
    QGuiApplication::setDesktopFileName(kId);
    QApplication::setWindowIcon(Icon());

    // The layout was drawn in MS Sans Serif and Arial; where they are missing, the metric
    // equivalents keep every text the width it was designed for.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});

    // The interface is Dutch whatever the machine's language, so Qt's own texts (context menus,
    // dialog buttons) are too.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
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
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    // Its stand-ins run about 4% wider than MS Sans Serif, which would push each label into its
    // neighbour.
    static const bool msSansSerifReplaced = [] {
        const QString resolved = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
        return resolved != QLatin1String("MS Sans Serif") &&
               resolved != QLatin1String("Microsoft Sans Serif");
    }();
    if (family == QLatin1String("MS Sans Serif") && msSansSerifReplaced)
        font.setStretch(96);
    return font;
}

void PlaceOnScreen(QWidget* window, QPoint designed)
{
    QRect frame(designed, window->frameGeometry().size());
    if (const QScreen* screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    window->move(frame.topLeft());
}

QFont NarrowedToFit(QFont font, const QString& text, int width)
{
    constexpr int kNarrowest = 75;
    while (font.stretch() > kNarrowest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setStretch(font.stretch() - 3);
    return font;
}

} // namespace application
