// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/onderzoek/onderzoek_plot.h"

#include "engine/onderzoek/onderzoekvenster.h"
#include "windows/texts/texts.h"

#include <QPainter>

// Draws the controller's present state as a curve or as a histogram, whichever IsHistogram() says.
// The controller makes a request for the widget's size, a PlotPainter measures the texts, the
// engine lays the plot out and paint() strokes it. No layout is kept between paints, so a resize
// needs no extra step, but after a change in the controller refresh() must be called.
OnderzoekPlot::OnderzoekPlot(const Onderzoekvenster& onderzoek, QWidget* parent)
    : PlotView(QStringLiteral("Onderzoeksgrafiek"), texts::fixedText("Onderzoeksgrafiek"),
               {640, 440}, parent)
    , onderzoek_(onderzoek)
{
    refresh();
}

void OnderzoekPlot::refresh()
{
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(texts::fromEngine(onderzoek_.GrafiekBeschrijving()));
    // Only schedules a repaint; the new layout is worked out when paint() runs.
    update();
}

plot::Plot OnderzoekPlot::geometry() const
{
    // The histogram brings its own frame, so a caller gets the frame that is drawn in either case.
    if (onderzoek_.IsHistogram())
        return histogram().plot;
    const plot::PlotRequest request =
        onderzoek_.GrafiekAanvraag(width(), height(), devicePixelRatioF(), texts::groupSeparator());
    // The layout depends on how wide and high the texts are, so the font size comes from the
    // request first.
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

plot::Curve OnderzoekPlot::curve(const plot::Plot& geometry) const
{
    return onderzoek_.Curve(geometry);
}

plot::Histogram OnderzoekPlot::histogram() const
{
    const plot::HistogramRequest request = onderzoek_.HistogramAanvraag(
        width(), height(), devicePixelRatioF(), texts::groupSeparator());
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOutHistogram(request, painter.measures());
}

void OnderzoekPlot::paint(QPainter& painter) const
{
    if (!onderzoek_.IsHistogram()) {
        const plot::Plot geometry = this->geometry();
        const PlotPainter stroker(geometry.fontPixels);
        stroker.paintBackground(painter, rect(), geometry, colours());
        // The curve goes between background and foreground, so that what belongs to the foreground
        // stays readable over it.
        stroker.paintCurve(painter, curve(geometry), colours().curve);
        stroker.paintForeground(painter, geometry, colours());
        return;
    }
    const plot::Histogram histogram = this->histogram();
    const PlotPainter stroker(histogram.plot.fontPixels);
    stroker.paintBackground(painter, rect(), histogram.plot, colours());
    // Saved and restored so that the bars' pen and brush do not carry over into the strokes that
    // follow.
    painter.save();
    // An outline would make a bar wider than the rectangle laid out for it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours().curve);
    for (const plot::Rect& bar : histogram.bars)
        painter.drawRect(QRectF(bar.left, bar.top, bar.width, bar.height));
    painter.restore();
    // The exact distribution over the bars: a line through its points, a mark at each.
    plot::Curve exact;
    exact.lineWidth = histogram.plot.lineWidth;
    exact.points = histogram.exact;
    // A line needs two points: 23 points give a polyline, a single one a dot, and an empty
    // distribution draws nothing.
    exact.shape = exact.points.size() > 1    ? plot::Curve::Shape::Polyline
                  : exact.points.size() == 1 ? plot::Curve::Shape::Dot
                                             : plot::Curve::Shape::None;
    stroker.paintCurve(painter, exact, colours().chance);
    // Painted after the line, so that the marks lie on top of it.
    stroker.paintMarks(painter, {histogram.markRadius, histogram.exact}, colours().chance);
    stroker.paintForeground(painter, histogram.plot, colours());
}
