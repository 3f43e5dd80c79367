// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the main window, the information window hidden until "INFO", and the
// window of the course hidden until "Verloop tonen", and the class's result hidden until
// "Klasresultaat".
#include "application.h"
#include "class_result_window.h"
#include "info_window.h"
#include "main_window.h"
#include "progress_window.h"
#include "termination_signals.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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
        std::fputs("verjaardagsprobleem: geen beeldscherm gevonden (DISPLAY is niet gezet); start "
                   "het programma vanuit een bureaubladsessie, of met xvfb-run.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    application::prepare(app);

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    application::connectInfoWindow(Form1, Form2);
    application::connectProgressWindow(Form1, Form3);
    Form1.setClassResultWindow(&Form4);
    closeOnTerminationSignals(&Form1);
    Form1.show();
    return QApplication::exec();
}
