// SPDX-License-Identifier: GPL-3.0-or-later
// Starts either the program's windows or a bare QMainWindow of the same size, and reports when
// the window is first painted, with the resident memory at that moment. bench/startup.py starts
// it many times and compares the two.
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/program/program.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            reported_ = true;
            // Report after this paint has finished: the frame has then gone to the screen.
            QTimer::singleShot(0, [] {
                std::printf("painted %ld\n", ResidentKilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    // --bare: an empty window; --bare-label: the same with one line of text, the least any
    // window that shows text pays for fonts; --bare-menu: the same with a menu bar of two
    // commands, as the program's window has.
    const bool bare = argc > 1 && std::strncmp(argv[1], "--bare", 6) == 0;
    const bool withLabel = bare && std::strcmp(argv[1], "--bare-label") == 0;
    const bool withMenu = bare && std::strcmp(argv[1], "--bare-menu") == 0;
    QApplication app(argc, argv);
    FirstPaint firstPaint;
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
