// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about the controls where Qt's own accessible interfaces fall
// short: line edits that answer every text query at once (Qt 6.4's loop forever on the word at
// the end of the text), the spin button as a spin box with a value and actions, the formula and
// the plot of the course as graphics, and the announcer as a notification.
#pragma once

#include <QAccessible>

class QString;

namespace accessibility {

// Call once, before the first window is made.
void installFactory();

// The segment of a one-line text that a screen reader asks for at an offset: a character, a word
// (letters and digits with what follows them up to the next word), or the whole line.
// Offsets past the end ask for the last segment.
struct Segment {
    int start = 0;
    int end = 0;
};
Segment segmentAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

} // namespace accessibility
