// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a control found by its name, a bell that counts its rings, and
// the program's event loop run until a window is closed.
#pragma once

#include "bell.h"

#include <QCoreApplication>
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

} // namespace windowTest
