// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page uses it: the decimal separator the engine writes its
// numbers with, as the desktop program takes its locale's, the plot's thousands separator, and
// the language the printed date is written in. A browser's language need not be a valid tag
// (WebKitGTK under LANG=C gives "C", which every Intl call refuses): the page then writes Dutch.
//
// The browser's first number format costs some 50 ms on a slow laptop (it loads the language
// data), so the page has its separators worked out in a worker while the engine starts.

// The language of the page's numbers and date: the browser's, or Dutch where that is no tag.
export function paginaTaal(taal) {
    try {
        if (typeof taal === 'string' && Intl.getCanonicalLocales(taal).length === 1)
            return taal;
    } catch (e) {
        // not a tag: RangeError
    }
    return 'nl';
}

// The decimal separator and the separator between the thousands, as a language (a valid tag)
// writes 1 000 000.5. Self-contained, so that a worker can run it from its source text.
function scheidingstekensVan(taal) {
    const delen = new Intl.NumberFormat(taal).formatToParts(1000000.5);
    const deel = (type) => delen.find((d) => d.type === type)?.value;
    return {decimaal: deel('decimal') ?? '.', groep: deel('group') ?? ''};
}

const tekensPerTaal = new Map();

// The separators of the browser's language (any text), at once.
export function getalTekens(taal) {
    const geldig = paginaTaal(taal);
    if (!tekensPerTaal.has(geldig))
        tekensPerTaal.set(geldig, scheidingstekensVan(geldig));
    return tekensPerTaal.get(geldig);
}

// The same, worked out off the page's thread: a promise. Where a worker cannot be made, fails or
// has not answered within a second, on the page's thread after all.
export function getalTekensApart(taal) {
    const geldig = paginaTaal(taal);
    return new Promise((resolve) => {
        let adres = null;
        let werker = null;
        let klok = null;
        const klaar = (tekens) => {
            clearTimeout(klok);
            werker?.terminate();
            if (adres)
                URL.revokeObjectURL(adres);
            tekensPerTaal.set(geldig, tekens);
            resolve(tekens);
        };
        const opDezeDraad = () => klaar(getalTekens(geldig));
        try {
            const bron = `const scheidingstekensVan = ${scheidingstekensVan};\n` +
                         'onmessage = (e) => postMessage(scheidingstekensVan(e.data));';
            adres = URL.createObjectURL(new Blob([bron], {type: 'text/javascript'}));
            werker = new Worker(adres);
        } catch (e) {
            opDezeDraad();
            return;
        }
        werker.onmessage = ({data}) => klaar(data);
        werker.onerror = opDezeDraad;
        klok = setTimeout(opDezeDraad, 1000);
        werker.postMessage(geldig);
    });
}

export const decimaalteken = (taal) => getalTekens(taal).decimaal;
// The separator between the thousands of the plot's numbers, as the language writes a million.
export const scheidingsteken = (taal) => getalTekens(taal).groep;
