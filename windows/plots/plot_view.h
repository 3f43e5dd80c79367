// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's plots share as widgets: drawn in the theme's colours (following a change of
// theme while the program runs), a focus frame when they have the keyboard, their picture for
// the clipboard, and a size that grows with the window. To assistive tools a plot is a graphic
// with a name and a description. Each plot only lays itself out and strokes its series.
#pragma once

#include "windows/plots/plot_painter.h"

#include <QWidget>

class PlotView : public QWidget {
    Q_OBJECT
public:
    // name: the object name; accessibleName: what a screen reader calls it; designed: its size
    // at the window's designed size.
    PlotView(const QString& name, const QString& accessibleName, QSize designed,
             QWidget* parent = nullptr);

    // The plot as it is on screen, without the focus frame, at the screen's pixel density.
    QImage picture() const;

    // The colours the plot is drawn in.
    void setColours(const PlotColours& colours);
    const PlotColours& colours() const { return colours_; }

    QSize sizeHint() const override { return designed_; }
    QSize minimumSizeHint() const override;

protected:
    // Draws the whole plot over the widget's rectangle.
    virtual void paint(QPainter& painter) const = 0;

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize designed_;
    PlotColours colours_;
};
