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

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The number the field shows, kept within the range; the last position when it shows none.
    int value() const;
    // Writes the value, kept within the range, into the field.
    void setValue(int value);
    // One step up (+1) or down (-1) from the number in the field, or from the last position when
    // the field holds none. A number outside the range steps to the range's nearest end.
    void step(int direction);

signals:
    void valueChanged(int value);
    // The field's up or down key stepped it; the value is the number the field now shows.
    void fieldStepped(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void writePosition();
    void followField();

    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
    int shownValue_;
    bool written_ = false;
};
