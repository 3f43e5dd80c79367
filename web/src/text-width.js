// SPDX-License-Identifier: GPL-3.0-or-later
// Text widths on a canvas from each character's own width, measured once per font. Measuring a
// whole string shapes it and keeps the result in the browser's shaping cache, one entry per
// distinct string: a run that shows ever-new numbers for a whole lesson would fill it without end.
// The sum of the characters leaves out kerning, a fraction of a pixel in these texts.

const perLetter = new Map();

function letterMaten(context) {
    let maten = perLetter.get(context.font);
    if (!maten) {
        maten = new Map();
        perLetter.set(context.font, maten);
    }
    return maten;
}

function letterBreedte(context, maten, letter) {
    let breedte = maten.get(letter);
    if (breedte === undefined) {
        breedte = context.measureText(letter).width;
        maten.set(letter, breedte);
    }
    return breedte;
}

// The width of tekst in the context's current font.
export function tekstBreedte(context, tekst) {
    const maten = letterMaten(context);
    let breedte = 0;
    for (const letter of tekst)
        breedte += letterBreedte(context, maten, letter);
    return breedte;
}
