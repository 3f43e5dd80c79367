// SPDX-License-Identifier: GPL-3.0-or-later
// A field for a pasted text that never holds more than a given number of characters: a paste
// that would take it past them is not inserted but handed on whole, to be refused with a message.
// A text area lays out a long line in a time that grows with its square, so it wraps anywhere
// rather than at words: a megabyte on one line then takes about a second, not minutes.
#pragma once

#include "windows/controls/text_area.h"

#include <functional>

class BoundedTextArea : public TextArea {
    Q_OBJECT
public:
    BoundedTextArea(qsizetype maxLength, QWidget* parent = nullptr);

    // Called with the text the field would have held with a paste it did not take.
    void whenTooLong(std::function<void(const QString&)> tooLong) { tooLong_ = std::move(tooLong); }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    qsizetype maxLength_;
    std::function<void(const QString&)> tooLong_;
};
