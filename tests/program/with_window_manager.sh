#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on an X server of its own (Xvfb) of the size given, with a window manager
# (openbox) that frames and places the windows as a desktop does. Usage:
# with_window_manager.sh WIDTHxHEIGHT TEST [ARGS...]; the test's status is the script's.
set -euo pipefail
# shellcheck source=own_display.sh
. "$(dirname "$0")/own_display.sh"

scratch=$(mktemp -d)
wm=
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
start_own_display "$scratch" "$1x24"
shift
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager runs once it names itself on the root window.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    { echo "openbox did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
