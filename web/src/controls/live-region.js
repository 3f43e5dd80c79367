// SPDX-License-Identifier: GPL-3.0-or-later
// A live region (role=status) through which a screen reader says a sentence wherever the focus
// is. The same sentence twice is a change too, so that it is said again.
// The region keeps one text node from its first sentence on, and each sentence changes that
// node's text: Firefox reads a live region's change only while the text it announces is still
// there, and a node replaced by the next sentence (a draw 2 s after the last) is dropped unread.
export function say(region, sentence) {
    const text = region.firstChild;
    if (!(text instanceof Text) || text.nextSibling)
        region.replaceChildren(document.createTextNode(sentence));
    else
        text.data = text.data === sentence ? sentence + '\u00a0' : sentence;
}

// Whether the browser says a closed choice's new item itself as the arrow keys change it: Firefox
// and Chromium do, WebKit does not (the controller's sentence, which begins with the item, is all
// a screen reader says there). They report the change of a native select alike, so no behaviour
// of the page tells them apart: Gecko names itself in its user agent ("Gecko/20100101"), the
// others only as "like Gecko"; Chromium names itself Chrome (HeadlessChrome without a screen), WebKitGTK and Safari do not.
const userAgent = globalThis.navigator?.userAgent ?? '';
const gecko = /\bGecko\/\d/.test(userAgent);
export const choiceReadByBrowser = gecko || /Chrome\/\d/.test(userAgent);

// A sentence answering a choice's change, without the new item it begins with ("366 dagen. ...",
// "3B: 30 codes") where the browser has said that item already: the item, then the result, once.
export function zonderGelezenItem(sentence, choice, readByBrowser = choiceReadByBrowser) {
    const item = choice.selectedOptions?.[0]?.text;
    const begint = item && ['. ', ': '].some((na) => sentence.startsWith(item + na));
    return readByBrowser && begint ? sentence.slice(item.length + 2) : sentence;
}

// Chromium reports a closed choice's item as newly selected when the choice first comes into
// view and when its items change, wherever the focus is, and Orca then reads that choice out of
// turn ("Jaar keuzevak ingevouwen 365 dagen") between the window's name and its focused control,
// or before the sentence that answers an action. Such a change is made while the choices without
// the focus are kept out of the accessibility tree (aria-hidden; hidden from view, Chromium gives
// the choice back without its name and item), until the user's next key, press, text or focus in
// the window (within), or a moment later: Chromium may take a few hundred milliseconds to pass
// the tree on. Firefox reports no such change, and a choice hidden and shown again there sends
// Orca out of its focus mode.
export const quietMilliseconds = 1000;

export function quietChoices(choices, change = () => {}, within = null, reportsItems = !gecko) {
    const quiet = !reportsItems ? [] : choices.filter((choice) => choice !== document.activeElement &&
                                                               !choice.hasAttribute('aria-hidden'));
    for (const choice of quiet)
        choice.setAttribute('aria-hidden', 'true');
    change();
    if (quiet.length === 0)
        return;
    const events = ['keydown', 'pointerdown', 'input', 'focusin'];
    const show = () => {
        clearTimeout(timer);
        for (const type of events)
            within?.removeEventListener(type, show, true);
        for (const choice of quiet)
            choice.removeAttribute('aria-hidden');
    };
    const timer = setTimeout(show, quietMilliseconds);
    for (const type of events)
        within?.addEventListener(type, show, true);
}
