// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_plot.h"

#include "application.h"
#include "deelcode.h"
#include "experiment.h"
#include "probability.h"
#include "teksten.h"
#include "voorlezen.h"

#include <QLocale>
#include <QPainter>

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

void ProgressPlot::setColours(const PlotColours& colours)
{
    colours_ = colours;
    update();
}

plot::Plot ProgressPlot::geometry() const
{
    plot::PlotRequest request;
    request.width = width();
    request.height = height();
    request.pixelRatio = devicePixelRatioF();
    request.groups = experiment_ ? experiment_->Verloop().AantGroepen() : 0;
    if (experiment_)
        request.chance = BerekenKans(experiment_->Aantal());
    for (const auto& [role, name] :
         {std::pair{plot::Role::Curve, "LegendeGunstig"},
          std::pair{plot::Role::Chance, "LegendeKans"}, std::pair{plot::Role::Band, "LegendeBand"}})
        request.legend.emplace_back(role, std::string(teksten::Van(name)));
    request.xTitle = teksten::Van("AsGroepen");
    request.groupSeparator = QLocale().groupSeparator().toStdString();
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

plot::Curve ProgressPlot::curve(const plot::Plot& geometry) const
{
    return experiment_ ? plot::CourseCurve(geometry, experiment_->Verloop()) : plot::Curve{};
}

QSize ProgressPlot::sizeHint() const
{
    return {720, 440};
}

QSize ProgressPlot::minimumSizeHint() const
{
    return {320, 220};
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
    const plot::Plot geometry = this->geometry();
    const PlotPainter stroker(geometry.fontPixels);
    stroker.paintBackground(painter, rect(), geometry, colours_);
    stroker.paintCurve(painter, curve(geometry), colours_.curve);
    const QString description =
        experiment_ ? QString::fromStdString(VerloopTekst(*experiment_)) : QString();
    stroker.paintForeground(painter, geometry, description, colours_);
}
