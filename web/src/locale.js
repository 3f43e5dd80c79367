// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page uses it: the decimal separator the engine writes its
// numbers with, as the desktop program takes its locale's, and the plot's thousands separator.
// Both come from one number format, made once: a number format is costly to make (it loads the
// language's data), so the page makes it after its first frame.

const tekensPerTaal = new Map();

// The decimal separator and the separator between the thousands, as the language writes
// 1 000 000.5; a language no browser knows takes a point and the default grouping.
export function getalTekens(taal) {
    let tekens = tekensPerTaal.get(taal);
    if (tekens)
        return tekens;
    const deel = (notatie, type) => notatie.formatToParts(1000000.5).find((d) => d.type === type);
    let notatie;
    try {
        notatie = new Intl.NumberFormat(taal);
    } catch (e) {
        notatie = null;
    }
    const groep = deel(notatie ?? new Intl.NumberFormat(), 'group');
    const decimaal = notatie && deel(notatie, 'decimal');
    tekens = {decimaal: decimaal ? decimaal.value : '.', groep: groep ? groep.value : ''};
    tekensPerTaal.set(taal, tekens);
    return tekens;
}

export const decimaalteken = (taal) => getalTekens(taal).decimaal;
// The separator between the thousands of the plot's numbers, as the language writes a million.
export const scheidingsteken = (taal) => getalTekens(taal).groep;
