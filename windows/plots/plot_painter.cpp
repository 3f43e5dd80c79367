// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/plots/plot_painter.h"

#include "windows/style/colours.h"

#include "windows/style/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Turns geometry that is already computed into QPainter calls, converting points and rectangles on
// the way. The fonts that measures() reports for the layout are the same ones the foreground draws
// with, so text takes the room reserved for it. The painting methods are layers: background first,
// then curves and marks, then foreground, each covering what went before. The curve, mark and
// foreground methods restore the painter's state, whereas the background leaves its last pen set.
QPointF toQt(plot::Point point)
{
    return {point.x, point.y};
}

QRectF toQt(const plot::Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

QPolygonF toQt(const std::vector<plot::Point>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const plot::Point& point : points)
        polygon << toQt(point);
    return polygon;
}

void drawLabel(QPainter& painter, const plot::Label& label)
{
    // Given a point, drawText puts the text's baseline there, so a label's position is the left
    // end of its baseline and not its top corner.
    painter.drawText(toQt(label.at), QString::fromStdString(label.text));
}

} // namespace

// The title font is a copy of the plot font, which works because font_ is declared first and so is
// initialised first.
PlotPainter::PlotPainter(int fontPixels)
    : font_(fonts::plot(fontPixels))
    , titleFont_(font_)
{
    titleFont_.setBold(true);
}

// The two width functions hold their own copies of the metrics, so the result stays usable after
// this call returns and needs no painter.
plot::FontMeasures PlotPainter::measures() const
{
    const QFontMetricsF metrics(font_);
    const QFontMetricsF titleMetrics(titleFont_);
    return {
        .ascent = metrics.ascent(),
        .descent = metrics.descent(),
        .lineSpacing = metrics.lineSpacing(),
        .xHeight = metrics.xHeight(),
        .titleAscent = titleMetrics.ascent(),
        .titleLineSpacing = titleMetrics.lineSpacing(),
        .width =
            [metrics](std::string_view text) {
                // The length is passed along because a string_view need not end in a zero byte.
                return metrics.horizontalAdvance(
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            },
        .titleWidth =
            [titleMetrics](std::string_view text) {
                return titleMetrics.horizontalAdvance(
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            },
    };
}

void PlotPainter::paintBackground(QPainter& painter, const QRectF& whole, const plot::Plot& plot,
                                  const PlotColours& colours) const
{
    painter.fillRect(whole, colours.background);

    // Grid lines on whole pixels, one pixel wide.
    painter.setPen(QPen(colours.grid, 1));
    for (const plot::Line& line : plot.grid) {
        // A line whose ends share exactly the same y is horizontal; every other line is drawn as
        // vertical, at the x of its start.
        if (line.from.y == line.to.y) {
            // The half puts a one-pixel pen on the middle of a pixel row: 41.3 rounds to 41 and
            // becomes 41.5, which fills row 41 alone instead of blurring over two.
            const qreal y = std::round(line.from.y) + 0.5;
            painter.drawLine(QPointF(line.from.x, y), QPointF(line.to.x, y));
        } else {
            const qreal x = std::round(line.from.x) + 0.5;
            painter.drawLine(QPointF(x, line.from.y), QPointF(x, line.to.y));
        }
    }

    if (!plot.bandUpper.empty()) {
        const QPolygonF upper = toQt(plot.bandUpper);
        const QPolygonF lower = toQt(plot.bandLower);
        QPolygonF outline = upper;
        // The lower edge is appended backwards so the outline runs round the band: upper A B C and
        // lower D E F give A B C F E D. In forward order the polygon would cross itself.
        std::reverse_copy(lower.begin(), lower.end(), std::back_inserter(outline));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.band);
        painter.drawPolygon(outline);
        // The fill has no pen and the two edges are stroked afterwards, so no line closes the band
        // at its ends. The edge is half the plot's line width but at least 1: width 3 gives 1.5,
        // width 1 gives 1.
        painter.setPen(QPen(colours.bandEdge, std::max(1.0, plot.lineWidth / 2)));
        painter.drawPolyline(upper);
        painter.drawPolyline(lower);
        painter.restore();
    }
    if (plot.chanceLine) {
        // The flat cap ends the line exactly at its end points; QPen's default square cap would
        // run on by half the line width.
        painter.setPen(QPen(colours.chance, plot.lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(toQt(plot.chanceLine->from), toQt(plot.chanceLine->to));
    }
}

void PlotPainter::paintCurve(QPainter& painter, const plot::Curve& curve,
                             const QColor& colour) const
{
    painter.save();
    switch (curve.shape) {
    case plot::Curve::Shape::None:
        break;
    case plot::Curve::Shape::Steps: {
        QList<QRectF> steps;
        steps.reserve(static_cast<qsizetype>(curve.steps.size()));
        for (const plot::Rect& step : curve.steps)
            steps << toQt(step);
        // With antialiasing, neighbouring rectangles that meet at a fraction of a pixel would show
        // faint seams.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRects(steps);
        break;
    }
    case plot::Curve::Shape::Dot:
    case plot::Curve::Shape::Polyline: {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, curve.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (curve.shape == plot::Curve::Shape::Dot) {
            // With the round cap a single point becomes a disc as wide as the line. A Dot must
            // hold at least one point, since front() requires it.
            painter.drawPoint(toQt(curve.points.front()));
            break;
        }
        // Separate segments: one long polyline costs far more to stroke with round joins.
        QList<QLineF> segments;
        segments.reserve(static_cast<qsizetype>(curve.points.size()));
        // Starts at the second point and looks back, so four points give three segments, and none
        // or one gives no segments.
        for (std::size_t i = 1; i < curve.points.size(); ++i)
            segments << QLineF(toQt(curve.points[i - 1]), toQt(curve.points[i]));
        painter.drawLines(segments);
        break;
    }
    }
    painter.restore();
}

void PlotPainter::paintMarks(QPainter& painter, const plot::Marks& marks,
                             const QColor& colour) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const plot::Point& centre : marks.centres)
        painter.drawEllipse(toQt(centre), marks.radius, marks.radius);
    painter.restore();
}

void PlotPainter::paintForeground(QPainter& painter, const plot::Plot& plot,
                                  const PlotColours& colours) const
{
    painter.save();
    painter.setFont(font_);
    painter.setPen(QPen(colours.ink, 1));
    for (const plot::Line& axis : plot.axes)
        painter.drawLine(toQt(axis.from), toQt(axis.to));
    for (const std::vector<plot::Tick>* ticks : {&plot.yTicks, &plot.xTicks}) {
        for (const plot::Tick& tick : *ticks) {
            painter.drawLine(toQt(tick.mark.from), toQt(tick.mark.to));
            drawLabel(painter, tick.label);
        }
    }
    drawLabel(painter, plot.xTitle);

    painter.setFont(titleFont_);
    for (const plot::Label& line : plot.description)
        drawLabel(painter, line);

    painter.setFont(font_);
    for (const plot::LegendEntry& entry : plot.legend) {
        const QRectF swatch = toQt(entry.swatch);
        switch (entry.role) {
        case plot::Role::Curve:
            painter.fillRect(swatch, colours.curve);
            break;
        case plot::Role::Chance:
            painter.fillRect(swatch, colours.chance);
            break;
        case plot::Role::Band:
            painter.setPen(colours.bandEdge);
            painter.setBrush(colours.band);
            painter.drawRect(swatch);
            break;
        case plot::Role::Run:
        case plot::Role::Pooled: {
            // A pooled mark is larger than a run's: in a swatch 12 high the radii are 8 and 6, so
            // the pooled disc reaches 2 beyond the swatch above and below.
            const qreal radius = swatch.height() / (entry.role == plot::Role::Run ? 2 : 1.5);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.role == plot::Role::Run ? colours.run : colours.pooled);
            painter.drawEllipse(swatch.center(), radius, radius);
            painter.restore();
            break;
        }
        }
        // The band's case leaves its edge colour in the pen, which would otherwise colour this
        // label and the ones after it.
        painter.setPen(colours.ink);
        drawLabel(painter, entry.label);
    }
    painter.restore();
}
