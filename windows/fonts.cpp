// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "teksten.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace fonts {

namespace {

constexpr int kNarrowest = 75;

// A designed face and how to stand in for it: the installed families to try in turn, and a text
// of the layout with the width it had in the designed face, which measures how much wider a
// stand-in runs.
struct DesignedFace {
    QStringList families;
    const char* referenceName; // the label whose text is the reference
    int referencePixels;
    int referenceWidth;
};

const DesignedFace kMsSansSerif{
    {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo", "DejaVu Sans"},
    "Label4",
    11,
    208};
const DesignedFace kArial{{"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, "Label10", 12, 90};

QFont plain(const QString& family, int pixels)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

int stretchFor(const DesignedFace& face, const QString& family)
{
    const std::string_view text = teksten::Van(face.referenceName);
    return narrowedToFit(plain(family, face.referencePixels),
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                         face.referenceWidth)
        .stretch();
}

QFont standIn(const QString& family, int stretch, int pixels)
{
    QFont font = plain(family, pixels);
    if (stretch > 0 && stretch != 100)
        font.setStretch(stretch);
    return font;
}

// The stand-in for a designed face, chosen once.
struct StandIn {
    QString family;
    int stretch;

    explicit StandIn(const DesignedFace& face)
        : family(face.families.constFirst())
    {
        // The plain list of installed families: hasFamily() would ask fontconfig to resolve
        // aliases, and naming an installed family directly spares Qt a search for fallbacks on
        // every font.
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : face.families) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                family = candidate;
                break;
            }
        }
        stretch = stretchFor(face, family);
    }
    QFont font(int pixels) const { return standIn(family, stretch, pixels); }
};

const StandIn& msSansSerif()
{
    static const StandIn chosen(kMsSansSerif);
    return chosen;
}

const StandIn& arialFace()
{
    static const StandIn chosen(kArial);
    return chosen;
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

QFont grid()
{
    // A cell is 40 pixels wide and its text starts 2 pixels in.
    static const QFont font = narrowedToFit(msSansSerif().font(12), QStringLiteral("30 maa"), 36);
    return font;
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
    return standIn(family, stretchFor(kMsSansSerif, family), pixels);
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
