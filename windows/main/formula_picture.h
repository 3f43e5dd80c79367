// SPDX-License-Identifier: GPL-3.0-or-later
// The formula for P(n), painted as vectors so it stays sharp at every scale:
//   P(n) = 1 - V(n,365) / 365^n   met   V(n,365) = 365! / (365 - n)!
// with V written with superscript n and subscript 365, and the variables in italics.
// A label showing a picture, which is what assistive tools know as a graphic.
#pragma once

#include <QLabel>

class QPainter;

class FormulaPicture : public QLabel {
    Q_OBJECT
public:
    explicit FormulaPicture(QWidget* parent = nullptr);

    // The painted area within the label at its designed size, at its top left; the rest shows the
    // window's background. At another size, both scale alike.
    static constexpr QSize kPictureSize{134, 138};
    static constexpr QSize kDesignedSize{140, 150};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Records the formula anew for the label's size and palette.
    void record();
    void paint(QPainter& painter) const;

    // The recording no longer fits the label's size or palette: it is made anew when next
    // painted, not at every change on the way to the window's first paint.
    bool stale_ = true;
};
