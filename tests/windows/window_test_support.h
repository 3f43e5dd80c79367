// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a control found by its name, a bell that counts its rings, the
// program's event loop run until a window is closed, the program's windows, and a test run on
// screens of given sizes.
#pragma once

#include "windows/info/info_window.h"
#include "windows/klasresultaat/klasresultaat_store.h"
#include "windows/klasresultaat/klasresultaat_window.h"
#include "windows/main/main_window.h"
#include "windows/program/application.h"
#include "windows/program/program.h"
#include "windows/system/bell.h"
#include "windows/verloop/verloop_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdint>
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

// The draws of the shared scripts: 12:34:56.789 UTC, as the page's tests fix their clock.
inline constexpr std::uint32_t kSeed = 45296789;

// The program as main() makes it, its draws seeded from a fixed time (milliseconds since
// midnight) and the class's list kept in a folder of its own; the companion windows made when
// first asked for, as in the program.
struct ProgramWindows {
    // store: the class's list; by default a file in a folder of the test's own.
    explicit ProgramWindows(std::uint32_t seed = 0, QString store = {})
        : store_(std::move(store))
        , program([seed] { return seed; },
                  [this] { return std::make_unique<KlasresultaatStore>(storePath()); })
    {
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TForm3* progress() { return &program.form3(); }
    TForm4* klas() { return &program.form4(); }
    QString storePath() const
    {
        return store_.isEmpty() ? storeDirectory.filePath(QStringLiteral("klascodes.txt")) : store_;
    }

    QTemporaryDir storeDirectory;
    QString store_;
    Program program;
    TForm1* form = &program.form1();
    TForm2* info = &program.form2();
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
