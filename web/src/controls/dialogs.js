// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modal boxes: a message a user closes with OK, and a question with two answers; a
// modal window's opening; and the Escape of a window that is not modal.
import {commandKey} from './command-key.js';

// The messages and questions the page has shown modally, for messageOpen: the :modal selector is
// Safari's only from 15.6 on.
const messages = new Set();

// The page's modal windows (ModalWindow), of which one at a time is open.
const modalWindows = new Set();

// A window's body that holds the focus for a frame, and the control the focus goes on to
// (ModalWindow's focus): a message shown meanwhile gives the focus back to that control.
const focusPassingOn = new WeakMap();

// Whether a message or a question waits for its answer, so that no command of the page runs.
function messageOpen() {
    for (const dialog of messages) {
        if (dialog.open)
            return true;
    }
    return false;
}

// Closes the page's modal window that is open, for another window that takes the focus, and
// gives where the focus goes back to when that one closes: where it was before the closed one
// opened. Undefined where none was open.
function closeModalWindow() {
    for (const window of modalWindows) {
        if (window.open())
            return window.handOver();
    }
    return undefined;
}

// Shows a window or a question modally. What the live regions behind it said has been said: they
// are emptied first, as a screen reader would read them again when the page behind comes back.
export function showModalWindow(dialog) {
    for (const region of document.querySelectorAll('[role=status]')) {
        if (!dialog.contains(region) && region.textContent !== '')
            region.textContent = '';
    }
    dialog.showModal();
}

// Whether the focus can go back to this element: still in the page, enabled and laid out (neither
// it nor a box around it hidden). checkVisibility tells the last where the browser has it (Safari
// from 17.4); an element without a box has no client rectangles.
export function canTakeFocus(element) {
    if (!element || !element.isConnected || element.disabled)
        return false;
    return typeof element.checkVisibility === 'function' ? element.checkVisibility()
                                                         : element.getClientRects().length > 0;
}

// Firefox takes the page behind a modal window out of its accessibility tree as the window opens,
// and Orca then moves into the window without a word, to its first text; the focus that follows
// is said without the window's name, which was that text, the title. There the title is left to
// name the window, and the window's body below it is a group named by that title: the focus's
// move into the body from the title bar says the window's name, then the control. (A dialog of
// its own there would make Orca take the focus's move for a new window and leave its focus mode,
// so that the arrow keys no longer reach the control. Where the window's focus starts in a text
// field, Orca moves there at once and the name would go unsaid: see ModalWindow's focus.) Chromium says the window's
// name as the focus moves in, and gets neither.
export const modalTakesPageOut = /\bGecko\/\d/.test(globalThis.navigator?.userAgent ?? '');

// Runs fn once the next frame is drawn: a browser may deliver a key at the start of a frame, so
// that a change made then and one in the next animation frame reach a screen reader as one.
export function afterNextFrame(fn) {
    requestAnimationFrame(() => requestAnimationFrame(fn));
}

// Whether a control is one Orca enters in its focus mode as it takes the focus: a text field.
function isTextField(control) {
    return control instanceof HTMLTextAreaElement ||
           (control instanceof HTMLInputElement && !['button', 'checkbox', 'radio', 'submit'].includes(control.type));
}

// A window of the page shown modally from a command (the bar's item, its key, the context menu):
// shown, it keeps where the focus came from and gives the focus back there when it closes, or to
// the command itself where that place is gone; its own close button closes it. One modal window
// is open at a time: one opened from another takes its place, as on the desktop each command
// brings its own window forward, and gives the focus back where the other would have. body: the
// window below its title bar.
export function ModalWindow(dialog, command, closeButton, body) {
    if (modalTakesPageOut && body) {
        const title = dialog.getAttribute('aria-labelledby');
        document.getElementById(title).setAttribute('aria-hidden', 'true');
        body.setAttribute('role', 'group');
        body.setAttribute('aria-labelledby', title);
    }
    let returnTo = null;
    let handedOver = false;
    dialog.addEventListener('close', () => {
        if (handedOver)
            handedOver = false;
        else
            (canTakeFocus(returnTo) ? returnTo : command).focus();
    });
    closeButton.addEventListener('click', () => {
        if (dialog.open)
            dialog.close();
    });
    const window = {
        open: () => dialog.open,
        // Closes it for another window, which takes the focus; where this one's focus went back.
        handOver() {
            handedOver = true;
            dialog.close();
            return returnTo;
        },
        // Shows the window if it is not shown yet, and says whether it was not. from: where the
        // focus goes back to.
        show(from) {
            if (dialog.open)
                return false;
            const before = closeModalWindow();
            returnTo = before !== undefined ? before : from && from !== document.body ? from : null;
            showModalWindow(dialog);
            return true;
        },
        // Brings the focus to a control of the window. Where Firefox takes the page out of its
        // tree and the control is a text field, Orca would move there at once without the window's
        // name: the focus goes to the window's body first, which says the name, and to the field once
        // a frame is drawn, unless it has moved on meanwhile.
        focus(control) {
            if (!modalTakesPageOut || !body || !isTextField(control)) {
                control.focus();
                return;
            }
            body.tabIndex = -1;
            body.focus();
            focusPassingOn.set(body, control);
            afterNextFrame(() => {
                focusPassingOn.delete(body);
                if (document.activeElement === body)
                    control.focus();
                body.removeAttribute('tabindex');
            });
        },
    };
    modalWindows.add(window);
    return window;
}

// A window's command: its item in the bar, and Ctrl (on a Mac Cmd too) with its letter, from any
// control of any window of the page. The letter is often the browser's own as well (Ctrl+K,
// Ctrl+E search); the page takes it only while it has the focus, and not while a modal message
// waits for its answer. A window that is not modal (the course window) stands behind the modal
// ones: its command first closes the modal window that is open, whose place the focus then goes
// back to when this one closes. open(from): from is where the focus goes back to, where given.
export function windowCommand(command, letter, open, {modal = true} = {}) {
    const run = () => {
        const before = modal ? undefined : closeModalWindow();
        if (before === undefined)
            open();
        else
            open(before);
    };
    command.addEventListener('click', run);
    document.addEventListener('keydown', (event) => {
        if (commandKey(event) && !event.altKey && !event.shiftKey && event.key.toLowerCase() === letter &&
            !messageOpen()) {
            event.preventDefault();
            run();
        }
    });
}

// A message in a modal box (an alertdialog with its text element); shown as given, never read as
// markup. A second message while it is open takes the first one's place. onClose: after OK or
// Escape.
export function MessageBox(dialog, text, onClose) {
    dialog.addEventListener('close', onClose);
    return {
        show(message) {
            text.textContent = message;
            if (!dialog.open) {
                messages.add(dialog);
                dialog.showModal();
            }
        },
        isOpen: () => dialog.open,
    };
}

// A non-modal dialog has no Escape of its own: the window's own way of closing takes it, so the
// focus goes back where it belongs.
export function closeOnEscape(dialog, close) {
    dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
            event.preventDefault();
            close();
        }
    });
}

// A modal question or notice over a window, answered with its buttons (yes and no, each a form
// button with the value 'ja' or 'nee') or Escape. The focus goes back where it was when closed.
export function QuestionBox(dialog, text, yes, no) {
    function show(message, yesText, noText) {
        text.textContent = message;
        yes.textContent = yesText;
        no.textContent = noText ?? '';
        no.hidden = noText === undefined;
        dialog.returnValue = '';
        const back = focusPassingOn.get(document.activeElement) ?? document.activeElement;
        messages.add(dialog);
        showModalWindow(dialog);
        // The safe answer first: Enter on a question keeps what it asks about.
        (noText === undefined ? yes : no).focus();
        return new Promise((resolve) => {
            dialog.addEventListener('close', () => {
                if (back && back.isConnected)
                    back.focus();
                resolve(dialog.returnValue);
            }, {once: true});
        });
    }
    return {
        // Resolves with 'ja', 'nee', or '' for Escape.
        ask: (message, yesText, noText) => show(message, yesText, noText),
        tell: (message, okText) => show(message, okText),
    };
}
