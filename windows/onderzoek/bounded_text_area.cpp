// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/onderzoek/bounded_text_area.h"

#include <QTextCursor>

BoundedTextArea::BoundedTextArea(qsizetype maxLength, QWidget* parent)
    : TextArea(parent)
    , maxLength_(maxLength)
{
    setWordWrapMode(QTextOption::WrapAnywhere);
}

void BoundedTextArea::insertFromMimeData(const QMimeData* source)
{
    const QString text = textOf(source);
    const QTextCursor cursor = textCursor();
    const QString held = toPlainText();
    if (held.size() - (cursor.selectionEnd() - cursor.selectionStart()) + text.size() >
        maxLength_) {
        if (tooLong_)
            tooLong_(held.left(cursor.selectionStart()) + text + held.mid(cursor.selectionEnd()));
        return;
    }
    TextArea::insertFromMimeData(source);
}
