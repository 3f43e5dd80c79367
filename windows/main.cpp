// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the main window, with the information window and the companion windows made
// when first asked for.
#include "engine/common/teksten.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/program/program.h"
#include "windows/system/termination_signals.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// On X11 and Wayland systems Qt aborts with a toolkit message when there is no display; say
// plainly what is missing instead.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    if (displayMissing()) {
        const std::string melding = std::string(teksten::Van("GeenBeeldscherm")) + "\n";
        std::fputs(melding.c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    application::prepare(app);

    Program program;
    closeOnTerminationSignals(&program.form1());
    program.form1().show();
    return QApplication::exec();
}
