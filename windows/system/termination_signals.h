// SPDX-License-Identifier: GPL-3.0-or-later
// Closes the main window when the program is asked to stop (SIGTERM, SIGINT, SIGHUP on Unix, as
// at the end of a desktop session), so that it ends through its event loop like after a click
// on the close box. Does nothing on systems without such signals.
#pragma once

class QWidget;

void closeOnTerminationSignals(QWidget* mainWindow);
