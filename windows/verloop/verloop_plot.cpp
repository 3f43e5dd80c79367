// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/verloop/verloop_plot.h"

#include "engine/verloop/verloopvenster.h"
#include "windows/texts/texts.h"

#include <QPainter>

VerloopPlot::VerloopPlot(const Verloopvenster& verloop, QWidget* parent)
    : PlotView(QStringLiteral("Grafiek"), texts::fixedText("Grafiek"), {720, 440}, parent)
    , verloop_(verloop)
{
    // Gives assistive tools a description from the start, before the first refresh from outside.
    refresh();
}

void VerloopPlot::refresh()
{
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(texts::fromEngine(verloop_.GrafiekBeschrijving()));
    // Only schedules a repaint; paint() then lays the plot out anew from the controller's state.
    update();
}

plot::Plot VerloopPlot::geometry() const
{
    const plot::PlotRequest request = verloop_.GrafiekAanvraag(
        width(), height(), devicePixelRatioF(), texts::groupSeparator());
    // The layout needs text measured at the font height that follows from the requested size;
    // paint() strokes with the height the layout carries.
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

plot::Curve VerloopPlot::curve(const plot::Plot& geometry) const
{
    return verloop_.Curve(geometry);
}

void VerloopPlot::paint(QPainter& painter) const
{
    // One layout serves all three steps, so that curve, background and foreground share the same
    // coordinates.
    const plot::Plot geometry = this->geometry();
    const PlotPainter stroker(geometry.fontPixels);
    stroker.paintBackground(painter, rect(), geometry, colours());
    // Painted between the two others: over the background, under the foreground.
    stroker.paintCurve(painter, curve(geometry), colours().curve);
    stroker.paintForeground(painter, geometry, colours());
}
