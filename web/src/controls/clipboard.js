// SPDX-License-Identifier: GPL-3.0-or-later
// Text and pictures onto the clipboard. A page opened from disk may not have the asynchronous
// clipboard; the old copy command over a selected field does the same there.

// Puts the text on the clipboard; veld: a text field or area that holds it, for the old way.
export async function copyText(tekst, veld = null) {
    try {
        await navigator.clipboard.writeText(tekst);
        return true;
    } catch (e) {
        return copyTheOldWay(tekst, veld);
    }
}

function copyTheOldWay(tekst, veld) {
    const terug = document.activeElement;
    let hulp = veld;
    if (!hulp) {
        hulp = document.createElement('textarea');
        hulp.value = tekst;
        hulp.setAttribute('readonly', '');
        hulp.className = 'alleen-voorlezen';
        hulp.setAttribute('aria-hidden', 'true');
        document.body.append(hulp);
    }
    hulp.select();
    let gelukt = false;
    try {
        gelukt = document.execCommand('copy');
    } catch (e) {
        gelukt = false;
    }
    if (hulp !== veld)
        hulp.remove();
    if (terug && terug !== document.activeElement && terug.isConnected)
        terug.focus();
    return gelukt;
}

// Puts the canvas's picture on the clipboard, where the browser allows it.
export async function copyPicture(canvas) {
    try {
        const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
        await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
        return true;
    } catch (e) {
        return false;
    }
}
