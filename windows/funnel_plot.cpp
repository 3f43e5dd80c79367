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
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Trechter"));
    setAccessibleName(application::fixedText("Trechter"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FunnelPlot::setFunnel(const Klasresultaat* klas, std::int32_t aantal)
{
    klas_ = klas;
    aantal_ = aantal;
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(
        klas_ && !klas_->Totalen().empty()
            ? QString::fromStdString(TrechterTekst(*klas_, aantal_, decimalSeparator()))
            : QStringLiteral("Nog geen codes geteld"));
    update();
}

void FunnelPlot::setColours(const PlotColours& colours)
{
    colours_ = colours;
    update();
}

plot::Plot FunnelPlot::geometry() const
{
    const Trechter trechter = klas_ ? TrechterVan(*klas_, aantal_) : Trechter{};
    plot::PlotRequest request =
        TrechterAanvraag(trechter, width(), height(), devicePixelRatioF(),
                         QLocale().groupSeparator().toStdString());
    if (!klas_ || !trechter.samen)
        request.chance.reset();
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

QSize FunnelPlot::sizeHint() const
{
    return {560, 380};
}

QSize FunnelPlot::minimumSizeHint() const
{
    return {320, 220};
}

void FunnelPlot::paintEvent(QPaintEvent*)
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

QImage FunnelPlot::picture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void FunnelPlot::paint(QPainter& painter) const
{
    const plot::Plot geometry = this->geometry();
    const PlotPainter stroker(geometry.fontPixels);
    stroker.paintBackground(painter, rect(), geometry, colours_);
    const Trechter trechter = klas_ ? TrechterVan(*klas_, aantal_) : Trechter{};
    stroker.paintMarks(painter, plot::RunMarks(geometry, trechter.runs), colours_.run);
    if (trechter.samen)
        stroker.paintMarks(painter, plot::PooledMark(geometry, *trechter.samen), colours_.pooled);
    stroker.paintForeground(painter, geometry, accessibleDescription(), colours_);
}
