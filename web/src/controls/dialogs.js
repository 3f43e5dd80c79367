// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modal boxes: a message a user closes with OK, and a question with two answers; a
// modal window's opening; and the Escape of a window that is not modal.
import {commandKey} from './command-key.js';

// The dialogs the page has shown modally, for modalOpen: the :modal selector is Safari's only from
// 15.6 on.
const modalDialogs = new Set();

function openModally(dialog) {
    modalDialogs.add(dialog);
    dialog.showModal();
}

// Whether a window or a box of the page is open modally, so that the keys of the page behind it
// do nothing.
export function modalOpen() {
    for (const dialog of modalDialogs) {
        if (dialog.open)
            return true;
    }
    return false;
}

// Shows a window or a question modally. What the live regions behind it said has been said: they
// are emptied first, as a screen reader would read them again when the page behind comes back.
export function showModalWindow(dialog) {
    for (const region of document.querySelectorAll('[role=status]')) {
        if (!dialog.contains(region) && region.textContent !== '')
            region.textContent = '';
    }
    openModally(dialog);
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

// A window of the page shown modally from a command (the bar's item, its key, the context menu):
// shown, it keeps where the focus came from and gives the focus back there when it closes, or to
// the command itself where that place is gone; its own close button closes it.
export function ModalWindow(dialog, command, closeButton) {
    let returnTo = null;
    dialog.addEventListener('close', () => {
        (canTakeFocus(returnTo) ? returnTo : command).focus();
    });
    closeButton.addEventListener('click', () => {
        if (dialog.open)
            dialog.close();
    });
    return {
        // Shows the window if it is not shown yet, and says whether it was not. from: where the
        // focus goes back to.
        show(from) {
            if (dialog.open)
                return false;
            returnTo = from && from !== document.body ? from : null;
            showModalWindow(dialog);
            return true;
        },
    };
}

// A window's command: its item in the bar, and Ctrl (on a Mac Cmd too) with its letter. The letter
// is often the browser's own as well (Ctrl+K, Ctrl+E search); the page takes it only while it has
// the focus, and not while a modal message waits for its answer.
export function windowCommand(command, letter, open) {
    command.addEventListener('click', () => open());
    document.addEventListener('keydown', (event) => {
        if (commandKey(event) && !event.altKey && !event.shiftKey && event.key.toLowerCase() === letter &&
            !document.querySelector('#Foutmelding[open], #KlasMelding[open]')) {
            event.preventDefault();
            open();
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
            if (!dialog.open)
                openModally(dialog);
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
        const back = document.activeElement;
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
