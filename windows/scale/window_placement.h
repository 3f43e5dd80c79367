// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window whole on its screen and where it belongs: its frame (not its client area) at
// its designed place when first shown (a companion beside the main window), and where it was
// when shown again. Where its frame would
// not fit the screen at the program's zoom, the window is zoomed down just enough to fit; so
// when it is shown and when it moves to another screen. Where even the smallest zoom does not fit,
// the window is cut to the screen and its contents scroll.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // shown: the window's zoom now; show: shows it at another zoom.
    struct Zooming {
        std::function<double()> shown;
        std::function<void(double)> show;
    };
    // designedFrame: where the frame's top-left corner goes at first; none lets the window
    // system choose.
    WindowPlacement(QWidget* window, std::optional<QPoint> designedFrame, Zooming zooming);

    // What a window does with a zoom of the program's at which it would not fit its screen: cut
    // to the screen, its contents scrolling, or shown at as much less as fits.
    enum class TooLarge { CutToScreen, ZoomedToFit };
    // The placement of a window that also follows the program's zoom: the zoom commands in the
    // window, and each change of the program's zoom shown, with the frame kept on screen.
    static WindowPlacement* followingTheZoom(QWidget* window, std::optional<QPoint> designedFrame,
                                             Zooming zooming,
                                             TooLarge tooLarge = TooLarge::CutToScreen);

    // Where a window frame is best placed: where it is, or as near to it as keeps the whole frame
    // within the available area; a frame larger than the area keeps its top-left corner, and so
    // its title bar, in view.
    static QPoint placedWithin(QRect frame, QRect available);

    // The largest zoom, up to wanted, at which a window of that size at zoom shown, with a frame
    // that many pixels wider and taller, fits the available size.
    static double fittingZoom(QSize window, double shown, QSize frame, QSize available,
                              double wanted);

    // Where a companion's frame goes beside the main window's on the available area: at its right,
    // or else at its left, its top beside the main window's top; where the screen holds both side
    // by side only with the main window moved, the main window goes just as far aside as that
    // takes. Over the main window, at its corner, where the screen cannot hold both side by side.
    struct Arrangement {
        QPoint main; // the top-left corner of each frame
        QPoint companion;
        bool beside;
    };
    static Arrangement besideMain(QRect mainFrame, QSize companionFrame, QRect available);

    // The largest zoom, in whole percent within the zoom's range, at which a main window and a
    // companion of these sizes at 100 %, their frames that many pixels larger at every zoom, stand
    // side by side on the available area. An empty companion: the main window alone.
    static double sideBySideZoom(QSize main, QSize mainMargins, QSize companion,
                                 QSize companionMargins, QSize available);

    // Where the frame's top-left corner goes when the window is first shown, asked once its size
    // at the zoom it shows is known; none lets the window system choose.
    void setFirstPlace(std::function<std::optional<QPoint>()> place);

    // Zooms the window to the program's zoom, or less where it would not fit; keeps its frame on
    // screen.
    void fit();
    // Moves the frame only as far as it takes to show it whole; a window larger than the screen
    // even so is made as small as the screen, and scrolls.
    void keepOnScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::optional<QPoint> frameAt_;
    Zooming zooming_;
    std::function<std::optional<QPoint>()> firstPlace_;
    bool framed_ = false;
    int showings_ = 0;
    bool shown_ = false;
    bool watchingScreen_ = false;
};
