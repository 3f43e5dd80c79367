// SPDX-License-Identifier: GPL-3.0-or-later
// The formula for P(n), painted as vectors so it stays sharp at every scale:
//   P(n) = 1 - V(n,365) / 365^n   met   V(n,365) = 365! / (365 - n)!
// with V written with superscript n and subscript 365, and the variables in italics.
// A label showing a picture, which is what assistive tools know as a graphic.
#pragma once

#include <QLabel>
#include <QPicture>
#include <QPixmap>

#include <optional>

class QPainter;

class FormulaPicture : public QLabel {
    Q_OBJECT
public:
    explicit FormulaPicture(QWidget* parent = nullptr);

    // The painted area within the label at its designed size, at its top left; the rest shows the
    // window's background. At another size, both scale alike.
    static constexpr QSize kPictureSize{134, 138};
    static constexpr QSize kDesignedSize{140, 150};

    // The formula recorded for a label of that size and palette, measuring its pieces.
    static QPicture recorded(QSize size, const QPalette& palette);
    // The same made before, for the designed size in a light theme on the font the program's
    // packages bring (kRecordedFile), where that is the font in use now; otherwise none.
    static std::optional<QPicture> recordedBefore(QSize size, const QPalette& palette);
    static constexpr const char* kRecordedFile = ":/formula/liberation-sans.pic";
    // The painted area of a picture for the designed size as pixels; kRenderedFile holds the
    // one recorded before, which the label shows instead of playing its picture where it can, so
    // that the start loads none of the formula's four faces.
    static QImage rendered(const QPicture& picture);
    static constexpr const char* kRenderedFile = ":/formula/liberation-sans.png";

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Records the formula anew for the label's size and palette.
    void record();
    static void paint(QPainter& painter, QSize size, const QPalette& palette);

    // The recording no longer fits the label's size or palette: it is made anew when next
    // painted, not at every change on the way to the window's first paint.
    bool stale_ = true;
    // The picture recorded before as pixels, or none where the label plays its picture.
    QPixmap ready_;
};
