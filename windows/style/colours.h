// SPDX-License-Identifier: GPL-3.0-or-later
// The program's colours, chosen in this one place for contrast in every theme. Where the palette
// is light, the windows keep their designed colours; where a designed colour would not stand out
// enough from what is behind it, the colours come from the palette, a text and its background
// always from the same source, or take a shade of the designed hue that does stand out.
#pragma once

#include <QColor>
#include <QPalette>

// Every colour of a plot, in one place, so that a theme can swap them as one.
struct PlotColours {
    QColor background;
    QColor curve;
    QColor chance;
    QColor band;
    QColor bandEdge;
    QColor grid;
    QColor ink;
    QColor run;
    QColor pooled;

    // On white, colours that people with the common colour vision deficiencies tell apart
    // (Okabe and Ito's palette): blue for what was counted, vermilion for what theory says.
    static PlotColours standard();
};

namespace colours {

// The least contrast that text needs against its background, and that lines and marks need.
constexpr double kText = 4.5;
constexpr double kGraphic = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by the relative
// luminance that accessibility guidelines define.
double contrast(QColor a, QColor b);

// Whether the palette's windows are lighter than their text, as the windows were designed on.
bool isLight(const QPalette& palette);

// The colour, made only as much lighter or darker as it takes to stand out from the background
// by the ratio; its hue stays. Where no shade reaches the ratio, black or white.
QColor standingOut(QColor colour, QColor background, double ratio);

struct Pair {
    QColor text;
    QColor background;
};

// A grid's cells, designed on the given background in the window's text colour: kept where the
// two contrast enough, otherwise the palette's own text on its own base.
Pair cells(const QPalette& palette, QColor designedBackground);
// The palette with the pair as the text and background of an item view or text field, whether
// or not the window is active (and the background when it is disabled).
QPalette withTextOn(QPalette palette, const Pair& pair);
// The group grid's and the probability table's designed cell backgrounds: silver, and the light
// grey of a scroll bar.
QColor groupGridBackground();
QColor chanceTableBackground();

// The results once emphasised (still bold): navy, or a shade of it that stands out from the
// window.
QColor emphasis(const QPalette& palette);

// The explanation in the information window: blue on the tooltip colour, the blue a lighter
// shade where the tooltip colour is dark. window: the blue for text on the window itself.
Pair explanation(const QPalette& palette);
QColor explanationOnWindow(const QPalette& palette);

// The formula picture: dark ink on grey where the palette is light, otherwise the palette's text
// on its base.
Pair formula(const QPalette& palette);

// The plots: white paper and dark ink where the palette is light, otherwise the palette's base
// and text; the curve blue and the chance vermilion (colours that people with the common colour
// vision deficiencies tell apart), each standing out from the paper and from the band around
// the chance.
PlotColours plot(const QPalette& palette);
// The same on white paper, whatever the theme.
PlotColours plotOnPaper();

} // namespace colours
