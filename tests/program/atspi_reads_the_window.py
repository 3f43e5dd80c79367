#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window over AT-SPI, as a screen reader does, and works it through its
accessible actions: each window's shortcuts typed in a text field, the results after a draw, the spin button's value, the grids' column
headers, and the size field's text by words at every offset, its end included.

Run by with_atspi.sh, which starts the program; the last argument is its process id."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

FAILURES = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


# Generous, so that a loaded machine never fails a check; a check that holds returns at once.
DEADLINE = 20


def wait_until(condition, seconds=DEADLINE):
    """The condition's first true value, or None once the deadline passed."""
    deadline = time.monotonic() + seconds
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.05)


def wait_for(find, what, seconds=DEADLINE):
    found = wait_until(find, seconds)
    if not found:
        raise SystemExit("FAILED  never found: " + what)
    return found


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, pattern=None):
    for node in descendants(root):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if pattern is not None and not re.fullmatch(pattern, node.name):
            continue
        return node
    return None


def do_action(node, action_name):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action_name:
            return actions.doAction(index)
    raise SystemExit("FAILED  no action %r on %s" % (action_name, node.name))


class Events:
    """The events of one kind that arrive while the checks run."""

    def __init__(self, kind):
        self.kind = kind
        self.seen = []
        pyatspi.Registry.registerEventListener(self.seen.append, kind)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def sources(self):
        return [event.source for event in self.seen]

    def arrived_from(self, source, seconds=DEADLINE):
        """Whether an event from the source arrives before the deadline."""
        return wait_until(lambda: self.pump() or source in self.sources(), seconds)


# Xvfb's keyboard: the left Control and Alt keys.
CONTROL, ALT = 37, 64


def press(keysym, modifier=CONTROL):
    """A key pressed with a modifier held, as a user types it, through the X server."""
    pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)


def active_window(pid):
    """The program's active window and the control in it that has the focus, by role and name."""
    for window in application(pid) or []:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            for node in descendants(window):
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return window.name, node.getRoleName(), node.name
            return window.name, None, None
    return None


def choices_say_their_item_once(pid):
    """Form5, a window of its own (read as a frame: Orca reads a dialog's every label again before
    each sentence announced in it): each arrow key on a choice is announced once, its new item
    first, then the theory."""
    window = next(w for w in application(pid) if w.name == "Verder onderzoeken")
    check(window.getRole() == pyatspi.ROLE_FRAME,
          "Verder onderzoeken is a frame (got %s)" % window.getRoleName())
    notification = find(window, pyatspi.ROLE_NOTIFICATION)
    shown = Events("object:state-changed:showing")
    for move, item in ((0xFF54, "Iemand op mijn verjaardag"), (0xFF52, "Zelfde verjaardag in de groep")):
        shown.seen.clear()
        pyatspi.Registry.generateKeyboardEvent(move, None, pyatspi.KEY_SYM)
        said = wait_until(lambda: notification.name.startswith(item + ". Exacte kans: ")
                          and notification.name)
        check(said, "the choice says %r, then the theory (got %r)" % (item, notification.name))
        # Any further event of this action has come once the window answers the next question.
        wait_until(lambda: False, 0.5)
        shown.pump()
        count = sum(1 for event in shown.seen if event.source == notification)
        check(count == 1, "the choice's step is announced once (%d times)" % count)


def fields_entered_by_tab_tell_no_selection(pid):
    """Form5 from its first choice: Tab enters a field, which selects its text, and leaves it,
    which drops the selection. The focus says what is selected; a change of the selection told on
    the way made Orca say "23 geselecteerd" twice, and "Tekst niet geselecteerd" of the field
    left."""
    window = next(w for w in application(pid) if w.name == "Verder onderzoeken")
    field = find(window, pyatspi.ROLE_TEXT, "Aantal personen")
    selections = Events("object:text-selection-changed")
    tab = 0xFF09
    for key, focus in ((tab, None), (tab, "Aantal personen"), (tab, "Minstens zoveel personen op dezelfde dag")):
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
        if focus is not None:
            now = wait_until(lambda: active_window(pid)[2] == focus and active_window(pid))
            check(now, "Tab brings the focus to %r (got %r)" % (focus, active_window(pid)))
    # Any further event of these keys has come once the window answers the next question.
    wait_until(lambda: False, 0.5)
    selections.pump()
    told = sum(1 for event in selections.seen if event.source == field)
    check(told == 0, "entering and leaving the field tells no change of its selection (%d)" % told)


def shortcuts_from_text_fields(pid):
    """Each window's shortcut typed in a text field: on X11 Qt's fields take Ctrl+E for "end of
    line", and the window's command must win. The window opens in front, ready for the keyboard.
    Each step: the window's field that has the focus (grabbed), the key, what is then in front."""
    steps = [
        (None, "e", ("Verder onderzoeken", "combo box", "Vraag")),
        ("Aantal personen", "k", ("Klasresultaat", "text",
                                  "Plak hier de codes van de klas (uit een chat, een e-mail, ...):")),
        ("Plak hier de codes van de klas (uit een chat, een e-mail, ...):", "g",
         ("Verloop van het experiment", "image", "Grafiek van het percentage gunstige groepen")),
        ("Deelcode", "e", ("Verder onderzoeken", "text", "Aantal personen")),
    ]
    for field, key, opened in steps:
        before = active_window(pid)
        if field is not None:
            window = next(w for w in application(pid) if w.name == before[0])
            node = find(window, pyatspi.ROLE_TEXT, field)
            node.queryComponent().grabFocus()
            before = wait_until(lambda: active_window(pid)[1:] == ("text", field)
                                and active_window(pid))
        check(before is not None and before[1] == "text",
              "a text field has the focus before Ctrl+%s (%r)" % (key.upper(), before))
        press(ord(key))
        now = wait_until(lambda: active_window(pid) == opened and opened)
        check(now == opened, "Ctrl+%s from %r brings forward %r (got %r)"
              % (key.upper(), before[2] if before else None, opened, active_window(pid)))
        if opened[2] == "Vraag" and field is None:
            choices_say_their_item_once(pid)
            fields_entered_by_tab_tell_no_selection(pid)
    # Closed again (the window manager's Alt+F4), the windows give the focus back as they took it.
    for back in ("Verloop van het experiment", "Klasresultaat", "Verjaardagsprlobleem - Quarn"):
        press(0xFFC1, ALT)
        wait_until(lambda: active_window(pid) and active_window(pid)[0] == back)
    main_field = ("Verjaardagsprlobleem - Quarn", "text", "Aantal personen in de groep")
    check(wait_until(lambda: active_window(pid) == main_field and main_field) == main_field,
          "back in the main window's size field (got %r)" % (active_window(pid),))
    for key, opened in (("g", "Verloop van het experiment"), ("k", "Klasresultaat")):
        press(ord(key))
        check(wait_until(lambda: active_window(pid) and active_window(pid)[0] == opened),
              "Ctrl+%s from the size field brings forward %s (got %r)"
              % (key.upper(), opened, active_window(pid)))
        press(0xFFC1, ALT)
        wait_until(lambda: active_window(pid) == main_field)


def main():
    pid = int(sys.argv[-1])
    # A stuck program must fail the check, not hang it.
    pyatspi.setTimeout(5000, 15000)
    app = wait_for(lambda: application(pid), "the program on the accessibility bus")
    window = wait_for(
        lambda: find(app, pyatspi.ROLE_FRAME, "Verjaardagsprlobleem - Quarn"), "the main window")
    wait_for(lambda: active_window(pid) == ("Verjaardagsprlobleem - Quarn", "text",
                                            "Aantal personen in de groep"),
             "the main window in front, the size field with the focus")
    shortcuts_from_text_fields(pid)

    # The size field: its text by words, at the end too, answered at once.
    field = wait_for(lambda: find(window, pyatspi.ROLE_TEXT), "the size field")
    text = field.queryText()
    check(text.getText(0, -1) == "25", "the size field reads 25")
    # A program that loops on the query never answers: the bus's timeout ends the check.
    for offset in range(0, text.characterCount + 1):
        try:
            word = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)[0]
        except GLib.GError as error:
            check(False, "word at offset %d answered (%s)" % (offset, error.message))
            return 1
        check(word == "25", "word at offset %d is '25' (got %r)" % (offset, word))

    run = text.getAttributeRun(0, False)
    check((run[1], run[2]) == (0, 2), "one run of attributes over the text (got %r)" % (run,))

    # The spin button: a value from 11 to 60 that its actions step.
    spin = wait_for(lambda: find(window, pyatspi.ROLE_SPIN_BUTTON), "the spin button")
    value = spin.queryValue()
    check((value.minimumValue, value.maximumValue, value.minimumIncrement) == (11, 60, 1),
          "spin button from 11 to 60 in steps of 1")
    check(value.currentValue == 25, "spin button at 25")
    values = Events("object:property-change:accessible-value")
    do_action(spin, "Increase")
    check(wait_until(lambda: text.getText(0, -1) == "26" and value.currentValue == 26),
          "Increase makes it 26 (field %r, value %r)" % (text.getText(0, -1), value.currentValue))
    check(values.arrived_from(spin), "the spin button tells its new value")
    value.currentValue = 30
    check(wait_until(lambda: text.getText(0, -1) == "30"),
          "setting the value 30 writes it into the field")

    # The grids: column headers, not data rows.
    tables = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TABLE]
    headers = []
    for table in tables:
        cells = table.queryTable()
        headers.append([cells.getColumnDescription(c) for c in range(cells.nColumns)])
    check(["", "datum", "gelijk", "", "", "datum", "gelijk"] in headers,
          "group grid headed datum, gelijk (got %r)" % headers)
    check(["aantal", "kans"] in headers, "probability table headed aantal, kans (got %r)" % headers)
    # Read as one list of sizes: a row, which a screen reader reads whole, is one size and its
    # chance, and a cell's row is found from its place among the table's children.
    chances = next(t for t in tables if t.queryTable().nColumns == 2).queryTable()
    check(chances.nRows == 50, "probability table has 50 rows (got %d)" % chances.nRows)
    for row, size, chance in ((1, "12", "16,7 %"), (26, "37", "84,9 %")):
        cells = [chances.getAccessibleAt(row, column) for column in (0, 1)]
        check([cell.name for cell in cells] == [size, chance],
              "row %d reads %s, %s (got %r)" % (row, size, chance, [c.name for c in cells]))
        check(chances.getRowAtIndex(cells[1].getIndexInParent()) == row,
              "the cell of row %d is found in its row" % row)
    group = next(t for t in tables if t.queryTable().nColumns == 7).queryTable()
    check(group.nRows == 30, "group grid has 30 rows of persons")
    check(group.getAccessibleAt(0, 0).name == "1", "the first cell is person 1, not a header")

    # A draw through the button's action: the results read with their values.
    button = find(window, pyatspi.ROLE_PUSH_BUTTON, pattern=r"Aantal groepen = \d+")
    check(button is not None and button.name == "Aantal groepen = 0", "draw button reads 0")
    names = Events("object:property-change:accessible-name")
    shown = Events("object:state-changed:showing")
    do_action(button, "Press")
    wait_for(lambda: button.name == "Aantal groepen = 1" or None, "the first draw")
    favourable = find(window, pyatspi.ROLE_LABEL, pattern=r"Aantal gunstige groepen: [01]")
    percentage = find(window, pyatspi.ROLE_LABEL,
                      pattern=r"Procent gunstige groepen: (0,0|100,0) %")
    chance = find(window, pyatspi.ROLE_LABEL, name="Theoretische kans P(n): 70,6 %")
    check(favourable is not None, "the favourable count reads with its value")
    check(percentage is not None, "the percentage reads with its value")
    check(chance is not None, "P(30) reads 70,6 %")
    check(names.arrived_from(percentage), "the percentage's change is told")
    check(re.fullmatch(r"[01] gunstige groepe?n? van 1, (0,0|100,0) %", button.description or "")
          is not None, "the draw button sums up: %r" % button.description)
    # The draw is announced by a notification shown anew, which Orca speaks.
    notification = find(window, pyatspi.ROLE_NOTIFICATION)
    # Which birthdays the clock's seed draws is not known: past three shared days the rest are
    # counted ("en nog 2 gedeelde verjaardagen").
    drawn = r"Groep 1: (niet gunstig|gunstig, personen \d+(, \d+)* en \d+ op \d+ \w+" \
            r"(, \d+(, \d+)* en \d+ op \d+ \w+)*( en nog \d+ gedeelde verjaardagen?)?)\. " \
            r"[01] gunstige groepe?n? van 1, (0,0|100,0) %"
    check(notification is not None and re.fullmatch(drawn, notification.name) is not None,
          "the draw is announced: %r" % (notification.name if notification else None))
    check(shown.arrived_from(notification), "the announcement is shown anew")

    # The sound option's items read as themselves, inside the group that names them.
    sound = find(window, pyatspi.ROLE_PANEL, name="Geluid")
    items = sorted(node.name for node in descendants(sound)
                   if node.getRole() == pyatspi.ROLE_RADIO_BUTTON) if sound else []
    check(items == ["aan", "uit"], "the sound option's items are aan and uit (got %r)" % items)

    # Starting over is announced.
    shown.seen.clear()
    menu_bar = find(window, pyatspi.ROLE_MENU_BAR)
    start_over = find(menu_bar, pyatspi.ROLE_MENU_ITEM, name="Nieuw  Aantal Personen ")
    do_action(start_over, start_over.queryAction().getName(0))
    check(wait_until(lambda: notification.name == "Tellers op nul, groepen van 30 personen"),
          "starting over is announced: %r" % notification.name)

    # The explanation reads sentence by sentence, under a short name.
    info = find(menu_bar, pyatspi.ROLE_MENU_ITEM, name="INFO")
    do_action(info, info.queryAction().getName(0))
    info_window = wait_for(
        lambda: find(application(pid), pyatspi.ROLE_FRAME, "Info verjaardagsprobleem"),
        "the information window")
    memo = wait_for(lambda: find(info_window, pyatspi.ROLE_TEXT), "the explanation")
    check(memo.name == "Uitleg", "the explanation is named Uitleg (got %r)" % memo.name)
    explanation = memo.queryText()
    first = explanation.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_SENTENCE_START)[0]
    check(first.startswith("Bij het verjaardagsprobleem") and first.rstrip().endswith("."),
          "the first sentence reads whole: %r" % first)

    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
