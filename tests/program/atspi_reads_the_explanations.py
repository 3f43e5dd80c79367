#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each companion window's explanation as a screen reader finds it over AT-SPI: F1 in the course
window, Klasresultaat and Verder onderzoeken gives the focus to a read-only object named "Uitleg"
whose text and description are the whole explanation (Orca says the description after the name);
Escape gives the focus back to where it was, and the window stays open.

Run by with_atspi.sh, which starts the program; the last argument is its process id."""

import sys
import time

import pyatspi
from gi.repository import GLib

FAILURES = []
DEADLINE = 20
CONTROL, F1, ESCAPE = 37, 0xFFBE, 0xFF1B
MAIN = "Verjaardagsprlobleem - Quarn"


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


def wait_until(condition, seconds=DEADLINE):
    deadline = time.monotonic() + seconds
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.05)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def focused(pid):
    """The active window's name and the object in it that has the focus."""
    for window in application(pid) or []:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            for node in descendants(window):
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return window.name, node
            return window.name, None
    return None, None


def press(keysym, modifier=None):
    if modifier is not None:
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifier is not None:
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)


def whole(text):
    """The explanation's text, its paragraphs' line breaks as they come."""
    return text.getText(0, -1)


class Events:
    """The caret's moves and the changes of focus, in the order they arrive."""

    def __init__(self):
        self.seen = []
        for kind in ("object:text-caret-moved", "object:state-changed:focused"):
            pyatspi.Registry.registerEventListener(self.seen.append, kind)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


def explanation_of(pid, key, title, events):
    press(ord(key), CONTROL)
    start = wait_until(lambda: focused(pid)[0] == title and focused(pid)[1] is not None
                       and focused(pid)[1])
    check(start is not None, "Ctrl+%s brings forward %s with a control focused" % (key.upper(), title))
    if start is None:
        return
    before = (start.getRoleName(), start.name)
    events.pump()
    events.seen.clear()
    press(F1)
    uitleg = wait_until(lambda: focused(pid)[1] is not None and focused(pid)[1].name == "Uitleg"
                        and focused(pid)[1].getRole() != pyatspi.ROLE_PUSH_BUTTON
                        and focused(pid)[1])
    check(uitleg is not None, "F1 in %s gives the focus to the explanation named Uitleg (got %r)"
          % (title, focused(pid)[1] and focused(pid)[1].name))
    if uitleg is not None:
        states = uitleg.getState()
        check(not states.contains(pyatspi.STATE_EDITABLE), "%s: the explanation is read-only" % title)
        text = whole(uitleg.queryText())
        check(len(text) > 200 and text.rstrip().endswith("."),
              "%s: the explanation has its text (%d characters)" % (title, len(text)))
        check(uitleg.description == text,
              "%s: its description, which Orca says with its name, is the whole text "
              "(%d characters of %d)" % (title, len(uitleg.description), len(text)))
        check(uitleg.queryText().caretOffset == 0, "%s: the caret at its start" % title)
        # Orca reads the events after the fact: a caret's move told as the explanation opens
        # finds it focused already, is taken for the focus, and the focus itself is then not
        # said at all. Opening tells the focus and no caret's move.
        wait_until(lambda: False, 0.5)
        events.pump()
        mine = [e.type for e in events.seen if e.source == uitleg and
                (e.type.startswith("object:text-caret-moved") or e.detail1 == 1)]
        check(mine == ["object:state-changed:focused"],
              "%s: opening tells its focus and no caret's move (got %r)" % (title, mine))
    press(ESCAPE)
    back = wait_until(lambda: focused(pid)[1] is not None and
                      (focused(pid)[1].getRoleName(), focused(pid)[1].name) == before and focused(pid))
    check(back is not None and back[0] == title,
          "Escape gives the focus back to %r in %s (got %r)" % (before, title, focused(pid)[0]))
    # The window's own Escape closes it; the main window is in front again.
    press(ESCAPE)
    wait_until(lambda: focused(pid)[0] == MAIN)


def main():
    pid = int(sys.argv[-1])
    pyatspi.setTimeout(5000, 15000)
    if not wait_until(lambda: focused(pid)[0] == MAIN and focused(pid)[1] is not None):
        raise SystemExit("FAILED  never found: the main window in front with a control focused")
    events = Events()
    for key, title in (("g", "Verloop van het experiment"), ("k", "Klasresultaat"),
                       ("e", "Verder onderzoeken")):
        explanation_of(pid, key, title, events)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
