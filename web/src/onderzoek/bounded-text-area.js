// SPDX-License-Identifier: GPL-3.0-or-later
// A field for a pasted text that never holds more than a given number of characters, counted as
// the field counts them (UTF-16 code units, as the engine's limit and the desktop's field count
// them): a paste, a drop or a key that would take it past them is not inserted, and teLang() says
// why. A text of megabytes in a field takes the browser tens of seconds and gigabytes to lay out;
// refused before it goes in, it costs nothing. The field's maxLength stands behind this for what
// cannot be refused (an input method's composition), which the browser then cuts off.
export function BoundedTextArea(veld, maxLength, teLang) {
    veld.maxLength = maxLength;
    // Whether inserting erbij in place of the selection keeps the field within maxLength; refuses
    // the event and says so when not.
    const neemt = (event, erbij) => {
        if (veld.value.length - (veld.selectionEnd - veld.selectionStart) + erbij.length <= maxLength)
            return true;
        event.preventDefault();
        teLang();
        return false;
    };
    veld.addEventListener('beforeinput', (event) => {
        if (!event.cancelable || !event.inputType.startsWith('insert'))
            return;
        // A paste's or a typed text is in data, a drop's in dataTransfer; a line break has neither.
        neemt(event, event.data ?? event.dataTransfer?.getData('text/plain') ?? '\n');
    });
}
