// SPDX-License-Identifier: GPL-3.0-or-later
// The class's funnel for one group size: every counted run as a point (beside a point that several
// runs share, how many), the pooled result as a larger one, P(n) and its 95 % band, on the axes of
// the course plot. The class window's controller says what to lay out; this widget measures its
// fonts and strokes the result. To assistive tools it is a graphic described in one sentence.
#pragma once

#include "engine/plot/plot_geometry.h"
#include "windows/plots/plot_view.h"

class Klasvenster;

class TrechterPlot : public PlotView {
    Q_OBJECT
public:
    // klas: the class window's controller; it outlives the plot.
    explicit TrechterPlot(const Klasvenster& klas, QWidget* parent = nullptr);

    // Shows the funnel the controller shows now.
    void refresh();

    plot::Plot geometry() const;

protected:
    void paint(QPainter& painter) const override;

private:
    const Klasvenster& klas_;
};
