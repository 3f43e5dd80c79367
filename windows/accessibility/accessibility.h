// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about the controls where Qt's own accessible interfaces fall
// short: the spin button as a spin box with a value and actions, the plot of the course as a
// graphic, the announcer as a notification, and on older Qt versions the line edits (see
// line_edit_accessible.h).
#pragma once

#include <QAccessible>

namespace accessibility {

// Call once, before the first window is made.
void installFactory();

} // namespace accessibility
