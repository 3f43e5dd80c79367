// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' colours, by the role of what the engine's legend entries stand for, as the page's
// style sheet gives them (--plot-*): on white, colours that people with the common colour vision
// deficiencies tell apart (Okabe and Ito's palette); in a dark scheme and in forced colours the
// style sheet's own; on paper always the white ones. Read anew at each draw (leesKleuren), so a
// plot follows the scheme.

export const kleuren = {
    papier: 'rgb(255, 255, 255)',
    curve: 'rgb(0, 114, 178)',
    run: 'rgb(0, 114, 178)',
    pooled: 'rgb(0, 0, 0)',
    chance: 'rgb(213, 94, 0)',
    band: 'rgb(248, 221, 200)',
    bandRand: 'rgb(232, 163, 120)',
    rasterlijn: 'rgb(222, 222, 222)',
    inkt: 'rgb(32, 32, 32)',
};

// Paper is white whatever the screen's scheme: a plot drawn for print takes these.
export const opPapier = Object.freeze({...kleuren});

const eigenschappen = {
    papier: '--plot-papier',
    curve: '--plot-curve',
    run: '--plot-curve',
    pooled: '--plot-samen',
    chance: '--plot-kans',
    band: '--plot-band',
    bandRand: '--plot-bandrand',
    rasterlijn: '--plot-raster',
    inkt: '--plot-inkt',
};

// The colours a theme gives: each role's property as waarde(property) reads it, resolved by
// oplossen; a role whose property the theme leaves empty keeps its colour from vorige.
export function themaKleuren(vorige, waarde, oplossen) {
    const gekozen = {...vorige};
    for (const [rol, eigenschap] of Object.entries(eigenschappen)) {
        const tekst = waarde(eigenschap).trim();
        if (tekst)
            gekozen[rol] = oplossen(tekst);
    }
    return gekozen;
}

// System colours (Canvas, CanvasText) mean nothing to a canvas: each colour is resolved to its
// red, green and blue by a probe that forced colours leave alone.
let proef = null;

function oplossen(waarde) {
    proef.style.color = waarde;
    return getComputedStyle(proef).color;
}

// Sets kleuren to the element's theme, or to paper's while the page is printed.
export function leesKleuren(element, afdrukken) {
    if (afdrukken) {
        Object.assign(kleuren, opPapier);
        return;
    }
    if (!proef) {
        proef = document.createElement('span');
        proef.hidden = true;
        proef.style.forcedColorAdjust = 'none';
        document.body.append(proef);
    }
    const stijl = getComputedStyle(element);
    Object.assign(kleuren, themaKleuren(kleuren, (eigenschap) => stijl.getPropertyValue(eigenschap), oplossen));
}
