// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_plot.h"

#include "application.h"
#include "deelcode.h"
#include "experiment.h"
#include "fonts.h"
#include "probability.h"
#include "verloop.h"
#include "voorlezen.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Colours that people with the common colour vision deficiencies tell apart (Okabe and Ito's
// palette): blue for what was counted, vermilion for what theory says.
const QColor kCurve(0, 114, 178);
const QColor kChance(213, 94, 0);
const QColor kBand(248, 221, 200);
const QColor kBandEdge(232, 163, 120);
const QColor kGridLine(222, 222, 222);
const QColor kInk(32, 32, 32);

QString groupsText(std::int64_t groups)
{
    return QLocale().toString(static_cast<qlonglong>(groups));
}

QString percentText(int percent)
{
    return QLocale().toString(percent) + QStringLiteral(" %");
}

} // namespace

struct ProgressPlot::Layout {
    enum class Swatch { Curve, Chance, Band };
    struct LegendItem {
        Swatch swatch;
        QRectF swatchRect;
        QPointF textAt;
        QString text;
    };

    QFont font;
    QFont titleFont;
    qreal line = 2;
    qreal tick = 4;
    QPointF descriptionAt;
    qreal descriptionWidth = 0;
    std::vector<LegendItem> legend;
    QRectF area;
    std::int64_t across = 10;
    std::int64_t groupStep = 1;
    int percentStep = 10;

    QPointF pointAt(double groups, double percent) const
    {
        return {area.left() + groups / static_cast<double>(across) * area.width(),
                area.bottom() - percent / 100.0 * area.height()};
    }
};

ProgressPlot::ProgressPlot(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Grafiek"));
    setAccessibleName(application::fixedText("Grafiek"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressPlot::setExperiment(const Experiment* experiment)
{
    experiment_ = experiment;
    refresh();
}

void ProgressPlot::refresh()
{
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(
        experiment_ ? QString::fromStdString(VerloopTekstMetCode(*experiment_)) : QString());
    update();
}

std::int64_t ProgressPlot::groupsAcross() const
{
    return AsEinde(experiment_ ? experiment_->Verloop().AantGroepen() : 0);
}

QRectF ProgressPlot::plotArea() const
{
    return layout().area;
}

QPointF ProgressPlot::pointAt(double groups, double percent) const
{
    return layout().pointAt(groups, percent);
}

QColor ProgressPlot::curveColour()
{
    return kCurve;
}

QColor ProgressPlot::chanceColour()
{
    return kChance;
}

QColor ProgressPlot::bandColour()
{
    return kBand;
}

QSize ProgressPlot::sizeHint() const
{
    return {720, 440};
}

QSize ProgressPlot::minimumSizeHint() const
{
    return {320, 220};
}

ProgressPlot::Layout ProgressPlot::layout() const
{
    Layout layout;
    const qreal w = width();
    const qreal h = height();
    const int pixels = std::clamp(static_cast<int>(std::min(w / 45.0, h / 26.0)), 11, 40);
    layout.font = fonts::plot(pixels);
    layout.titleFont = layout.font;
    layout.titleFont.setBold(true);
    const QFontMetricsF metrics(layout.font);
    const QFontMetricsF titleMetrics(layout.titleFont);
    const qreal pad = pixels * 0.6;
    layout.line = std::max(2.0, pixels / 7.0);
    layout.tick = pixels * 0.4;

    qreal top = pad;
    layout.descriptionAt = {pad, top + titleMetrics.ascent()};
    layout.descriptionWidth = w - 2 * pad;
    top += titleMetrics.lineSpacing() + pad * 0.4;

    // The legend runs on to a new line where the plot is too narrow for it.
    const std::array<std::pair<Layout::Swatch, const char*>, 3> items{
        {{Layout::Swatch::Curve, "LegendeGunstig"},
         {Layout::Swatch::Chance, "LegendeKans"},
         {Layout::Swatch::Band, "LegendeBand"}}};
    const qreal swatchWidth = pixels * 1.8;
    qreal x = pad;
    for (const auto& [swatch, name] : items) {
        const QString text = application::fixedText(name);
        const qreal itemWidth = swatchWidth + pixels * 0.4 + metrics.horizontalAdvance(text);
        if (x > pad && x + itemWidth > w - pad) {
            x = pad;
            top += metrics.lineSpacing();
        }
        const qreal swatchHeight =
            swatch == Layout::Swatch::Band ? metrics.xHeight() * 1.4 : layout.line;
        layout.legend.push_back(
            {swatch,
             QRectF(x, top + (metrics.lineSpacing() - swatchHeight) / 2, swatchWidth, swatchHeight),
             QPointF(x + swatchWidth + pixels * 0.4, top + metrics.ascent()), text});
        x += itemWidth + pixels * 1.2;
    }
    top += metrics.lineSpacing() + pad;

    layout.across = groupsAcross();
    const qreal groupLabelWidth = metrics.horizontalAdvance(groupsText(layout.across));
    const qreal left = pad + metrics.horizontalAdvance(percentText(100)) + layout.tick + pad * 0.5;
    const qreal right = w - std::max(pad, groupLabelWidth / 2 + pad * 0.5);
    const qreal bottom = h - (pad + 2 * metrics.lineSpacing() + pad * 0.3 + layout.tick);
    layout.area =
        QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    // Numbers at round steps, with at least two font sizes of room between them.
    const int fitting =
        std::max(1, static_cast<int>(layout.area.width() / (groupLabelWidth + 2 * pixels)));
    layout.groupStep = RondeStap(static_cast<double>(layout.across) / fitting);
    const qreal rowsNeeded = metrics.lineSpacing() * 1.3;
    layout.percentStep = layout.area.height() / 10 >= rowsNeeded  ? 10
                         : layout.area.height() / 5 >= rowsNeeded ? 20
                                                                  : 50;
    return layout;
}

void ProgressPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

QImage ProgressPlot::picture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void ProgressPlot::paint(QPainter& painter) const
{
    const Layout layout = this->layout();
    painter.fillRect(rect(), Qt::white);

    painter.setPen(QPen(kGridLine, 1));
    for (int percent = 0; percent <= 100; percent += layout.percentStep) {
        const qreal y = std::round(layout.pointAt(0, percent).y()) + 0.5;
        painter.drawLine(QPointF(layout.area.left(), y), QPointF(layout.area.right(), y));
    }
    for (std::int64_t groups = layout.groupStep; groups <= layout.across;
         groups += layout.groupStep) {
        const qreal x = std::round(layout.pointAt(static_cast<double>(groups), 0).x()) + 0.5;
        painter.drawLine(QPointF(x, layout.area.top()), QPointF(x, layout.area.bottom()));
    }

    if (experiment_) {
        const double chance = BerekenKans(experiment_->Aantal());
        paintBand(painter, layout, chance);
        const qreal y = layout.pointAt(0, 100.0 * chance).y();
        painter.setPen(QPen(kChance, layout.line, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(layout.area.left(), y), QPointF(layout.area.right(), y));
        paintCurve(painter, layout);
    }
    paintAxes(painter, layout);
    paintLegend(painter, layout);
}

void ProgressPlot::paintBand(QPainter& painter, const Layout& layout, double chance) const
{
    // The band is a smooth function of the groups, sampled every few pixels from the first group.
    const qreal first = layout.pointAt(1, 0).x();
    const qreal right = layout.area.right();
    const qreal step = std::max<qreal>(1, layout.font.pixelSize() / 5);
    const double groupsPerPixel = static_cast<double>(layout.across) / layout.area.width();
    QPolygonF upper;
    QPolygonF lower;
    for (qreal x = first;; x = std::min(right, x + step)) {
        const double groups = std::max(1.0, (x - layout.area.left()) * groupsPerPixel);
        const Band band = Band95(chance, groups);
        upper << QPointF(x, layout.pointAt(0, band.boven).y());
        lower << QPointF(x, layout.pointAt(0, band.onder).y());
        if (x >= right)
            break;
    }
    QPolygonF outline = upper;
    std::reverse(lower.begin(), lower.end());
    outline << lower;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    painter.drawPolygon(outline);
    painter.setPen(QPen(kBandEdge, std::max(1.0, layout.line / 2)));
    painter.drawPolyline(upper);
    painter.drawPolyline(lower);
    painter.restore();
}

void ProgressPlot::paintCurve(QPainter& painter, const Layout& layout) const
{
    const Verloop& verloop = experiment_->Verloop();
    const std::span<const float> points = verloop.Punten();
    const std::int64_t groups = verloop.AantGroepen();
    if (groups == 0)
        return;
    const double stride = static_cast<double>(verloop.Stap());
    const QRectF& area = layout.area;
    const double pixelsPerGroup = area.width() / static_cast<double>(layout.across);
    // Columns of device pixels, which on a scaled screen are finer than the widget's.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto y = [&area](double percent) {
        return area.bottom() - percent / 100.0 * area.height();
    };

    painter.save();
    if (static_cast<double>(points.size()) * 3 > area.width() * ratio) {
        // Points less than three pixels apart: the curve is drawn as steps, a horizontal run at
        // the percentage where it left the last column, then a vertical run over the lowest to
        // the highest point in this column, both as wide as the line is thick. Two rectangles
        // per column rather than a stroked line per point.
        const int columns = static_cast<int>(std::ceil(area.width() * ratio));
        const qreal half = layout.line / 2;
        QList<QRectF> steps;
        steps.reserve(2 * columns + 2);
        bool first = true;
        qreal previousX = area.left();
        float previous = points[0];
        const auto stepTo = [&](qreal x, float lowest, float highest, float leaving) {
            if (!first)
                steps << QRectF(QPointF(previousX - half, y(previous) - half),
                                QPointF(x + half, y(previous) + half));
            steps << QRectF(QPointF(x - half, y(std::max(highest, previous)) - half),
                            QPointF(x + half, y(std::min(lowest, previous)) + half));
            first = false;
            previousX = x;
            previous = leaving;
        };
        std::size_t begin = 0;
        for (int column = 0; column < columns && begin < points.size(); ++column) {
            // Points whose group lies left of the column's right edge; the last column takes
            // the rest, the point at the axis's end included.
            const double edge = (column + 1) / ratio / pixelsPerGroup / stride;
            const std::size_t end =
                column == columns - 1
                    ? points.size()
                    : std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(edge)) - 1, begin,
                                              points.size());
            if (end == begin)
                continue;
            float lowest = points[begin];
            float highest = points[begin];
            for (std::size_t i = begin + 1; i < end; ++i) {
                lowest = std::min(lowest, points[i]);
                highest = std::max(highest, points[i]);
            }
            stepTo(area.left() + (column + 0.5) / ratio, lowest, highest, points[end - 1]);
            begin = end;
        }
        if (static_cast<double>(points.size()) * stride < static_cast<double>(groups)) {
            const float last = verloop.Laatste();
            stepTo(area.left() + static_cast<double>(groups) * pixelsPerGroup, last, last, last);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kCurve);
        painter.drawRects(steps);
    } else {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(points.size()) + 1);
        for (std::size_t i = 0; i < points.size(); ++i)
            line << QPointF(area.left() + static_cast<double>(i + 1) * stride * pixelsPerGroup,
                            y(points[i]));
        if (static_cast<double>(points.size()) * stride < static_cast<double>(groups))
            line << QPointF(area.left() + static_cast<double>(groups) * pixelsPerGroup,
                            y(verloop.Laatste()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kCurve, layout.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (line.size() == 1) {
            painter.drawPoint(line.first());
        } else {
            QList<QLineF> segments;
            segments.reserve(line.size());
            for (qsizetype i = 1; i < line.size(); ++i)
                segments << QLineF(line[i - 1], line[i]);
            painter.drawLines(segments);
        }
    }
    painter.restore();
}

void ProgressPlot::paintAxes(QPainter& painter, const Layout& layout) const
{
    const QRectF& area = layout.area;
    const QFontMetricsF metrics(layout.font);
    painter.setFont(layout.font);
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    for (int percent = 0; percent <= 100; percent += layout.percentStep) {
        const qreal y = layout.pointAt(0, percent).y();
        painter.drawLine(QPointF(area.left() - layout.tick, y), QPointF(area.left(), y));
        const QString text = percentText(percent);
        painter.drawText(QPointF(area.left() - layout.tick * 2 - metrics.horizontalAdvance(text),
                                 y + (metrics.ascent() - metrics.descent()) / 2),
                         text);
    }
    const qreal numbersBaseline = area.bottom() + layout.tick * 1.5 + metrics.ascent();
    for (std::int64_t groups = 0; groups <= layout.across; groups += layout.groupStep) {
        const qreal x = layout.pointAt(static_cast<double>(groups), 0).x();
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + layout.tick));
        const QString text = groupsText(groups);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, numbersBaseline), text);
    }
    const QString title = application::fixedText("AsGroepen");
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(title) / 2,
                             numbersBaseline + metrics.lineSpacing()),
                     title);
}

void ProgressPlot::paintLegend(QPainter& painter, const Layout& layout) const
{
    painter.save();
    painter.setFont(layout.titleFont);
    painter.setPen(kInk);
    const QString description =
        experiment_ ? QString::fromStdString(VerloopTekst(*experiment_)) : QString();
    painter.drawText(layout.descriptionAt,
                     QFontMetricsF(layout.titleFont)
                         .elidedText(description, Qt::ElideRight, layout.descriptionWidth));

    painter.setFont(layout.font);
    for (const Layout::LegendItem& item : layout.legend) {
        switch (item.swatch) {
        case Layout::Swatch::Curve:
            painter.fillRect(item.swatchRect, kCurve);
            break;
        case Layout::Swatch::Chance:
            painter.fillRect(item.swatchRect, kChance);
            break;
        case Layout::Swatch::Band:
            painter.setPen(kBandEdge);
            painter.setBrush(kBand);
            painter.drawRect(item.swatchRect);
            break;
        }
        painter.setPen(kInk);
        painter.drawText(item.textAt, item.text);
    }
    painter.restore();
}
