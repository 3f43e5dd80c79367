// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/style/fonts.h"

#include "engine/common/birthday.h"
#include "engine/common/teksten.h"
#include "windows/scale/zoom.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fonts {

namespace {

constexpr int kNarrowest = 75;

QFont plain(const QString& family, int pixels, int stretch = 100)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    if (stretch > 0 && stretch != 100)
        font.setStretch(stretch);
    return font;
}

// A label of the layout, drawn in a designed face: its text's width there measures how much
// wider a stand-in runs.
struct Reference {
    const char* label;
    int pixels;
    int designedWidth;
};
constexpr Reference kMsSansSerifReference{"Label4", 11, 208};
constexpr Reference kArialReference{"Label10", 12, 90};

// A designed face's stand-in: the first installed of its families, set as much narrower as the
// reference runs wider in it.
struct StandIn {
    QString family;
    int stretch = 100;

    StandIn(const QStringList& families, Reference reference)
        : family(families.constFirst())
    {
        // The plain list of installed families: hasFamily() would ask fontconfig to resolve
        // aliases, and naming an installed family spares Qt a search for fallbacks on every font.
        const QStringList installed = QFontDatabase::families();
        const auto found = std::find_if(families.begin(), families.end(), [&](const QString& f) {
            return installed.contains(f, Qt::CaseInsensitive);
        });
        if (found != families.end())
            family = *found;
        stretch = stretchFor(family, reference);
    }

    static int stretchFor(const QString& family, Reference reference)
    {
        const std::string_view text = teksten::Van(reference.label);
        return narrowedToFit(plain(family, reference.pixels),
                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                             reference.designedWidth)
            .stretch();
    }
    QFont font(int pixels) const { return plain(family, pixels, stretch); }
};

const StandIn& msSansSerif()
{
    static const StandIn standIn({"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                  "Liberation Sans", "Arimo", "DejaVu Sans"},
                                 kMsSansSerifReference);
    return standIn;
}

const StandIn& arialFace()
{
    static const StandIn standIn({"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"},
                                 kArialReference);
    return standIn;
}

} // namespace

QFont window()
{
    return msSansSerif().font(11);
}

QFont result()
{
    return msSansSerif().font(15);
}

QFont grid(double zoom)
{
    // A cell is 40 pixels wide and its text starts 2 pixels in and keeps 2 from the right edge.
    // Every date, not only the widest as designed: small text rounds each letter's width its
    // own way.
    const auto fitted = [](double zoom) {
        // The narrowest column: the zoomed pitch of 41 pixels rounds down in some, and its grid
        // line takes one.
        const int room = static_cast<int>(std::floor(41 * zoom)) - 1 - Zoom::scaled(4, zoom);
        QFont font = Zoom::scaled(msSansSerif().font(12), zoom);
        for (std::int32_t dag = 1; dag <= 365; ++dag)
            font = narrowedToFit(font, QString::fromStdString(DagTekst(dag)), room);
        // Where even the narrowest setting is too wide, as a few pixels high, a smaller size.
        const auto widest = [](const QFont& font) {
            const QFontMetrics metrics(font);
            int widest = 0;
            for (std::int32_t dag = 1; dag <= 365; ++dag)
                widest = std::max(widest,
                                  metrics.horizontalAdvance(QString::fromStdString(DagTekst(dag))));
            return widest;
        };
        while (widest(font) > room && font.pointSizeF() > 2)
            font.setPointSizeF(font.pointSizeF() * 0.95);
        return font;
    };
    static const QFont designed = fitted(1);
    return zoom == 1 ? designed : fitted(zoom);
}

QFont memo()
{
    return msSansSerif().font(13);
}

QFont arial(int pixels, bool italic)
{
    QFont font = arialFace().font(pixels);
    font.setItalic(italic);
    return font;
}

QFont plot(int pixels)
{
    return arialFace().font(pixels);
}

QFont standInForMsSansSerif(const QString& family, int pixels)
{
    return plain(family, pixels, StandIn::stretchFor(family, kMsSansSerifReference));
}

QFont narrowedToFit(QFont font, const QString& text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
        return font;
    // Width grows in proportion to the stretch, so one measurement gives the stretch. Rounding of
    // the glyph advances may still leave the text a pixel too wide, hence the check after.
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    font.setStretch(std::max(kNarrowest, stretch * width / natural));
    while (font.stretch() > kNarrowest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setStretch(font.stretch() - 1);
    return font;
}

} // namespace fonts
