// SPDX-License-Identifier: GPL-3.0-or-later
// Strokes a plot whose geometry the engine computed (plot_geometry.h, plot_series.h) with a
// QPainter: fonts, colours and pixel snapping are all this adds. The course plot and the class's
// funnel draw through it.
#pragma once

#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"
#include "windows/style/colours.h"

#include <QFont>
#include <QString>

class QPainter;

class PlotPainter {
public:
    // The plot font at plot::FontPixels, its bold form for the description, and their measures.
    explicit PlotPainter(int fontPixels);
    const QFont& font() const { return font_; }
    const QFont& titleFont() const { return titleFont_; }
    plot::FontMeasures measures() const;

    // What lies under the series: the background, the grid, the band and P(n)'s line.
    void paintBackground(QPainter& painter, const QRectF& whole, const plot::Plot& plot,
                         const PlotColours& colours) const;
    void paintCurve(QPainter& painter, const plot::Curve& curve, const QColor& colour) const;
    void paintMarks(QPainter& painter, const plot::Marks& marks, const QColor& colour) const;
    // What lies over them: the axes with their numbers and title, the description and the
    // legend.
    void paintForeground(QPainter& painter, const plot::Plot& plot,
                         const PlotColours& colours) const;

private:
    QFont font_;
    QFont titleFont_;
};
