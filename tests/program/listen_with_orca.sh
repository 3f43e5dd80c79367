#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Works the main window's draws, the questions' window, the class window and the course window
# of the desktop program (each companion window's Uitleg too) from the keyboard with Orca
# listening, and prints what Orca would have said, each step headed by the keys pressed: a check
# by ear, run by hand rather than by CTest, in the session of orca_session.sh.
#
# Usage: listen_with_orca.sh PROGRAM CODE...
# The codes are pasted into the class window as a chat; give valid ones to see the tables fill
# (the first two of the same size, so that the funnel has two sizes to choose from).
# Orca runs once per user: it refuses to start beside another Orca of the same user.
# Needs (Debian): orca, at-spi2-core, dbus, xvfb, openbox, xdotool, xclip; locales with nl_NL.UTF-8 for
# Orca's Dutch.
set -euo pipefail
# shellcheck source=orca_session.sh
. "$(dirname "$0")/orca_session.sh"

orca_session "$0" "$@"

program=$1
shift
start_listening
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$program" >/dev/null 2>&1 &
listened_to $!

# Orca has found the program once it has spoken of its main window.
wait_for_speech Verjaardagsprlobleem 30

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
hear_uitleg "Verder onderzoeken"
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
step "Tab to Code kopiëren, space"
for _ in 1 2 3 4 5 6; do
    keys Tab
    listen 1
    case $last_said in *"Code kopiëren"*) break ;; esac
done
keys space
listen
hear_uitleg "the course window"
step "Ctrl+K (in the course window)"
keys ctrl+k
listen
step "Escape (closes Klasresultaat)"
keys Escape
listen
step "Ctrl+K (reopens Klasresultaat)"
keys ctrl+k
listen 3
hear_uitleg Klasresultaat
