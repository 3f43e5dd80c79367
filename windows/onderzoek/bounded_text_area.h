// SPDX-License-Identifier: GPL-3.0-or-later
// A field for a pasted text that never holds more than a given number of characters, counted as a
// QString counts them (UTF-16 code units, as the engine's limit counts them and the page's field
// does): a paste or a key that would take it past them is not inserted, and whenTooLong's action
// says why.
// A text area lays out a long line in a time that grows with its square, so it wraps anywhere
// rather than at words: a megabyte on one line then takes about a second, not minutes.
#pragma once

#include "windows/controls/text_area.h"

#include <functional>

class BoundedTextArea : public TextArea {
    Q_OBJECT
public:
    BoundedTextArea(qsizetype maxLength, QWidget* parent = nullptr);

    // Called instead of inserting a text that would make the field too long.
    void whenTooLong(std::function<void()> tooLong) { tooLong_ = std::move(tooLong); }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether inserting so many characters in place of the selection stays within maxLength_;
    // says so through tooLong_ when not.
    bool takes(qsizetype inserted);

    qsizetype maxLength_;
    std::function<void()> tooLong_;
};
