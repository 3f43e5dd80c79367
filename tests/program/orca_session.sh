# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the two listening scripts (listen_with_orca.sh, listen_to_page_with_orca.sh): the
# session they listen in and how they read what Orca said. On an X server of its own (Xvfb), with
# a session bus, a home folder of its own (so the class's list and a browser's profile start empty)
# and Orca without a speech server: Orca writes every utterance to its debug log as
# "SPEECH OUTPUT: '...'", which listen prints, each step headed by step. Orca runs once per user:
# it refuses to start beside another Orca of the same user. VP_ORCA_KEEP=1 keeps the scratch
# folder (Orca's whole debug log, the program's output) and prints where it is.
# shellcheck shell=bash source=own_display.sh
. "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"

# orca_session SCRIPT ARGS...: outside the session, starts the X server and runs SCRIPT again with
# ARGS on a session bus of its own, then exits with its status; inside the session, returns.
orca_session() {
    [ -z "${VP_ORCA_SESSION:-}" ] || return 0
    local script=$1
    shift
    scratch=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null || true
          if [ -n "${VP_ORCA_KEEP:-}" ]; then echo "kept: $scratch" >&2; else rm -rf "$scratch"; fi' EXIT
    # Xvfb picks a free display and writes its number.
    start_own_display "$scratch" 1600x1000x24
    mkdir -p "$scratch/run" && chmod 700 "$scratch/run"
    local status=0
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
        XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" \
        XDG_RUNTIME_DIR="$scratch/run" VP_ORCA_SCRATCH="$scratch" VP_ORCA_SESSION=1 \
        dbus-run-session -- "$script" "$@" || status=$?
    exit "$status"
}

# Orca buffers its debug log when it writes to a file, so that the last steps' sentences would
# only show up later or never: it writes to a terminal of its own (script), line by line, and
# script copies that to the log as it comes. Orca now and then hangs while it starts (on a busy
# machine, before it has said a word): it is started anew, up to three times, until it says that
# it is on.
start_orca() {
    script -qfec "orca --user-prefs '$scratch/orca' --debug-file /dev/tty" "$log" \
        </dev/null >/dev/null 2>&1 &
    orca_pid=$!
    for _ in $(seq 1 200); do
        grep -aq "SPEECH OUTPUT:" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    kill "$orca_pid" 2>/dev/null
    sleep 1
    kill -9 "$orca_pid" 2>/dev/null || true
    return 1
}

# Inside the session: Dutch, a window manager (so that windows are activated and the keyboard
# follows them) and Orca, which has spoken once this returns. Sets scratch, log, wm_pid, orca_pid.
start_listening() {
    scratch=$VP_ORCA_SCRATCH
    mkdir -p "$HOME" "$scratch/orca"
    log="$scratch/orca.log"
    export LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8
    # No speech server: what Orca says goes to its log only.
    export SPEECHD_CMD=/bin/false
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    start_orca || start_orca || start_orca || { echo "Orca did not start" >&2; exit 1; }
    sleep 1
}

# listened_to PID: at the end the process listened to (a program, a browser) stops, then Orca and
# the window manager.
listened_to() {
    listened_pid=$1
    trap 'kill "$listened_pid" 2>/dev/null; sleep 1; kill "$orca_pid" "$wm_pid" 2>/dev/null || true' EXIT
}

# Waits up to SECONDS until Orca has said something that matches PATTERN (grep's), and says so
# when it has not.
wait_for_speech() {
    local pattern=$1 seconds=$2
    for _ in $(seq 1 "$((seconds * 10))"); do
        grep -aq "SPEECH OUTPUT: '.*$pattern" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "    (Orca did not say \"$pattern\" within $seconds s)"
}

# What Orca said since the last look, after waiting SECONDS (1.5 unless given); the last five
# sentences said are left in last_said.
said_before=0
listen() {
    sleep "${1:-1.5}"
    local lines
    # Each sentence with the time Orca said it: one that comes late shows up under the next step
    # although it belongs to this one; the times tell.
    lines=$(grep -a "SPEECH OUTPUT:" "$log" | tr -d '\r' |
                sed -e "s/^\([0-9:]*\)\.\([0-9][0-9][0-9]\)[0-9]* - SPEECH OUTPUT: /\1.\2 /" \
                    -e "s/ voice=.*$//" -e "s/ ACSS(.*$//" -e "s/{.established.: False}$//" || true)
    local count
    count=$(printf '%s\n' "$lines" | grep -c . || true)
    printf '%s\n' "$lines" | tail -n +"$((said_before + 1))" | sed -e 's/^/    /'
    said_before=$count
    # shellcheck disable=SC2034 # read by the scripts that source this
    last_said=$(printf '%s\n' "$lines" | tail -n 5)
}

step() {
    echo "== $(date +%T.%3N) $1"
}

# hear_uitleg WINDOW: F1 in the window in front opens its explanation, to be heard whole and once;
# Escape closes it and the focus is back where it was, the window still open.
hear_uitleg() {
    step "F1 (Uitleg in $1)"
    keys F1
    listen 4
    step "Escape (closes the Uitleg, the focus back)"
    keys Escape
    listen 2
}

# Keys as a person presses them: a chord's modifiers go down first and come up last. (xdotool's
# own "key ctrl+g" lets go of Ctrl before g, and Orca then takes the lone g for its own command.)
keys() {
    local key
    for key in "$@"; do
        if [[ $key == *+* ]]; then
            local modifiers
            IFS=+ read -ra modifiers <<<"${key%+*}"
            xdotool keydown "${modifiers[@]}"
            sleep 0.05
            xdotool key "${key##*+}"
            sleep 0.05
            xdotool keyup "${modifiers[@]}"
        else
            xdotool key "$key"
        fi
        sleep 0.15
    done
}
