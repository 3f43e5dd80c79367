// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the questions' window for a pasted text: its caption, the field (which never holds
// more than can be read) and below it the button that reads it. The button, or Ctrl+Enter in the
// field, hands the field's text to read; a paste or key that would make the text longer than can
// be read is refused at once with tooLong, without entering the field. What stands beside the
// button is the window's.
#pragma once

#include "engine/common/teksten.h"

#include <QWidget>

#include <functional>

class BoundedTextArea;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class PastePart : public QWidget {
    Q_OBJECT
public:
    struct Names {
        teksten::VoorleesNaam field;
        teksten::TekstNaam caption;
        teksten::TekstNaam button;
    };

    PastePart(const Names& names, qsizetype maxLength, std::function<void(const QString&)> read,
              std::function<void()> tooLong, QWidget* parent = nullptr);

    BoundedTextArea* field() const { return field_; }
    QPushButton* button() const { return button_; }
    QLabel* caption() const { return caption_; }
    // The button's row, for what stands beside it.
    QHBoxLayout* buttonRow() const { return buttonRow_; }
    // The field takes the part's extra height.
    void stretchField();

private:
    QLabel* caption_ = nullptr;
    BoundedTextArea* field_ = nullptr;
    QPushButton* button_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QVBoxLayout* column_ = nullptr;
};
