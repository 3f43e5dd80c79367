// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/system/termination_signals.h"

#include <QWidget>

#if defined(Q_OS_UNIX)
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing; it writes one byte, and the event loop reads it.
int signalSocket[2] = {-1, -1};

// Only hands the signal over to the event loop, where closing a window is allowed.
void writeSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

} // namespace

void closeOnTerminationSignals(QWidget* mainWindow)
{
    // Without a socket pair no handler is installed, and the signals keep the effect they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow, [mainWindow] {
        char byte = 0;
        // Takes the byte out; left unread, it would make the notifier fire again and again.
        [[maybe_unused]] const auto read = ::read(signalSocket[1], &byte, 1);
        mainWindow->close();
    });
    // Installed last, so that the handler finds an open socket and a notifier listening at its
    // other end.
    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are restarted where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

#else

void closeOnTerminationSignals(QWidget*) {}

#endif
