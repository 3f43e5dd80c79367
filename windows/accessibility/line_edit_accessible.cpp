// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/accessibility/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace accessibility {

// Answers a screen reader's questions about a one-line edit and carries out its changes. Text
// queries go through segmentAt, which cuts the text into characters, words or the whole line, and
// answer then returns the segment's text and bounds together. The interface keeps no copy of the
// text: each call reads the edit anew, so offsets hold only until the text changes. Both geometry
// queries measure from one contents rectangle, and insertions and deletions are both replacements
// that a read-only or disabled field ignores.
Segment segmentAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = static_cast<int>(text.size());
    // Leaves before the clamp, whose upper bound would be -1 for an empty text, below its lower
    // one.
    if (length == 0)
        return {};
    // The caret may stand after the last character: offset 2 in "25" becomes 1, and the word found
    // is {0, 2}.
    offset = std::clamp(offset, 0, length - 1);
    switch (boundary) {
    case QAccessible::CharBoundary:
        return {offset, offset + 1};
    case QAccessible::WordBoundary: {
        // A word and the blanks after it, up to the next word, as a screen reader moving by
        // words expects; blanks before the first word stand alone.
        const auto startsWord = [&text](int i) {
            // A word starts at a letter or digit that has none before it, so in "ab cd" words
            // start at 0 and 3.
            return text.at(i).isLetterOrNumber() && (i == 0 || !text.at(i - 1).isLetterOrNumber());
        };
        int start = offset;
        // Goes back to the start of the word, also from the blanks after it: in "ab cd" offset 2
        // gives {0, 3}.
        while (start > 0 && !startsWord(start))
            --start;
        // Starts one past the offset, so a segment of a text that isn't empty holds at least one
        // character and a reader moving by segments gets ahead.
        int end = offset + 1;
        while (end < length && !startsWord(end))
            ++end;
        return {start, end};
    }
    default:
        // One line, one sentence, one paragraph.
        return {0, length};
    }
}

namespace {

// A one-line edit whose text a screen reader can read by characters and words at every offset.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    // The cast to the exact base matters: with several bases each has its own address within the
    // object, and a void pointer can't be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        // Holds for a read-only field too, whose text can still be selected.
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && writable())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // Selection and cursor.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so other indexes keep the zeros set above.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The reader gives an end, QLineEdit wants a length: 1 to 3 selects two characters.
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Text.
    QString text(int start, int end) const override
    {
        // A negative length would make mid return the whole rest of the text, so a reversed range
        // is cut to nothing.
        return edit()->text().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override
    {
        const Segment segment = segmentAt(edit()->text(), offset, boundary);
        return answer(segment, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        const Segment at = segmentAt(edit()->text(), offset, boundary);
        // Nothing stands before the first segment: the answer is empty, at 0.
        if (at.start == 0)
            return answer({}, start, end);
        // The character just before this segment belongs to the previous one: in "ab cd" offset 4
        // lies in {3, 5}, and looking up 2 gives {0, 3}.
        return answer(segmentAt(edit()->text(), at.start - 1, boundary), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        const Segment at = segmentAt(edit()->text(), offset, boundary);
        // Without this test segmentAt would clamp the offset back and give the last segment again,
        // so a reader going forward would never reach the end.
        if (at.end >= characterCount())
            return answer({characterCount(), characterCount()}, start, end);
        return answer(segmentAt(edit()->text(), at.end, boundary), start, end);
    }
    // The whole text is one run without attributes; empty runs make a screen reader drop
    // characters when it reads the line.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Geometry: the field is short and never scrolls, so its text starts at the left of its
    // contents.
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        // The position after the last character has no character to measure and gets an empty
        // rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect contents = contentsRect();
        // The width of the text before the character gives its left edge.
        const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                          contents.height());
        // Accessibility works in screen coordinates, the edit in its own.
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        const QString text = edit()->text();
        const QFontMetrics metrics(edit()->font());
        const int x = local.x() - contentsRect().left();
        // Finds the first character whose right edge lies beyond the point: with digits 8 pixels
        // wide, x = 10 in "25" gives 1. A point left of the text gives 0, one to the right of it
        // the text's length.
        for (int offset = 0; offset < text.size(); ++offset) {
            if (x < metrics.horizontalAdvance(text.left(offset + 1)))
                return offset;
        }
        return static_cast<int>(text.size());
    }
    void scrollToSubstring(int, int) override {}

    // Editing, as far as the user could type.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (!writable())
            return;
        QString changed = edit()->text();
        start = std::clamp(start, 0, static_cast<int>(changed.size()));
        // Clamped against the start already clamped, so the range is never negative; a reversed
        // one becomes an insertion at start.
        end = std::clamp(end, start, static_cast<int>(changed.size()));
        edit()->setText(changed.replace(start, end - start, text));
    }

private:
    // The cast needs no check, as the constructor takes nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool writable() const { return edit()->isEnabled() && !edit()->isReadOnly(); }

    // Writes through both pointers unchecked, so callers must pass valid ones.
    QString answer(Segment segment, int* start, int* end) const
    {
        *start = segment.start;
        *end = segment.end;
        return text(segment.start, segment.end);
    }

    QRect contentsRect() const
    {
        QStyleOptionFrame option;
        option.initFrom(edit());
        // The option is filled by hand because QLineEdit's own initStyleOption is protected.
        option.lineWidth = edit()->hasFrame() ? 1 : 0;
        const QRect contents =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        // The line edit's own margin inside the style's contents.
        constexpr int kMargin = 2;
        return contents.marginsRemoved(edit()->textMargins()).adjusted(kMargin, 0, -kMargin, 0);
    }
};

} // namespace

QAccessibleInterface* lineEditAccessible(QLineEdit* edit)
{
    // Each call makes a new interface, which the caller has to take over.
    return new LineEditAccessible(edit);
}

} // namespace accessibility
