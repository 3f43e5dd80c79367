// SPDX-License-Identifier: GPL-3.0-or-later
// The class's funnel for one group size: every counted run as a point, the pooled result as a
// larger one, P(n) and its 95 % band, on the axes of the course plot. The engine lays it out
// (trechter.h, plot_geometry.h); this widget measures its fonts and strokes the result. To
// assistive tools it is a graphic described in one sentence.
#pragma once

#include "plot_geometry.h"
#include "plot_view.h"

#include <cstdint>

class Klasresultaat;

class FunnelPlot : public PlotView {
    Q_OBJECT
public:
    explicit FunnelPlot(QWidget* parent = nullptr);

    // The class result drawn, which must outlive the plot, and the size whose runs are shown.
    void setFunnel(const Klasresultaat* klas, std::int32_t aantal);
    std::int32_t aantal() const { return aantal_; }

    plot::Plot geometry() const;

protected:
    void paint(QPainter& painter) const override;

private:
    const Klasresultaat* klas_ = nullptr;
    std::int32_t aantal_ = 0;
};
