// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of up and down arrows attached to a line edit, as Qt has no spin button without a field
// of its own, and a spin box would refuse the texts that the size field must take and report.
// Every step writes the new position into the field as text; the field's own up and down keys
// step it too.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QLineEdit* buddy, int minimum, int maximum, int position, QWidget* parent = nullptr);

    // One step up (+1) or down (-1) from the number in the field, or from the last position when
    // the field holds none. A number outside the range steps to the range's nearest end.
    void step(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void writePosition();

    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
    bool written_ = false;
};
