// SPDX-License-Identifier: GPL-3.0-or-later
#include "funnel_plot.h"

#include "application.h"
#include "klasresultaat.h"
#include "plot_series.h"
#include "trechter.h"

#include <QLocale>
#include <QPainter>

namespace {

std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace

FunnelPlot::FunnelPlot(QWidget* parent)
    : PlotView(QStringLiteral("Trechter"), application::fixedText("Trechter"), {560, 380}, parent)
{
}

void FunnelPlot::setFunnel(const Klasresultaat* klas, std::int32_t aantal)
{
    // Just the pointer is kept, and the class result is read again at every layout and paint.
    // After its contents change, call this again even with the same arguments: the description is
    // made only here.
    klas_ = klas;
    aantal_ = aantal;
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(
        klas_ && !klas_->Totalen().empty()
            ? QString::fromStdString(TrechterTekst(*klas_, aantal_, decimalSeparator()))
            : QStringLiteral("Nog geen codes geteld"));
    update();
}

plot::Plot FunnelPlot::geometry() const
{
    // Without a class result an empty funnel is laid out, so the plot still has a geometry to
    // draw.
    const Trechter trechter = klas_ ? TrechterVan(*klas_, aantal_) : Trechter{};
    plot::PlotRequest request = TrechterAanvraag(trechter, width(), height(), devicePixelRatioF(),
                                                 QLocale().groupSeparator().toStdString());
    // The chance is laid out only when there is a pooled result to go with it.
    if (!klas_ || !trechter.samen)
        request.chance.reset();
    // The text is measured at the font size that belongs to the requested width and height, so the
    // layout reserves room for the labels at that size.
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

void FunnelPlot::paint(QPainter& painter) const
{
    // Laid out anew at each paint, from the current size, pixel ratio and locale, so a resize
    // needs no stored geometry to be updated.
    const plot::Plot geometry = this->geometry();
    const PlotPainter stroker(geometry.fontPixels);
    stroker.paintBackground(painter, rect(), geometry, colours());
    const Trechter trechter = klas_ ? TrechterVan(*klas_, aantal_) : Trechter{};
    // Later strokes cover earlier ones: the runs lie on the background, the pooled mark over the
    // runs, and the foreground over both.
    stroker.paintMarks(painter, plot::RunMarks(geometry, trechter.runs), colours().run);
    if (trechter.samen)
        stroker.paintMarks(painter, plot::PooledMark(geometry, *trechter.samen), colours().pooled);
    stroker.paintForeground(painter, geometry, accessibleDescription(), colours());
}
