// SPDX-License-Identifier: GPL-3.0-or-later
// The device's share sheet (navigator.share): on a phone or a tablet the way to send a text into a
// chat, a mail or the school's app. Most desktop browsers have none; the page then offers none.

// Whether the browser can open the share sheet with a text.
export function hasShareSheet() {
    if (typeof navigator.share !== 'function')
        return false;
    return typeof navigator.canShare !== 'function' || navigator.canShare({text: '-'});
}

// Opens the share sheet with the text: 'gedeeld' once an app took it, 'afgebroken' where the user
// closed the sheet (a choice, not a failure), 'mislukt' where the browser refused.
export async function shareText(tekst) {
    try {
        await navigator.share({text: tekst});
        return 'gedeeld';
    } catch (e) {
        return e?.name === 'AbortError' ? 'afgebroken' : 'mislukt';
    }
}
