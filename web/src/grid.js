// SPDX-License-Identifier: GPL-3.0-or-later
// A table on screen over one of the engine's text tables, whose row 0 holds the column headers
// except in the empty spacer column. The page is built with the table's start (start-window.js),
// its rows without their empty cells at the end; the engine's own table is written in once, where
// it differs from that (those cells, or a language with another decimal separator). After that a
// change rewrites only the cells whose text differs, as a draw changes a few of its hundreds.
import {rasterMarkup} from './start-window.js';

export function Raster(element, cellen, vorm) {
    const kop = element.querySelector('thead');
    const romp = element.querySelector('tbody');
    const markup = rasterMarkup(cellen, vorm);
    if (kop.innerHTML !== markup.kop)
        kop.innerHTML = markup.kop;
    if (romp.innerHTML !== markup.romp)
        romp.innerHTML = markup.romp;
    const getoond = cellen.map((rij) => rij.slice());
    const vakken = Array.from(romp.rows, (tr) => Array.from(tr.cells));
    // One text node per cell, rewritten in place: cheaper than a new node per change. An empty
    // cell gets its node at its first text.
    function schrijf(vak, tekst) {
        const eerste = vak.firstChild;
        if (eerste)
            eerste.data = tekst;
        else
            vak.append(tekst);
    }
    return {
        toon(nieuw) {
            for (let r = 1; r < nieuw.length; ++r) {
                const rij = nieuw[r];
                const oud = getoond[r];
                for (let k = 0; k < rij.length; ++k) {
                    if (rij[k] !== oud[k]) {
                        oud[k] = rij[k];
                        schrijf(vakken[r - 1][k], rij[k]);
                    }
                }
            }
        },
    };
}
