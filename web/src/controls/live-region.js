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
