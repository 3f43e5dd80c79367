#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a check against the program as a screen reader sees it: on an X server of its own (Xvfb),
# with a session bus and the AT-SPI accessibility bus, the program started with its
# accessibility on. Usage: with_atspi.sh PROGRAM CHECK [ARGS...]; CHECK gets the program's
# process id as its last argument, and its status is the script's.
set -euo pipefail
# shellcheck source=own_display.sh
. "$(dirname "$0")/own_display.sh"

if [ -z "${VP_ATSPI_SESSION:-}" ]; then
    scratch=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    # Xvfb picks a free display and writes its number.
    start_own_display "$scratch" 1400x900x24
    VP_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
    exit $?
fi

program=$1
shift
# The session bus starts the accessibility bus when the program asks for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8
# A window manager, as on a desktop: it gives the focus to the window that is brought forward.
openbox >/dev/null 2>&1 &
wm=$!
"$program" &
pid=$!
# Asked to stop, the program closes through its event loop; a program that hangs is killed.
stop_program() {
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}
trap 'stop_program; kill "$wm" 2>/dev/null || true' EXIT
status=0
"$@" "$pid" || status=$?
exit "$status"
