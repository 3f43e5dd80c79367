# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that work the program or the page on an X server of their own.
# start_own_display FOLDER SIZE: starts Xvfb on a free display of that size (it writes the
# display's number into FOLDER/display), waits until it runs, exports DISPLAY and leaves Xvfb's
# process id in xvfb.
start_own_display() {
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 1 300); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$1/display")"
}
