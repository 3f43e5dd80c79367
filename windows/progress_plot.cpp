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

// Lays out and paints the course of one experiment, which it points to but doesn't own. No
// geometry is kept: each paint() works it out again from the current size, pixel ratio and
// experiment, so a resize needs no extra step. After the experiment changes, refresh() has to be
// called to renew the description and schedule a repaint.
ProgressPlot::ProgressPlot(QWidget* parent)
    : PlotView(QStringLiteral("Grafiek"), application::fixedText("Grafiek"), {720, 440}, parent)
{
}

void ProgressPlot::setExperiment(const Experiment* experiment)
{
    experiment_ = experiment;
    refresh();
}

void ProgressPlot::refresh()
{
    // Qt tells assistive tools when the description changes.
    setAccessibleDescription(experiment_ ? QString::fromStdString(VerloopTekstMetCode(*experiment_))
                                         : QString());
    update();
}

plot::Plot ProgressPlot::geometry() const
{
    plot::PlotRequest request;
    request.width = width();
    request.height = height();
    request.pixelRatio = devicePixelRatioF();
    // Without an experiment the layout is asked for zero groups and the chance is left unset.
    request.groups = experiment_ ? experiment_->Verloop().AantGroepen() : 0;
    if (experiment_)
        request.chance = BerekenKans(experiment_->Aantal());
    for (const auto& [role, name] :
         {std::pair{plot::Role::Curve, "LegendeGunstig"},
          std::pair{plot::Role::Chance, "LegendeKans"}, std::pair{plot::Role::Band, "LegendeBand"}})
        request.legend.emplace_back(role, std::string(teksten::Van(name)));
    request.xTitle = teksten::Van("AsGroepen");
    request.groupSeparator = QLocale().groupSeparator().toStdString();
    // This painter only measures; paint() makes another from geometry.fontPixels. Both must have
    // the same size, or the text wouldn't fit the room laid out for it.
    const PlotPainter painter(plot::FontPixels(request.width, request.height));
    return plot::LayOut(request, painter.measures());
}

plot::Curve ProgressPlot::curve(const plot::Plot& geometry) const
{
    return experiment_ ? plot::CourseCurve(geometry, experiment_->Verloop()) : plot::Curve{};
}

void ProgressPlot::paint(QPainter& painter) const
{
    // The local variable hides the method of the same name, hence this->. The layout is made once
    // and shared by all three layers, so the curve lines up with the grid and axes.
    const plot::Plot geometry = this->geometry();
    const PlotPainter stroker(geometry.fontPixels);
    stroker.paintBackground(painter, rect(), geometry, colours());
    stroker.paintCurve(painter, curve(geometry), colours().curve);
    const QString description =
        experiment_ ? QString::fromStdString(VerloopTekst(*experiment_)) : QString();
    stroker.paintForeground(painter, geometry, description, colours());
}
