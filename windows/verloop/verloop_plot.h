// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of a run's course: the percentage of favourable groups after each group, P(n) as a
// horizontal line and the 95 % band around it, which narrows as groups are drawn. The course
// window's controller says what to lay out; the engine lays it out (plot_geometry.h); this widget
// measures its fonts and strokes the result.
#pragma once

#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"
#include "windows/plots/plot_view.h"

class Verloopvenster;

class VerloopPlot : public PlotView {
    Q_OBJECT
public:
    // verloop: the course window's controller; it outlives the plot.
    explicit VerloopPlot(const Verloopvenster& verloop, QWidget* parent = nullptr);

    // Shows the run as it stands now, to the eye and to assistive tools, to which the plot is a
    // graphic described by where the run stands.
    void refresh();

    // What the plot draws at its present size, in the widget's coordinates.
    plot::Plot geometry() const;
    plot::Curve curve(const plot::Plot& geometry) const;

protected:
    void paint(QPainter& painter) const override;

private:
    const Verloopvenster& verloop_;
};
