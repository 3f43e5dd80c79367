#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a command, waits until it has come up (its processor time stops growing: the event loop
# is idle), asks it to stop with SIGTERM, and exits with the command's own status.
set -u
"$@" &
pid=$!
last=-1
idle=0
for _ in $(seq 1 600); do
    sleep 0.2
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "ended before it was asked to stop, with status $?" >&2
        exit 1
    fi
    now=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    if [ "$now" = "$last" ]; then
        idle=$((idle + 1))
        [ "$idle" -ge 5 ] && break
    else
        idle=0
    fi
    last=$now
done
kill -TERM "$pid"
wait "$pid"
