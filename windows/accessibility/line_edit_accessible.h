// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Qt's accessible line edit, for Qt versions whose own one fails a screen reader.
//
// Qt 6.4's QAccessibleLineEdit answers word and sentence queries through
// QAccessibleTextInterface::textAtOffset and textAfterOffset, which step through the text with
// QTextBoundaryFinder::toNextBoundary() until it returns a position past the end. At the end of
// the text it returns -1 instead, so the loop never ends: Orca asking for the word at the end of
// the size field ("25" with the caret after the 5) hangs the program. Near the end the same code
// answers "2" for the word of "25".
//
// This file goes as soon as the program is built only with a Qt whose plain QLineEdit passes the
// screen reader's check (tests/program/atspi_reads_the_window.py, which reads the size field by
// words at every offset): CMake compiles it only below VP_QT_LINE_EDIT_WORDS_FIXED.
#pragma once

#include <QAccessible>

class QLineEdit;
class QString;

namespace accessibility {

// The segment of a one-line text that a screen reader asks for at an offset: a character, a word
// (letters and digits with what follows them up to the next word), or the whole line.
// Offsets past the end ask for the last segment.
struct Segment {
    int start = 0;
    int end = 0;
};
Segment segmentAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

// The accessible interface of a line edit that answers every text query at once.
QAccessibleInterface* lineEditAccessible(QLineEdit* edit);

} // namespace accessibility
