// SPDX-License-Identifier: GPL-3.0-or-later
// Starts either the program's windows or a bare QMainWindow of the same size, and reports when
// the window is first painted, with the resident memory at that moment. bench/startup.py starts
// it many times and compares the two, and with the first frame drawn by plain widgets
// (bench/start_floor.cpp). --grab FILE saves the first frame as a picture.
#include "bench/first_paint.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/program/program.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include <cstring>

int main(int argc, char* argv[])
{
    // --bare: an empty window; --bare-label: the same with one line of text, the least any
    // window that shows text pays for fonts; --bare-menu: the same with a menu bar of two
    // commands, as the program's window has.
    const bool bare = argc > 1 && std::strncmp(argv[1], "--bare", 6) == 0;
    const bool withLabel = bare && std::strcmp(argv[1], "--bare-label") == 0;
    const bool withMenu = bare && std::strcmp(argv[1], "--bare-menu") == 0;
    QApplication app(argc, argv);
    firstPaint::Reporter firstPaint(firstPaint::grabArgument(argc, argv));
    if (bare) {
        QMainWindow window;
        window.resize(727, 578);
        if (withLabel)
            (new QLabel(QStringLiteral("Aantal personen"), &window))->move(8, 8);
        if (withMenu) {
            window.menuBar()->addAction(QStringLiteral("INFO"));
            window.menuBar()->addAction(QStringLiteral("Nieuw Aantal Personen"));
        }
        app.installEventFilter(&firstPaint);
        window.show();
        return QApplication::exec();
    }
    application::prepare(app);
    // Watching the whole application, installed last so that it sees the first paint first: what
    // the program leaves until after its first frame is not start-up.
    app.installEventFilter(&firstPaint);
    Program program;
    program.form1().show();
    return QApplication::exec();
}
