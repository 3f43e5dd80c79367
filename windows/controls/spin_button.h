// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of up and down arrows attached to a line edit, as Qt has no spin button without a field
// of its own, and a spin box would refuse the texts that the size field must take and report.
// The arrows, the pair's own up and down keys and the field's ask for a step; the window decides
// what the step writes. To a screen reader the pair is a spin box with the value the window sets.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QLineEdit* buddy, int minimum, int maximum, int value, QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The value a screen reader hears; a change is told to it.
    int value() const { return value_; }
    void setValue(int value);
    // A value set by a screen reader: written into the field, as typing it would.
    void enterValue(int value);
    // One step up (+1) or down (-1), as an arrow asks for it.
    void step(int direction) { emit stepRequested(direction, false); }

signals:
    void valueChanged(int value);
    // fromField: the field's own up or down key asked, whose new value is not told otherwise.
    void stepRequested(int direction, bool fromField);
    // The pair is on screen for the first time, when it writes its position into the field.
    void firstShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int value_;
    bool shown_ = false;
};
