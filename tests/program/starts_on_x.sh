#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on an X server of its own, as tools/start does on a desktop: its main window
# must be shown (mapped and viewable), and the program must end cleanly when asked to stop.
# Usage: starts_on_x.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
source "$here/own_display.sh"
start_own_display "$scratch" 1400x900x24
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT

mkdir -p "$scratch/home"
HOME="$scratch/home" QT_QPA_PLATFORM=xcb "$program" &
pid=$!
# The main window's title, as the program names it.
title='Verjaardagsprlobleem - Quarn'
shown=no
for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; echo "the program ended before its window was shown" >&2; exit 1; }
    if xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        shown=yes
        break
    fi
    sleep 0.1
done
[ "$shown" = yes ] || { kill -KILL "$pid"; echo "no window \"$title\" appeared" >&2; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with status $status when asked to stop" >&2; exit 1; }
echo "window shown, program stopped cleanly"
