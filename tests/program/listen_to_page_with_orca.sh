#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Works the offline page (each companion window's Uitleg too) from the keyboard in a browser with
# Orca listening, and prints what Orca would have said, each step headed by the keys pressed: a
# check by ear, run by hand rather than by CTest, in the session of orca_session.sh.
#
# Usage: listen_to_page_with_orca.sh BROWSER PAGE
# BROWSER is chromium or firefox (Firefox ESR); PAGE the built page, a single HTML file. The
# share codes that are pasted into the class window are taken from the page itself: three runs
# are drawn (two of the same size, so that the funnel has two sizes to choose from) and each
# run's code is copied with the course window's button and read back from the clipboard.
# Run one browser after the other: Orca runs once per user. VP_ORCA_KEEP=1 keeps the scratch
# folder (Orca's whole debug log, the browser's output) and prints where it is.
# Needs (Debian): orca, at-spi2-core, dbus, xvfb, openbox, xdotool, xclip, chromium or
# firefox-esr; locales with nl_NL.UTF-8 for Orca's Dutch.
set -euo pipefail
# shellcheck source=orca_session.sh
. "$(dirname "$0")/orca_session.sh"

if [ -z "${VP_ORCA_SESSION:-}" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 chromium|firefox PAGE" >&2; exit 2; }
fi
orca_session "$0" "$@"

browser=$1
page=$(realpath "$2")
# Toolkits that ask the environment rather than the accessibility bus whether to take part.
export GNOME_ACCESSIBILITY=1 ACCESSIBILITY_ENABLED=1 NO_AT_BRIDGE=0
start_listening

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
listened_to $!

# The share code the course window's button put on the clipboard: the last word of what it
# copied, whatever the button may add around it.
copied_code() {
    { xclip -o -selection clipboard 2>/dev/null || true; } | tr -s '[:space:]' '\n' | tail -n 1
}

# Orca has found the page once it has spoken its title.
step "start: waiting for Orca to speak the page's title"
wait_for_speech Verjaardagsprlobleem 60
listen 3

# The page leaves the focus on the document: Tab goes through the bar's six buttons to the size
# field, where the first run gets a size of its own (the page starts at 25); then on to the draw
# button, the next in the window's Tab order as on the desktop.
for stop in INFO1 NieuweGroep1 VerloopTonen Klasresultaat VerderOnderzoeken WerkbladAfdrukken EdAantal; do
    step "Tab ($stop)"
    keys Tab
    listen 1.2
done
step "Ctrl+A, 30 (EdAantal)"
keys ctrl+a 3 0
listen
step "Tab (BuAantGr)"
keys Tab
listen 1.2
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
hear_uitleg "the course window"

# Two more runs for the class's chat: one of another size, one more of the first size. The size
# field is disabled once a run has groups: Shift+Tab back to "Nieuw Aantal Personen" in the bar,
# which starts a new run, then Tab forward to the size field.
another_run() {
    local size=$1 draws=$2
    step "Escape; Shift+Tab to NieuweGroep1, space; Tab to EdAantal; Ctrl+A, $size; Tab; space x$draws"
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
    keys Tab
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
hear_uitleg Klasresultaat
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
hear_uitleg "Verder onderzoeken"
step "Escape (closes Verder onderzoeken)"
keys Escape
listen 2
