// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the program's windows: one factor by which every designed position, size and font
// is multiplied, so that a window scales as one picture on a small screen or a projector. It is
// the same for all windows: Ctrl++ (or Ctrl+=) and Ctrl+- in any of them step it between 50 % and
// 300 %, and Ctrl+0 returns to the designed size. A window that would not fit its screen at the
// program's zoom shows itself at a smaller one of its own.
#pragma once

#include <QObject>

#include <functional>

class QFont;
class QWidget;

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr double kSmallest = 0.5;
    static constexpr double kLargest = 3.0;

    // The one zoom of the program.
    static Zoom& program();

    double factor() const { return factor_; }
    // Kept within the range; announced when it changes.
    void setFactor(double factor);
    // Sets the factor and announces it, also where it is the factor already: a window shown
    // smaller to fit its screen takes it again.
    void showAt(double factor);

    // The next step up or down from a zoom, which need not be a step itself.
    static double larger(double from);
    static double smaller(double from);

    // The three commands in the window (Groter, Kleiner, Ware grootte), named ZoomIn, ZoomOut
    // and ZoomReset. shown: the zoom the window shows now, from which a step
    // goes.
    static void addCommands(QWidget* window, std::function<double()> shown);

    // A designed length or font at a zoom.
    static int scaled(int length, double zoom);
    static QFont scaled(const QFont& designed, double zoom);

signals:
    void changed(double factor);

private:
    using QObject::QObject;
    double factor_ = 1;
};
