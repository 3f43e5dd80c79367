// SPDX-License-Identifier: GPL-3.0-or-later
// Where the class's codes are kept between visits: the browser's localStorage, under one key, as
// the engine's text of the list. A kept text that the engine cannot read is never overwritten: it
// is set aside under a key of its own and the list starts empty, or, where even that fails, the
// list is not kept this time.
export const sleutel = 'verjaardagsprobleem.klascodes';

// opslag: a Storage (localStorage); lees(tekst): true when the engine took the text.
export function Klasopslag(opslag, lees, nu = () => new Date()) {
    let schrijfbaar = true;

    function zetOpzij(tekst) {
        const stempel = nu().toISOString().replace(/[-:]/g, '').replace(/\..*/, '');
        let opzij = `${sleutel}.onleesbaar-${stempel}`;
        for (let poging = 2; opslag.getItem(opzij) !== null && poging <= 100; ++poging)
            opzij = `${sleutel}.onleesbaar-${stempel}-${poging}`;
        try {
            opslag.setItem(opzij, tekst);
            opslag.removeItem(sleutel);
            return 'De bewaarde lijst met codes kon niet worden gelezen. Hij is in de opslag van ' +
                   `de browser opzijgezet als ${opzij}; de lijst begint leeg.`;
        } catch (e) {
            schrijfbaar = false;
            return 'De bewaarde lijst met codes kon niet worden gelezen en ook niet opzijgezet. ' +
                   'Nieuwe codes worden deze keer niet bewaard, zodat de oude lijst blijft zoals ' +
                   'hij is.';
        }
    }

    return {
        // Reads the kept list into the engine. Returns the notice for the teacher, or ''.
        laad() {
            let tekst = null;
            try {
                tekst = opslag.getItem(sleutel);
            } catch (e) {
                schrijfbaar = false;
                return 'De browser laat deze pagina niets bewaren; de codes gaan verloren als ' +
                       'de pagina sluit.';
            }
            if (tekst === null)
                return '';
            return lees(tekst) ? '' : zetOpzij(tekst);
        },
        // Keeps the list's text. Returns what went wrong, or ''.
        bewaar(tekst) {
            if (!schrijfbaar)
                return 'de bewaarde lijst kon niet worden gelezen en wordt niet overschreven';
            try {
                opslag.setItem(sleutel, tekst);
                return '';
            } catch (e) {
                return 'de opslag van de browser is vol of niet beschikbaar';
            }
        },
    };
}
