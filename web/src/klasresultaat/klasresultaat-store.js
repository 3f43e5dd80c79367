// SPDX-License-Identifier: GPL-3.0-or-later
// Where the teacher's classes and their codes are kept between visits: the browser's localStorage,
// one key per class's list (the first class under the key the one list had before there were
// classes, the others under that key with the class's number after it) and one for the list of
// classes, each as the engine's text. This is the page's Klasopslag: it only reads, writes a
// whole text, and sets a text aside under a key of its own; the class window's controller decides
// when, and what to tell the teacher. A storage the browser refuses is said to be refused, never
// replaced by one that silently keeps nothing.
export const sleutel = 'verjaardagsprobleem.klascodes';
export const klassenSleutel = 'verjaardagsprobleem.klassen';
export const opzijSleutel = `${sleutel}.onleesbaar-`;

// The key of a kept text: kKlassen (0) the list of classes, else a class's list by its number.
export function sleutelVan(lijst) {
    if (lijst === 0)
        return klassenSleutel;
    return lijst === 1 ? sleutel : `${sleutel}.${lijst}`;
}

// Whether a key is one of this store's (for the storage events of another tab).
export function isKlassleutel(key) {
    return key === klassenSleutel || key === sleutel || /^verjaardagsprobleem\.klascodes\.\d+$/.test(key);
}

// engine: its Klasopslag and Opslagfout. opslag(): the Storage, read at each use, as a browser
// may refuse it by throwing (or give none); nu(): the time for the key of a text set aside.
export function KlasresultaatStore(engine, {opslag = () => globalThis.localStorage,
                                            nu = () => new Date()} = {}) {
    const {Opslagfout} = engine;

    function storage() {
        const gevonden = opslag();
        if (!gevonden)
            throw new DOMException('localStorage is not available', 'SecurityError');
        return gevonden;
    }

    // What went wrong, as the controller tells it; the browser's own words only where the kind
    // says too little.
    function fout(e) {
        const naam = e?.name ?? '';
        if (naam === 'QuotaExceededError' || naam === 'NS_ERROR_DOM_QUOTA_REACHED')
            return {soort: Opslagfout.Vol, detail: ''};
        if (naam === 'SecurityError')
            return {soort: Opslagfout.Geweigerd, detail: ''};
        return {soort: Opslagfout.Anders, detail: String(e?.message ?? e ?? '')};
    }

    return engine.Klasopslag.implement({
        // A storage that cannot be read at all counts as refused: what it may hold is then never
        // written over.
        Lees(lijst) {
            try {
                return {toegestaan: true, tekst: storage().getItem(sleutelVan(lijst)) ?? undefined};
            } catch (e) {
                return {toegestaan: false, tekst: undefined};
            }
        },
        Bewaar(lijst, tekst) {
            try {
                storage().setItem(sleutelVan(lijst), tekst);
                return {soort: Opslagfout.Geen, detail: ''};
            } catch (e) {
                return fout(e);
            }
        },
        // Under a key with the time in it (and a number, where that key is taken).
        ZetOpzij(lijst, verplaatsen) {
            try {
                const gevonden = storage();
                const tekst = gevonden.getItem(sleutelVan(lijst));
                if (tekst === null)
                    return null;
                const stempel = nu().toISOString().replace(/[-:]/g, '').replace(/\..*/, '');
                const begin = `${sleutelVan(lijst)}.onleesbaar-`;
                let opzij = `${begin}${stempel}`;
                for (let poging = 2; gevonden.getItem(opzij) !== null; ++poging) {
                    if (poging > 100)
                        return null;
                    opzij = `${begin}${stempel}-${poging}`;
                }
                gevonden.setItem(opzij, tekst);
                if (verplaatsen)
                    gevonden.removeItem(sleutelVan(lijst));
                return opzij;
            } catch (e) {
                return null;
            }
        },
        Plaats(lijst) {
            return sleutelVan(lijst);
        },
    });
}
