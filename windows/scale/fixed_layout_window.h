// SPDX-License-Identifier: GPL-3.0-or-later
// A window laid out at fixed pixel positions, as both of the program's windows are: a client area
// of the designed size below the menu bar, and the window's frame at its designed place on the
// screen. The whole layout follows the program's zoom: every position, size and font of its
// controls is multiplied by it.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;

class FixedLayoutWindow : public QMainWindow {
    Q_OBJECT
public:
    FixedLayoutWindow(QSize clientSize, QPoint designedPosition, QWidget* parent = nullptr);

    // The commands that bring up the program's companion windows, which work in this window too.
    const QList<QAction*>& companionCommands() const { return companionCommands_; }

    // Where the controls go, at their designed positions.
    QWidget* client() const { return client_; }

    // The zoom the window shows: the program's, or less where the window would not fit its
    // screen.
    double zoom() const { return zoom_; }
    // Shows the layout at the zoom, the window's top-left corner kept.
    void setZoom(double zoom);

    void setVisible(bool visible) override;

signals:
    // The user asks for one of the program's other windows, by its name.
    void windowRequested(const QString& name);

protected:
    // Run after the layout took a new zoom, for what the window sizes to its contents.
    virtual void zoomChanged() {}

private:
    struct Designed {
        QPointer<QWidget> control;
        QRect geometry;
        QFont font;
        bool sizedToText;
    };
    void recordDesign();
    class ZoomedIndicators;

    QWidget* client_;
    QSize clientSize_;
    QFont windowFont_;
    double zoom_ = 1;
    bool recorded_ = false;
    std::vector<Designed> designed_;
    ZoomedIndicators* indicators_ = nullptr;
    QList<QAction*> companionCommands_;
};
