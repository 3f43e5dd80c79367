// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-alone pair of up and down arrows attached to a line edit, as Qt has no spin button
// without its own field. Every step writes the new position into the field as text.
#pragma once

#include <QWidget>

class QLineEdit;
class QTimer;

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QLineEdit* buddy, int minimum, int maximum, int position, QWidget* parent = nullptr);

    int position() const { return position_; }
    QSize sizeHint() const override { return {15, 21}; }

public slots:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    void step(int direction);
    void writePosition(bool evenIfUnchanged);
    Arrow arrowAt(QPoint point) const;
    QRect arrowRect(Arrow arrow) const;

    QLineEdit* buddy_;
    int minimum_;
    int maximum_;
    int position_;
    bool written_ = false;
    Arrow pressed_ = Arrow::None;
    QTimer* repeat_;
};
