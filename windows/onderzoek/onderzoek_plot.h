// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the window for the questions after the lesson: the course of the percentage of
// favourable groups against the exact chance and its 95 % band, or, for the first shared
// birthday, a histogram of how many persons came in against the exact distribution. The
// window's controller says what to lay out; the engine lays it out (plot_geometry.h); this
// widget measures its fonts and strokes the result. To assistive tools it is a graphic described
// in one sentence.
#pragma once

#include "engine/plot/plot_geometry.h"
#include "engine/plot/plot_series.h"
#include "windows/plots/plot_view.h"

class Onderzoekvenster;

class OnderzoekPlot : public PlotView {
    Q_OBJECT
public:
    // onderzoek: the window's controller; it outlives the plot.
    explicit OnderzoekPlot(const Onderzoekvenster& onderzoek, QWidget* parent = nullptr);

    // Shows what the controller shows now.
    void refresh();

    // What the plot draws at its present size, in the widget's coordinates: the course's frame
    // and curve, or the histogram.
    plot::Plot geometry() const;
    plot::Curve curve(const plot::Plot& geometry) const;
    plot::Histogram histogram() const;

protected:
    void paint(QPainter& painter) const override;

private:
    const Onderzoekvenster& onderzoek_;
};
