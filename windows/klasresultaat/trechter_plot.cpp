// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/klasresultaat/trechter_plot.h"

#include "engine/klasresultaat/klasvenster.h"
#include "engine/plot/plot_series.h"
#include "windows/texts/texts.h"

#include <QFontMetricsF>
#include <QPainter>

// Draws the funnel from what the controller answers at that moment, so the widget holds no copy
// that could fall behind. refresh() renews the spoken description and asks for a repaint; it is
// the call to make after the controller's data changed. paint() takes its layout from geometry()
// for the widget's present size, then strokes background, runs, pooled mark, counts and foreground
// in that order, each over the one before.
TrechterPlot::TrechterPlot(const Klasvenster& klas, QWidget* parent)
    : PlotView(QStringLiteral("Trechter"), texts::fixedText("Trechter"), {560, 380}, parent)
    , klas_(klas)
{
    refresh();
}

void TrechterPlot::refresh()
{
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(texts::fromEngine(klas_.TrechterBeschrijving()));
    update();
}

plot::Plot TrechterPlot::geometry() const
{
    const plot::PlotRequest request =
        klas_.TrechterAanvraag(width(), height(), devicePixelRatioF(), texts::groupSeparator());
    // Made only to measure text: the layout needs the text sizes at the font size that follows
    // from the requested width and height.
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

void TrechterPlot::paint(QPainter& painter) const
{
    const plot::Plot geometry = this->geometry();
    const PlotPainter stroker(geometry.fontPixels);
    stroker.paintBackground(painter, rect(), geometry, colours());
    const Trechter trechter = klas_.TrechterGegevens();
    stroker.paintMarks(painter, plot::RunMarks(geometry, trechter.runs), colours().run);
    if (trechter.samen)
        stroker.paintMarks(painter, plot::PooledMark(geometry, *trechter.samen), colours().pooled);
    // Beside a dot that several runs share, how many: set from its left end at the text's middle.
    painter.setFont(stroker.font());
    painter.setPen(colours().ink);
    const QFontMetricsF metrics(stroker.font(), painter.device());
    // drawText takes a baseline, not a middle: with ascent 12 and descent 4 the baseline lands 4
    // below the dot's centre, so the text reaches 8 above and 8 below it.
    for (const Telling& telling : TrechterTellingen(geometry, trechter))
        painter.drawText(QPointF(telling.plaats.x,
                                 telling.plaats.y + (metrics.ascent() - metrics.descent()) / 2),
                         texts::fromEngine(telling.tekst));
    stroker.paintForeground(painter, geometry, colours());
}
