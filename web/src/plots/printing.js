// SPDX-License-Identifier: GPL-3.0-or-later
// The plots on paper: whether the page is being printed (from beforeprint to afterprint), the
// density a plot is drawn at then, and each plot drawn at once for the print and again for the
// screen after it.

// On paper a plot is drawn at three pixels to the CSS pixel at least, so it prints sharp.
const afdrukDichtheid = 3;
let afdrukken = false;
// Before any plot's own handler (volgAfdruk), so that a plot drawn for the print knows it is.
window.addEventListener('beforeprint', () => {
    afdrukken = true;
});
window.addEventListener('afterprint', () => {
    afdrukken = false;
});

export function wordtAfgedrukt() {
    return afdrukken;
}

// The pixels to the CSS pixel a plot is drawn at, the screen's (scherm) or paper's.
export function tekenDichtheid(scherm) {
    return afdrukken ? Math.max(afdrukDichtheid, scherm) : scherm;
}

// Draws at once (teken) before the page is printed, and plans a drawing at the screen's density
// (plan) after.
export function volgAfdruk(teken, plan) {
    window.addEventListener('beforeprint', teken);
    window.addEventListener('afterprint', plan);
}
