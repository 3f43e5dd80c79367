// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a control found by its name, a bell that counts its rings, the
// program's event loop run until a window is closed, the program's three windows, and a test run
// on screens of given sizes.
#pragma once

#include "application.h"
#include "bell.h"
#include "info_window.h"
#include "main_window.h"
#include "progress_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace windowTest {

template <typename T> T* child(const QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Counts every ring, and plays nothing.
inline std::unique_ptr<Bell> countingBell(int& rings)
{
    return std::make_unique<Bell>(
        [&rings] {
            ++rings;
            return Bell::ThemeAnswer::Played;
        },
        [] { return true; });
}

// Closes the window from within the event loop and returns the loop's exit code: 0 when closing
// it ended the loop, 2 when the loop was still running ten seconds later.
inline int exitCodeAfterClosing(QWidget* window)
{
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, window, [window] { window->close(); });
    closer.start(0);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

// The program's three windows, made and connected as the program does (the draws from seed 0),
// not yet shown; closed in the reverse order.
struct ProgramWindows {
    std::unique_ptr<TForm2> info = std::make_unique<TForm2>();
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>([] { return 0u; });
    std::unique_ptr<TForm3> progress = std::make_unique<TForm3>();

    ProgramWindows()
    {
        application::connectInfoWindow(*form, *info);
        application::connectProgressWindow(*form, *progress);
    }
    ~ProgramWindows()
    {
        progress.reset();
        form.reset();
        info.reset();
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

// Runs the test on the offscreen platform with the screens described, as its configuration file
// describes them: {"screens": [{"name": ..., "x": ..., "y": ..., "width": ..., "height": ...,
// "dpr": ...}, ...]}, sizes in device-independent pixels, the first screen the primary one.
template <typename Test> int runOnScreens(const char* screens, int argc, char** argv)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace windowTest
