// SPDX-License-Identifier: GPL-3.0-or-later
// Where the class's codes are kept between visits: the browser's localStorage, under one key, as
// the engine's text of the list. This is the page's Klasopslag: it only reads, writes the whole
// text, and sets a text aside under a key of its own; the class window's controller decides when,
// and what to tell the teacher. A storage the browser refuses is said to be refused, never
// replaced by one that silently keeps nothing.
export const sleutel = 'verjaardagsprobleem.klascodes';
export const opzijSleutel = `${sleutel}.onleesbaar-`;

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
        Lees() {
            try {
                return {toegestaan: true, tekst: storage().getItem(sleutel) ?? undefined};
            } catch (e) {
                return {toegestaan: false, tekst: undefined};
            }
        },
        Bewaar(tekst) {
            try {
                storage().setItem(sleutel, tekst);
                return {soort: Opslagfout.Geen, detail: ''};
            } catch (e) {
                return fout(e);
            }
        },
        // Under a key with the time in it (and a number, where that key is taken).
        ZetOpzij(verplaatsen) {
            try {
                const gevonden = storage();
                const tekst = gevonden.getItem(sleutel);
                if (tekst === null)
                    return null;
                const stempel = nu().toISOString().replace(/[-:]/g, '').replace(/\..*/, '');
                let opzij = `${opzijSleutel}${stempel}`;
                for (let poging = 2; gevonden.getItem(opzij) !== null; ++poging) {
                    if (poging > 100)
                        return null;
                    opzij = `${opzijSleutel}${stempel}-${poging}`;
                }
                gevonden.setItem(opzij, tekst);
                if (verplaatsen)
                    gevonden.removeItem(sleutel);
                return opzij;
            } catch (e) {
                return null;
            }
        },
        Plaats() {
            return sleutel;
        },
    });
}
