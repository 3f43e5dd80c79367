// SPDX-License-Identifier: GPL-3.0-or-later
// A window laid out at fixed pixel positions, as both of the program's windows are: a client area
// of the designed size below the menu bar, and the window at its designed place on the screen.
#pragma once

#include <QMainWindow>

class FixedLayoutWindow : public QMainWindow {
    Q_OBJECT
public:
    FixedLayoutWindow(QSize clientSize, QPoint designedPosition, QWidget* parent = nullptr);

    // Where the controls go, at their designed positions.
    QWidget* client() const { return client_; }

    // Where a window frame is best placed: where it is, or as near to it as keeps the whole frame
    // within the available area; a frame larger than the area keeps its top-left corner, and so
    // its title bar, in view.
    static QPoint placedWithin(QRect frame, QRect available);

protected:
    bool event(QEvent* event) override;

private:
    void keepOnScreen();

    QWidget* client_;
    bool framed_ = false;
    QPoint shownAt_;
};
