// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/style/fonts.h"

#include "engine/common/birthday.h"
#include "engine/common/teksten.h"
#include "windows/scale/zoom.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

#if defined(VP_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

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
    teksten::TekstNaam label;
    int pixels;
    int designedWidth;
};
constexpr Reference kMsSansSerifReference{"Label4", 11, 208};
constexpr Reference kArialReference{"Label10", 12, 90};

// What measuring gave, checked against measuring by tests/windows/fonts_test.cpp: where a font
// update or a new Qt changes what measuring gives, that test fails and names the stretch to
// update here.
constexpr std::array kKnownStandIns{
    KnownStandIn{"Liberation Sans", 137625, "6.4.2", {.window = 97, .arial = 0, .grid = 89}},
    KnownStandIn{"DejaVu Sans", 155320, "6.4.2", {.window = 82, .arial = 86, .grid = 77}},
};

int stretchFor(const QString& family, Reference reference)
{
    const std::string_view text = teksten::Van(reference.label);
    return narrowedToFit(plain(family, reference.pixels),
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                         reference.designedWidth)
        .stretch();
}

// The group grid's font at a zoom, narrowed from the window's so that every date fits a cell.
QFont fittedGrid(const QFont& designed, double zoom)
{
    // A cell is 40 pixels wide and its text starts 2 pixels in and keeps 2 from the right edge.
    // Every date, not only the widest as designed: small text rounds each letter's width its
    // own way. The narrowest column: the zoomed pitch of 41 pixels rounds down in some, and its
    // grid line takes one.
    const int room = static_cast<int>(std::floor(41 * zoom)) - 1 - Zoom::scaled(4, zoom);
    QFont font = Zoom::scaled(designed, zoom);
    for (std::int32_t dag = 1; dag <= 365; ++dag)
        font = narrowedToFit(font, QString::fromStdString(DagTekst(dag)), room);
    // Where even the narrowest setting is too wide, as a few pixels high, a smaller size.
    const auto widest = [](const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (std::int32_t dag = 1; dag <= 365; ++dag)
            widest =
                std::max(widest, metrics.horizontalAdvance(QString::fromStdString(DagTekst(dag))));
        return widest;
    };
    while (widest(font) > room && font.pointSizeF() > 2)
        font.setPointSizeF(font.pointSizeF() * 0.95);
    return font;
}

constexpr int kGridPixels = 12;

// A designed face's stand-in: the first installed of its families, set as much narrower as the
// reference runs wider in it.
struct StandIn {
    QString family;
    int stretch = 100;

    StandIn(const QStringList& families, Reference reference, int Stretches::*known)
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
        const std::optional<Stretches> stretches = knownStretches(family);
        stretch = stretches ? (*stretches).*known : stretchFor(family, reference);
    }

    QFont font(int pixels) const { return plain(family, pixels, stretch); }
};

const StandIn& msSansSerif()
{
    static const StandIn standIn({"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                  "Liberation Sans", "Arimo", "DejaVu Sans"},
                                 kMsSansSerifReference, &Stretches::window);
    return standIn;
}

const StandIn& arialFace()
{
    static const StandIn standIn({"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"},
                                 kArialReference, &Stretches::arial);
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
    const auto designed = [] {
        const StandIn& standIn = msSansSerif();
        if (const std::optional<Stretches> known = knownStretches(standIn.family))
            return plain(standIn.family, kGridPixels, known->grid);
        return fittedGrid(standIn.font(kGridPixels), 1);
    };
    if (zoom == 1) {
        static const QFont atDesignedSize = designed();
        return atDesignedSize;
    }
    return fittedGrid(msSansSerif().font(kGridPixels), zoom);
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
    return plain(family, pixels, stretchFor(family, kMsSansSerifReference));
}

std::span<const KnownStandIn> knownStandIns()
{
    return kKnownStandIns;
}

Stretches measuredStretches(const QString& family)
{
    Stretches measured;
    measured.window = stretchFor(family, kMsSansSerifReference);
    measured.arial = stretchFor(family, kArialReference);
    const QFont grid = fittedGrid(plain(family, kGridPixels, measured.window), 1);
    // A grid font made smaller than its designed size has no stretch that stands for it.
    measured.grid = grid.pixelSize() == kGridPixels ? grid.stretch() : -1;
    return measured;
}

std::optional<Stretches> knownStretches(const QString& family)
{
    // Asked for by each stand-in and the grid at start: fontconfig is asked once per family.
    static QHash<QString, std::optional<Stretches>> answered;
    if (const auto it = answered.constFind(family); it != answered.constEnd())
        return *it;
    std::optional<Stretches> known;
    for (const KnownStandIn& standIn : kKnownStandIns) {
        if (family.compare(QLatin1String(standIn.family), Qt::CaseInsensitive) == 0 &&
            QLatin1String(qVersion()) == QLatin1String(standIn.qtVersion) &&
            installedRevision(family) == standIn.revision)
            known = standIn.stretches;
    }
    answered.insert(family, known);
    return known;
}

int installedRevision(const QString& family)
{
#if defined(VP_HAVE_FONTCONFIG)
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FONTVERSION, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, objects);
    int revision = -1;
    for (int i = 0; faces && i < faces->nfont; ++i) {
        int faceRevision = -1;
        if (FcPatternGetInteger(faces->fonts[i], FC_FONTVERSION, 0, &faceRevision) !=
                FcResultMatch ||
            (i > 0 && faceRevision != revision)) {
            revision = -1;
            break;
        }
        revision = faceRevision;
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return revision;
#else
    (void)family;
    return -1;
#endif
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
