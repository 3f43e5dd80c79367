// SPDX-License-Identifier: GPL-3.0-or-later
// A table on screen over one of the engine's text tables, whose row 0 holds the column headers
// except in the empty spacer column. Cells are made once; a change rewrites only the cells whose
// text differs, as a draw changes a few of its hundreds. kopNamen names, for a screen reader
// only, the columns whose header shows nothing.
export function Raster(element, cellen, spacerKolom, kopNamen = {}) {
    const kop = element.querySelector('thead');
    const romp = element.querySelector('tbody');
    const getoond = cellen.map((rij) => rij.slice());
    const vakken = cellen.map((rij, r) => {
        const tr = document.createElement('tr');
        const vakkenRij = rij.map((inhoud, k) => {
            const kopcel = r === 0 && k !== spacerKolom;
            const vak = document.createElement(kopcel ? 'th' : 'td');
            if (kopcel)
                vak.scope = 'col';
            // One text node per cell, rewritten in place: cheaper than a new node per change.
            const tekst = document.createTextNode(inhoud);
            vak.append(tekst);
            if (kopcel && inhoud === '' && kopNamen[k]) {
                const naam = document.createElement('span');
                naam.className = 'alleen-voorlezen';
                naam.textContent = kopNamen[k];
                vak.append(naam);
            }
            tr.append(vak);
            return tekst;
        });
        (r === 0 ? kop : romp).append(tr);
        return vakkenRij;
    });
    return {
        toon(nieuw) {
            for (let r = 1; r < nieuw.length; ++r) {
                const rij = nieuw[r];
                const oud = getoond[r];
                for (let k = 0; k < rij.length; ++k) {
                    if (rij[k] !== oud[k]) {
                        oud[k] = rij[k];
                        vakken[r][k].data = rij[k];
                    }
                }
            }
        },
    };
}
