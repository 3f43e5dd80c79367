// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the desktop layout's pixel positions and is scaled as a whole to the viewport,
// from the first frame on: a laptop, a projector and a tablet each see all of it. With the course
// panel shown, the panel stands beside the window or under it, whichever lets both be larger.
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

// The arrangement that shows the window, and the course panel when it is shown, the largest in
// a viewport of that many CSS pixels; null for an empty viewport.
export function schikking({breedte, hoogte}, metVerloop) {
    let beste = null;
    for (const naam of metVerloop ? ['naast', 'onder'] : ['alleen']) {
        const maat = schikkingen[naam];
        const factor = Math.min(breedte / maat.breedte, hoogte / maat.hoogte);
        if (!beste || factor > beste.factor)
            beste = {naam, factor, ...maat};
    }
    return beste.factor > 0 ? beste : null;
}

// Lays the page out anew for the viewport and for whether the course panel is open.
export function herschaal() {
    const verloop = document.getElementById('Form3');
    const beste = schikking({breedte: window.innerWidth, hoogte: window.innerHeight},
                            Boolean(verloop && verloop.open));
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

// Scales the page now and whenever the viewport changes.
export function volgVenster() {
    herschaal();
    window.addEventListener('resize', herschaal);
}

// The factor the window is shown at.
export function schaalFactor() {
    return parseFloat(document.documentElement.style.getPropertyValue('--schaal')) || 1;
}
