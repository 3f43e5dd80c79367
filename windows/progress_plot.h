// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of a run's course: the percentage of favourable groups after each group, P(n) as a
// horizontal line and the 95 % band around it, which narrows as groups are drawn. Everything,
// text included, scales with the plot's size, so it stays readable on a projector.
//
// A run may hold millions of groups. Once its points stand less than three pixels apart, the
// curve is drawn per pixel column, from the lowest to the highest percentage that falls in it: a
// repaint costs one pass over the points and two rectangles per column, whatever the number of
// groups.
#pragma once

#include <QWidget>

#include <cstdint>

class Experiment;

class ProgressPlot : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPlot(QWidget* parent = nullptr);

    // The experiment whose course is drawn, or none; it must outlive the plot or be taken away
    // first.
    void setExperiment(const Experiment* experiment);
    // Shows the experiment as it stands now, to the eye and to assistive tools, to which the
    // plot is a graphic described by where the run stands.
    void refresh();

    // How the plot maps its values, in the widget's coordinates: the area within the axes, the
    // number of groups at the right end of the horizontal axis, and the point of a number of
    // groups and a percentage.
    QRectF plotArea() const;
    std::int64_t groupsAcross() const;
    QPointF pointAt(double groups, double percent) const;

    // The plot as it is on screen, without the focus frame, at the screen's pixel density.
    QImage picture() const;

    static QColor curveColour();
    static QColor chanceColour();
    static QColor bandColour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    void paint(QPainter& painter) const;
    void paintCurve(QPainter& painter, const Layout& layout) const;
    void paintBand(QPainter& painter, const Layout& layout, double chance) const;
    void paintAxes(QPainter& painter, const Layout& layout) const;
    void paintLegend(QPainter& painter, const Layout& layout) const;

    const Experiment* experiment_ = nullptr;
};
