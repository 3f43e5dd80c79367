#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Works the offline page from the keyboard in a browser with Orca listening, and prints what Orca
# would have said: a check by ear, run by hand rather than by CTest. On an X server of its own
# (Xvfb), with a session bus, a home folder of its own (so the class's list and the browser's
# profile start empty) and Orca without a speech server: Orca writes every utterance to its debug
# log as "SPEECH OUTPUT: '...'", which is what this prints, each step headed by the keys pressed.
#
# Usage: listen_to_page_with_orca.sh BROWSER PAGE
# BROWSER is chromium or firefox (Firefox ESR); PAGE the built page, a single HTML file. The
# share codes that are pasted into the class window are taken from the page itself: three runs
# are drawn (two of the same size, so that the funnel has two sizes to choose from) and each
# run's code is copied with the course window's button and read back from the clipboard.
# Orca runs once per user: it refuses to start beside another Orca of the same user, so run one
# browser after the other. VP_ORCA_KEEP=1 keeps the scratch folder (Orca's whole debug log, the
# browser's output) and prints where it is.
# Needs (Debian): orca, at-spi2-core, dbus, xvfb, openbox, xdotool, xclip, chromium or
# firefox-esr; locales with nl_NL.UTF-8 for Orca's Dutch.
set -euo pipefail
# shellcheck source=own_display.sh
. "$(dirname "$0")/own_display.sh"

if [ -z "${VP_ORCA_SESSION:-}" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 chromium|firefox PAGE" >&2; exit 2; }
    scratch=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null || true
          if [ -n "${VP_ORCA_KEEP:-}" ]; then echo "kept: $scratch" >&2; else rm -rf "$scratch"; fi' EXIT
    # Xvfb picks a free display and writes its number.
    start_own_display "$scratch" 1600x1000x24
    mkdir -p "$scratch/run" && chmod 700 "$scratch/run"
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
        XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" \
        XDG_RUNTIME_DIR="$scratch/run" VP_ORCA_SCRATCH="$scratch" VP_ORCA_SESSION=1 \
        dbus-run-session -- "$0" "$@"
    exit $?
fi

browser=$1
page=$(realpath "$2")
scratch=$VP_ORCA_SCRATCH
mkdir -p "$HOME" "$scratch/orca"
log="$scratch/orca.log"
export LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8
# No speech server: what Orca says goes to its log only.
export SPEECHD_CMD=/bin/false
# Toolkits that ask the environment rather than the accessibility bus whether to take part.
export GNOME_ACCESSIBILITY=1 ACCESSIBILITY_ENABLED=1 NO_AT_BRIDGE=0

openbox >/dev/null 2>&1 &
wm_pid=$!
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
start_orca || start_orca || start_orca || { echo "Orca did not start" >&2; exit 1; }
sleep 1

case $browser in
chromium)
    options=(--force-renderer-accessibility --user-data-dir="$scratch/chromium" --no-first-run
             --no-default-browser-check --disable-features=Translate --disable-sync
             --password-store=basic --window-position=0,0 --window-size=1600,1000)
    # As root Chromium refuses to start with its sandbox.
    [ "$(id -u)" -ne 0 ] || options+=(--no-sandbox)
    # The page is Dutch and the browser may not be: no offer to translate it.
    mkdir -p "$scratch/chromium/Default"
    echo '{"translate": {"enabled": false}}' >"$scratch/chromium/Default/Preferences"
    chromium "${options[@]}" "file://$page" >"$scratch/browser.log" 2>&1 &
    ;;
firefox)
    profile="$scratch/firefox"
    mkdir -p "$profile"
    cat >"$profile/user.js" <<'EOF'
user_pref("accessibility.force_disabled", -1);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("startup.homepage_override_url", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.translations.enable", false);
user_pref("browser.translations.automaticallyPopup", false);
user_pref("app.update.auto", false);
user_pref("app.update.enabled", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("extensions.autoDisableScopes", 15);
user_pref("sidebar.revamp", false);
EOF
    firefox-esr -profile "$profile" -no-remote -width 1600 -height 1000 "file://$page" \
        >"$scratch/browser.log" 2>&1 &
    ;;
*)
    echo "unknown browser: $browser (chromium or firefox)" >&2
    exit 2
    ;;
esac
browser_pid=$!
trap 'kill "$browser_pid" 2>/dev/null; sleep 1; kill "$orca_pid" "$wm_pid" 2>/dev/null || true' EXIT

# What Orca said since the last look.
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
    last_said=$(printf '%s\n' "$lines" | tail -n 5)
}
step() {
    echo "== $(date +%T.%3N) $1"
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
# The share code the course window's button put on the clipboard: the last word of what it
# copied, whatever the button may add around it.
copied_code() {
    { xclip -o -selection clipboard 2>/dev/null || true; } | tr -s '[:space:]' '\n' | tail -n 1
}

# Orca has found the page once it has spoken its title.
step "start: waiting for Orca to speak the page's title"
for _ in $(seq 1 600); do
    grep -aq "SPEECH OUTPUT: '.*Verjaardagsprlobleem" "$log" 2>/dev/null && break
    sleep 0.1
done
grep -aq "SPEECH OUTPUT: '.*Verjaardagsprlobleem" "$log" 2>/dev/null ||
    echo "    (Orca did not speak the title within a minute)"
listen 3

# The page leaves the focus on the document: Tab goes through the bar's five buttons to the size
# field, where the first run gets a size of its own (the page starts at 25); then on past the
# group grid to the draw button.
for stop in INFO1 NieuweGroep1 VerloopTonen Klasresultaat VerderOnderzoeken EdAantal; do
    step "Tab ($stop)"
    keys Tab
    listen 1.2
done
step "Ctrl+A, 30 (EdAantal)"
keys ctrl+a 3 0
listen
for stop in Gr BuAantGr; do
    step "Tab ($stop)"
    keys Tab
    listen 1.2
done
# Six draws, 2 to 3 seconds apart: each is to be heard once.
for draw in 1 2 3 4 5 6; do
    step "space (draw $draw)"
    keys space
    listen 2.5
done

step "Ctrl+G (course window)"
keys ctrl+g
listen 2
step "Tab (Deelcode)"
keys Tab
listen
step "Tab (Code kopiëren)"
keys Tab
listen
step "space (copy the code)"
printf '' | xclip -selection clipboard
keys space
listen 2
codes=("$(copied_code)")
echo "    (clipboard: ${codes[0]})"

# Two more runs for the class's chat: one of another size, one more of the first size. The size
# field is disabled once a run has groups: Shift+Tab back to "Nieuw Aantal Personen" in the bar,
# which starts a new run, then Tab forward to the size field.
another_run() {
    local size=$1 draws=$2
    step "Escape; Shift+Tab to NieuweGroep1, space; Tab to EdAantal; Ctrl+A, $size; Tab, Tab; space x$draws"
    keys Escape
    listen 1
    local tries
    for tries in $(seq 1 8); do
        keys shift+Tab
        listen 1
        case $last_said in *"Nieuw Aantal Personen"*) break ;; esac
    done
    keys space
    listen 1
    for tries in $(seq 1 6); do
        keys Tab
        listen 1
        case $last_said in *"Aantal personen (n)"*) break ;; esac
    done
    keys ctrl+a $(echo "$size" | sed -e 's/./& /g')
    listen 1
    keys Tab Tab
    listen 1
    for _ in $(seq 1 "$draws"); do
        keys space
        sleep 0.5
    done
    listen 1
    step "Ctrl+G, Tab, Tab, space (copy the code)"
    keys ctrl+g
    listen 1
    keys Tab Tab
    listen 1
    printf '' | xclip -selection clipboard
    keys space
    listen 2
    codes+=("$(copied_code)")
    echo "    (clipboard: ${codes[-1]})"
}
another_run 25 2
another_run 30 4

step "Escape (course window), Ctrl+K (Klasresultaat)"
keys Escape
listen 1
keys ctrl+k
listen 2
step "Ctrl+V (paste a chat with the three codes)"
{
    echo "[14:01] juf: plak hier je deelcode"
    for code in "${codes[@]}"; do
        echo "[14:03] leerling: hier is mijn code $code"
    done
} | xclip -selection clipboard
keys ctrl+v
listen 2
step "Ctrl+Return (Toevoegen)"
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
step "Down (the third code, of the first size again: both sizes stay after the Delete)"
keys Down
listen
step "Delete"
keys Delete
listen 2
step "Tab (Alles wissen)"
keys Tab
listen
step "Tab (into Totaaltabel)"
keys Tab
listen
step "Down"
keys Down
listen
step "Right"
keys Right
listen
step "Up"
keys Up
listen
step "Tab (TrechterAantal)"
keys Tab
listen
# The choice starts at the larger size, the last in the list: Up first, then Down back.
step "Up"
keys Up
listen 2
step "Down"
keys Down
listen 2
step "Shift+Tab, Shift+Tab (Alles wissen)"
keys shift+Tab
listen 1
keys shift+Tab
listen
step "space (the question; its focus starts on Niet wissen)"
keys space
listen 2
step "space (Niet wissen)"
keys space
listen 2
step "Escape (closes Klasresultaat)"
keys Escape
listen 2

# The questions' window: opened by its shortcut (its name, then the focused control), each
# choice stepped with the arrow keys says its item and the theory once, then the class's grid.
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
step "Escape (closes Verder onderzoeken)"
keys Escape
listen 2
