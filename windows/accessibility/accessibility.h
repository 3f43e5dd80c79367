// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about the controls where Qt's own accessible interfaces fall
// short: the spin button as a spin box with a value and actions, the plot of the course as a
// graphic, the announcer as a notification, a choice from a list with its current item, a status
// line as a status bar, the current row of a table as the keyboard enters it, and on older Qt
// versions the line edits (see line_edit_accessible.h).
#pragma once

#include <QAccessible>

class QAbstractItemView;
class QLabel;

namespace accessibility {

// Call once, before the first window is made. Also keeps a line edit's change of selection as
// the keyboard enters or leaves it untold: the focus says what is selected.
void installFactory();

// A label that says what the latest action did, read as a status bar. Orca reads a dialog's
// loose labels again whenever the focus comes back into it (from a message box, from another
// window), which would repeat an old status such as "1 code verwijderd"; a status bar it reads
// only when asked for the status. Call before the label is first shown.
void readAsStatus(QLabel* label);

// Entering the view from the keyboard, a screen reader hears where it is: the current row, or
// the first one, which becomes current. Qt tells only of the view itself, so that the first
// arrow key would read the second row and the first one would go unheard.
void sayCurrentRowOnEntry(QAbstractItemView* view);

} // namespace accessibility
