// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/onderzoek/bounded_text_area.h"

#include <QKeyEvent>
#include <QTextCursor>

// Keeps the field within maxLength_ by asking takes() before a paste or a key reaches TextArea. A
// refused insertion leaves the text as it was.
BoundedTextArea::BoundedTextArea(qsizetype maxLength, QWidget* parent)
    : TextArea(parent)
    , maxLength_(maxLength)
{
    setWordWrapMode(QTextOption::WrapAnywhere);
}

bool BoundedTextArea::takes(qsizetype inserted)
{
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    // characterCount() also counts the separator that ends the document, hence the - 1, and the
    // selection goes because the insertion replaces it. With a limit of 10, 10 characters present
    // and 3 selected, 3 more fit: 11 - 1 - 3 + 3 = 10.
    if (document()->characterCount() - 1 - selected + inserted <= maxLength_)
        return true;
    if (tooLong_)
        tooLong_();
    return false;
}

void BoundedTextArea::insertFromMimeData(const QMimeData* source)
{
    if (takes(textOf(source).size()))
        TextArea::insertFromMimeData(source);
}

void BoundedTextArea::keyPressEvent(QKeyEvent* event)
{
    // A key that types (Return types a line break); shortcuts and moves pass.
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    const bool breaksLine = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                            !(event->modifiers() & Qt::ControlModifier);
    if ((types || breaksLine) && !takes(breaksLine ? 1 : event->text().size())) {
        // Accepted although nothing is typed, so that the refused key does not travel on to the
        // parent widget.
        event->accept();
        return;
    }
    TextArea::keyPressEvent(event);
}
