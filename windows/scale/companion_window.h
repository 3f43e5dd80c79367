// SPDX-License-Identifier: GPL-3.0-or-later
// A companion window of the main window (the course, the class's result): laid out by Qt's
// layouts at a designed size, made once and hidden between showings. It scales as one picture:
// the program's zoom, or the user making it larger or smaller, sets the size its texts are drawn
// at, as the fixed-layout windows scale theirs. The companion commands and the zoom keys work in
// it as in the main window. It opens beside the main window where the screen has room for both,
// and over it where not.
#pragma once

#include "windows/scale/window_placement.h"

#include <QDialog>
#include <QFont>
#include <QPointer>

#include <optional>

class FixedLayoutWindow;

class CompanionWindow : public QDialog {
    Q_OBJECT
public:
    // designedFont: the window's text at its designed size.
    CompanionWindow(QSize designedSize, const QFont& designedFont, QWidget* parent = nullptr);

    // The zoom the window shows: the program's, less where it would not fit its screen, or as
    // far as the user made it grow.
    double zoom() const { return zoom_; }
    QSize designedSize() const { return designedSize_; }

    // The main window beside which it opens.
    void openBeside(QWidget* main) { main_ = main; }
    // Moves it beside its main window (and the main window aside as far as that takes) where the
    // main window's screen has room for both side by side, or over the main window where not.
    // Whether it now stands beside it.
    bool placeBeside();

    // The companion windows on screen.
    static QList<CompanionWindow*> shownCompanions();
    // The program's zoom made the largest at which the main window and the companions on screen
    // stand side by side on the main window's screen, and the companions placed beside it.
    static void zoomToStandBeside(FixedLayoutWindow* main);

signals:
    // The user asks for one of the program's other windows, by its name.
    void windowRequested(const QString& name);

protected:
    // Run after the window's text took a new zoom, for what it sizes or draws itself.
    virtual void zoomChanged() {}
    void resizeEvent(QResizeEvent* event) override;
    // Return and Enter press the focused button only. A dialog would otherwise press its first
    // button from anywhere, so Return in a field would draw groups or add codes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showZoomed(double zoom);
    void setTextZoom(double zoom);
    // Where its frame goes beside the main window, which is moved aside where that takes it; none
    // without a main window on screen.
    std::optional<WindowPlacement::Arrangement> besideMain();

    QSize designedSize_;
    QFont designedFont_;
    double zoom_ = 1;
    // The size the window gave itself for a zoom, told apart from the user's resizing.
    QSize zoomedSize_;
    bool zooming_ = false;
    QPointer<QWidget> main_;
};
