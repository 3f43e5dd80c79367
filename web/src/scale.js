// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the desktop layout's pixel positions and is scaled as a whole to the viewport,
// from the first frame on: a laptop, a projector and a tablet each see all of it. Where that
// would make its text too small to read (a phone, or a browser zoomed far in), the page is laid
// out for a narrow screen instead: one column at its own size. With the course panel shown, the
// panel stands beside the window or under it, whichever lets both be larger, or over the window
// where the screen cannot hold both at the window's own size.
// What this module decides lives in the document (the root's --schaal, --breedte, --hoogte and
// data-schikking), so the copy in the page's head and the one in its body agree without sharing
// a variable.
const tussenruimte = 8;
const venster = {breedte: 727, hoogte: 578};
const schikkingen = {
    alleen: venster,
    naast: {breedte: venster.breedte + tussenruimte + 560, hoogte: venster.hoogte},
    onder: {breedte: venster.breedte, hoogte: venster.hoogte + tussenruimte + 360},
};
// Below this scale the window's smallest text (11 pixels) gets too small to read, and the page
// takes the narrow layout.
export const kleinsteSchaal = 0.8;
// The window grows with a large screen up to this scale and no further, so that the browser's
// zoom enlarges it beyond (a fit without limit would shrink it back by the same factor).
export const grootsteSchaal = 1.5;

// The narrow layout's bounds, and the style sheet's query for them (page.css holds the same), so
// that the two agree at a fractional viewport too, as a zoomed browser has.
const smalTot = {
    breedte: Math.round((venster.breedte * kleinsteSchaal - 0.1) * 10) / 10,
    hoogte: Math.round((venster.hoogte * kleinsteSchaal - 0.1) * 10) / 10,
};
export const smalleMedia = `(max-width: ${smalTot.breedte}px), (max-height: ${smalTot.hoogte}px)`;

// The arrangement for a viewport of that many CSS pixels: its name, the window's scale and the
// size of what is scaled; null for an empty viewport. 'smal' is the narrow layout at scale 1.
export function schikking({breedte, hoogte}, metVerloop) {
    const alleen = Math.min(breedte / venster.breedte, hoogte / venster.hoogte);
    if (!(alleen > 0))
        return null;
    if (breedte <= smalTot.breedte || hoogte <= smalTot.hoogte)
        return {naam: 'smal', factor: 1, breedte, hoogte};
    const beperkt = (naam, factor) => ({naam, factor: Math.min(factor, grootsteSchaal), ...schikkingen[naam]});
    if (!metVerloop)
        return beperkt('alleen', alleen);
    let beste = null;
    for (const naam of ['naast', 'onder']) {
        const maat = schikkingen[naam];
        const factor = Math.min(breedte / maat.breedte, hoogte / maat.hoogte);
        if (!beste || factor > beste.factor)
            beste = {naam, factor};
    }
    // Both at least at the desktop's own size, or the panel over the window at the window's.
    return beste.factor >= 1 ? beperkt(beste.naam, beste.factor) : {...beperkt('alleen', alleen), naam: 'over'};
}

// Whether the user's own style (a text-spacing bookmarklet, a reader's style sheet) spaces the
// text more than the desktop layout's fixed places leave room for: the probe keeps the layout's
// own line height and spacing unless such a style overrides them.
function eigenTekstruimte() {
    const proef = document.getElementById('tekstproef');
    if (!proef)
        return false;
    const stijl = getComputedStyle(proef);
    const maat = (waarde) => parseFloat(waarde) || 0;
    return maat(stijl.lineHeight) > 13.5 || maat(stijl.letterSpacing) > 0.5 ||
           maat(stijl.wordSpacing) > 0.5;
}

// Lays the page out anew for the viewport, for whether the course panel is open, and for the
// user's text spacing, which takes the narrow layout: one column, where text can take its room.
export function herschaal() {
    const verloop = document.getElementById('Form3');
    const viewport = {breedte: window.innerWidth, hoogte: window.innerHeight};
    const beste = window.matchMedia(smalleMedia).matches || eigenTekstruimte()
                      ? {naam: 'smal', factor: 1, ...viewport}
                      : schikking(viewport, Boolean(verloop && verloop.open));
    if (!beste)
        return;
    const root = document.documentElement;
    root.style.setProperty('--schaal', String(beste.factor));
    root.style.setProperty('--breedte', beste.breedte + 'px');
    root.style.setProperty('--hoogte', beste.hoogte + 'px');
    root.dataset.schikking = beste.naam;
    // The plot paints at the screen's pixels, which a new scale changes.
    window.dispatchEvent(new Event('schaal'));
}

// Scales the page now and whenever the viewport changes: in the page's head, so that the first
// frame already shows the window at its scale.
export function volgVenster() {
    herschaal();
    window.addEventListener('resize', herschaal);
}

// Lays the page out anew whenever the user's style changes the text's spacing (the probe then
// changes its size). Started after the first frame: reading the probe's style before it would
// make the browser work out the whole page's style while it is still being read.
export function volgTekstruimte() {
    const proef = document.getElementById('tekstproef');
    let ruim = eigenTekstruimte();
    if (ruim)
        herschaal();
    new ResizeObserver(() => {
        if (eigenTekstruimte() !== ruim) {
            ruim = !ruim;
            herschaal();
        }
    }).observe(proef);
}

// The factor the window is shown at.
export function schaalFactor() {
    return parseFloat(document.documentElement.style.getPropertyValue('--schaal')) || 1;
}
