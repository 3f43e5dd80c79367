// SPDX-License-Identifier: GPL-3.0-or-later
// The window is painted from the page itself well before the engine behind it runs: on a slow
// school laptop, more than a second before. What the user does in that time is kept and done
// again, in the same order, as soon as the page has started, so that no tap goes nowhere: a
// button pressed, a field's new text, an option chosen, a window's keys. Once something is kept,
// the pointer says that the page is still starting.

const kept = [];
let keeping = false;

// A user's own action (not one this module plays again) on one of the window's controls.
function keep(event) {
    if (!keeping || !event.isTrusted)
        return;
    const before = kept.length;
    remember(event);
    if (kept.length > before)
        document.documentElement.toggleAttribute('data-starting', true);
}

function remember(event) {
    const target = event.target instanceof Element ? event.target : null;
    if (event.type === 'click') {
        const button = target?.closest('button');
        if (button?.id && !button.disabled)
            kept.push(() => button.click());
    } else if (event.type === 'input' && target?.id && 'value' in target) {
        const value = target.value;
        kept.push(() => {
            target.value = value;
            target.dispatchEvent(new Event('input', {bubbles: true}));
        });
    } else if (event.type === 'change' && target?.type === 'radio') {
        kept.push(() => {
            target.checked = true;
            target.dispatchEvent(new Event('change', {bubbles: true}));
        });
    } else if (event.type === 'keydown' && (event.ctrlKey || event.metaKey || event.key.startsWith('Arrow'))) {
        // A key with Ctrl or an arrow is a command the page itself handles; other keys did what
        // they do (text, Tab, a button's click) before the page ran, and are kept as that.
        const {key, code, ctrlKey, shiftKey, altKey, metaKey} = event;
        const at = target ?? document.body;
        kept.push(() => at.dispatchEvent(new KeyboardEvent('keydown', {
            key, code, ctrlKey, shiftKey, altKey, metaKey, bubbles: true, cancelable: true,
        })));
    }
}

const kinds = ['click', 'input', 'change', 'keydown'];

// Does what was kept, in order, and stops keeping.
function replay() {
    keeping = false;
    for (const kind of kinds)
        window.removeEventListener(kind, keep, true);
    for (const action of kept.splice(0))
        action();
    document.documentElement.removeAttribute('data-starting');
}

// From the page's head on: keeps what the user does until the page's own scripts say that they
// run (the window's event "started").
export function keepEarlyInput() {
    keeping = true;
    for (const kind of kinds)
        window.addEventListener(kind, keep, true);
    window.addEventListener('started', replay, {once: true});
}
