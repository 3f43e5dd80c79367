#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Works the main window's draws, the questions' window, the class window and the course window
# from the keyboard with Orca listening, and prints
# what Orca would have said: a check by ear, run by hand rather than by CTest. On an X server of
# its own (Xvfb), with a session bus, a home folder of its own (so the class's list starts empty)
# and Orca without a speech server: Orca writes every utterance to its debug log as
# "SPEECH OUTPUT: '...'", which is what this prints, each step headed by the keys pressed.
#
# Usage: listen_with_orca.sh PROGRAM CODE...
# The codes are pasted into the class window as a chat; give valid ones to see the tables fill
# (the first two of the same size, so that the funnel has two sizes to choose from).
# Orca runs once per user: it refuses to start beside another Orca of the same user.
# Needs (Debian): orca, at-spi2-core, dbus, xvfb, openbox, xdotool, xclip; locales with nl_NL.UTF-8 for
# Orca's Dutch.
set -euo pipefail
# shellcheck source=own_display.sh
. "$(dirname "$0")/own_display.sh"

if [ -z "${VP_ORCA_SESSION:-}" ]; then
    scratch=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null || true; [ -n "${VP_ORCA_KEEP:-}" ] || rm -rf "$scratch"' EXIT
    # Xvfb picks a free display and writes its number.
    start_own_display "$scratch" 1600x1000x24
    mkdir -p "$scratch/run" && chmod 700 "$scratch/run"
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
        XDG_DATA_HOME="$scratch/home/.local/share" XDG_RUNTIME_DIR="$scratch/run" \
        VP_ORCA_SCRATCH="$scratch" VP_ORCA_SESSION=1 dbus-run-session -- "$0" "$@"
    exit $?
fi

program=$1
shift
scratch=$VP_ORCA_SCRATCH
mkdir -p "$HOME" "$scratch/orca"
log="$scratch/orca.log"
export LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8
# No speech server: what Orca says goes to its log only.
export SPEECHD_CMD=/bin/false

# A window manager, so that windows are activated and the keyboard follows them.
openbox >/dev/null 2>&1 &
wm_pid=$!
orca --user-prefs "$scratch/orca" --debug-file "$log" >/dev/null 2>&1 &
orca_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$program" >/dev/null 2>&1 &
program_pid=$!
trap 'kill "$program_pid" "$orca_pid" "$wm_pid" 2>/dev/null || true' EXIT

# Orca has found the program once it has spoken of its main window.
for _ in $(seq 1 300); do
    grep -q "SPEECH OUTPUT: '.*Verjaardagsprlobleem" "$log" 2>/dev/null && break
    sleep 0.1
done

# What Orca said since the last look.
said_before=0
listen() {
    sleep "${1:-1.5}"
    local lines
    # Each sentence with the time Orca said it: its log is written in bursts, so a sentence may
    # show up under the next step although it was said at once; the times tell.
    lines=$(grep -a "SPEECH OUTPUT:" "$log" |
                sed -e "s/^\([0-9:]*\)\.\([0-9][0-9][0-9]\)[0-9]* - SPEECH OUTPUT: /\1.\2 /" \
                    -e "s/ voice=.*$//" -e "s/ ACSS(.*$//" || true)
    local count
    count=$(printf '%s\n' "$lines" | grep -c . || true)
    printf '%s\n' "$lines" | tail -n +"$((said_before + 1))" | sed -e 's/^/    /'
    said_before=$count
}
step() {
    echo "== $(date +%T.%3N) $1"
}
keys() {
    xdotool key --delay 150 "$@"
}

step "start"
listen 2
# The main window: six draws, 2 to 3 seconds apart, each to be heard once.
step "Tab 2 times (the draw button)"
keys Tab Tab
listen
for draw in 1 2 3 4 5 6; do
    step "space (draw $draw)"
    keys space
    listen 2.5
done
# The questions' window: each choice stepped with the arrow keys says its item and the theory,
# each field and button in the screen's order, each action heard once.
step "Ctrl+E (Verder onderzoeken)"
keys ctrl+e
listen 2
for move in Down Down Up Up; do
    step "$move (Vraag)"
    keys "$move"
    listen
done
# Dagen takes no text for a year of 365 days, and Tab passes it by.
for control in Jaar Personen Zelfde Trek1; do
    step "Tab ($control)"
    keys Tab
    listen
done
step "Shift+Tab 3 times (Jaar), Down (366 dagen)"
keys shift+Tab shift+Tab shift+Tab
listen 1
keys Down
listen
step "Tab 3 times (Personen, Zelfde, 1 groep), space"
keys Tab Tab Tab
listen 1
keys space
listen 2
step "space (1 groep again)"
keys space
listen 2
step "Escape (closes Verder onderzoeken)"
keys Escape
listen
step "Ctrl+K"
keys ctrl+k
listen
step "paste a chat with the codes, Ctrl+Return"
{
    for code in "$@"; do
        echo "[14:03] leerling: hier is mijn code $code"
    done
} | xclip -selection clipboard
keys ctrl+v
listen 1
keys ctrl+Return
listen 3
step "Tab (Toevoegen)"
keys Tab
listen
step "Tab (into Klastabel)"
keys Tab
listen
step "Down"
keys Down
listen
step "Delete"
keys Delete
listen
step "Tab (into Totaaltabel)"
keys Tab
listen
step "Down"
keys Down
listen
step "Tab (Alles wissen), space"
keys Tab
listen 1
keys space
listen
step "Return (Niet wissen)"
keys Return
listen
step "Tab (TrechterAantal)"
keys Tab
listen
step "Down"
keys Down
listen
step "Ctrl+G (in Klasresultaat)"
keys ctrl+g
listen
step "Tab, Tab (10 groepen), space"
keys Tab Tab
listen 1
keys space
listen
step "Shift+Tab (Deelcode)"
keys shift+Tab
listen
step "Tab 4 times (Code kopiëren), space"
keys Tab Tab Tab Tab
listen 1
keys space
listen
step "Ctrl+K (in the course window)"
keys ctrl+k
listen
step "Escape (closes Klasresultaat)"
keys Escape
listen
step "Ctrl+K (reopens Klasresultaat)"
keys ctrl+k
listen 3
