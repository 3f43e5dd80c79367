// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window, Form4 "Klasresultaat": paste the share codes that came in, have each
// checked by replaying its run in the engine, and see the class's result per group size against
// P(n) with a funnel of every student's run. The list is kept in the browser between visits.
// Long replays go in slices between which the page keeps responding; their rows say "wordt
// nagerekend" until done.
import {Klasopslag} from './class-store.js';
import {Klastabelweergave} from './class-table.js';
import {Trechter} from './funnel-plot.js';

// Replay for about this long at a time, then let the page handle its events and paint.
const plakMilliseconden = 30;
// Birthdays per call into the engine between two looks at the clock.
const personenPerStap = 200_000;

export function Klasvenster(engine, decimaalteken, scheidingsteken, opslag = browserOpslag()) {
    const element = (id) => document.getElementById(id);
    const klas = engine.klas;
    const venster = element('Form4');
    const codes = element('Codes');
    const samenvatting = element('Samenvatting');
    const keuze = element('TrechterAantal');
    const klastabel = Klastabelweergave(element('Klastabel'), {kiesbaar: true,
                                                                bijVerwijderen: verwijder});
    const totaaltabel = Klastabelweergave(element('Totaaltabel'));
    const trechter = Trechter(engine, element('Trechter'), element('TrechterBeschrijving'),
                              decimaalteken, scheidingsteken);
    const melding = Melding();

    const bewaarplaats = Klasopslag(opslag ?? geenOpslag, (tekst) => klas.lees(tekst));
    // The store could not be read: said once, when the window is first shown.
    let opslagMelding = '';
    let geladen = false;
    let gekozenAantal = 0;
    let bezig = false;
    let terugNaar = null;

    function vertel(zin) {
        // The same sentence twice is a change too, so a screen reader says it again.
        samenvatting.textContent = samenvatting.textContent === zin ? zin + '\u00a0' : zin;
    }

    function toonKlas() {
        klastabel.toon(klas.klasTabel(decimaalteken));
        const totalen = klas.totaalTabel(decimaalteken);
        totaaltabel.toon(totalen);
        const aantallen = totalen.slice(1).map((rij) => Number(rij[0]));
        if (!aantallen.includes(gekozenAantal))
            gekozenAantal = klas.grootsteAantal();
        const opties = aantallen.map(String).join(' ');
        if (keuze.dataset.opties !== opties) {
            keuze.dataset.opties = opties;
            keuze.replaceChildren(...aantallen.map((n) => new Option(String(n), String(n))));
        }
        keuze.value = String(gekozenAantal);
        keuze.disabled = aantallen.length === 0;
        trechter.toon(gekozenAantal);
    }

    // Replays until the time of one slice is up; true once nothing is left.
    function narekenPlak() {
        const tot = performance.now() + plakMilliseconden;
        let klaar = klas.nareken(personenPerStap);
        while (!klaar && performance.now() < tot)
            klaar = klas.nareken(personenPerStap);
        return klaar;
    }

    function nareken() {
        if (bezig)
            return;
        bezig = true;
        const verder = () => {
            const wachtte = klas.laatsteWacht();
            const klaar = narekenPlak();
            toonKlas();
            // The summary of the latest Toevoegen once more, now that all of it is checked.
            if (wachtte && !klas.laatsteWacht())
                vertel(klas.samenvatting());
            if (klaar)
                bezig = false;
            else
                setTimeout(verder, 0);
        };
        setTimeout(verder, 0);
    }

    function bewaar() {
        const probleem = bewaarplaats.bewaar(klas.bewaarTekst());
        if (probleem)
            vertel(`De codes konden niet worden bewaard: ${probleem}.`);
    }

    function ToevoegenClick() {
        klas.voegToe(codes.value);
        codes.value = '';
        const klaar = narekenPlak();
        bewaar();
        toonKlas();
        vertel(klas.samenvatting());
        if (!klaar)
            nareken();
    }

    function verwijder(rijen) {
        klas.verwijder(rijen);
        bewaar();
        toonKlas();
        klastabel.naVerwijderen(rijen[0]);
        vertel(rijen.length === 1 ? '1 code verwijderd' : `${rijen.length} codes verwijderd`);
    }

    async function AllesWissenClick() {
        if (klas.regels() === 0)
            return;
        const antwoord = await melding.vraag(
            `Alle ${klas.regels()} codes van de lijst wissen? Dit kan niet ongedaan worden gemaakt.`,
            'Wissen', 'Niet wissen');
        if (antwoord !== 'ja')
            return;
        klas.wis();
        bewaar();
        toonKlas();
        vertel('Alle codes gewist');
    }

    function sluit() {
        if (!venster.open)
            return;
        venster.close();
    }
    venster.addEventListener('close', () => {
        const doel = terugNaar && terugNaar.isConnected && !terugNaar.disabled &&
                             terugNaar.checkVisibility()
                         ? terugNaar
                         : element('Klasresultaat');
        doel.focus();
    });

    element('Form4Sluiten').addEventListener('click', sluit);
    element('Toevoegen').addEventListener('click', ToevoegenClick);
    element('AllesWissen').addEventListener('click', AllesWissenClick);
    codes.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
            event.preventDefault();
            ToevoegenClick();
        }
    });
    keuze.addEventListener('change', () => {
        gekozenAantal = Number(keuze.value);
        trechter.toon(gekozenAantal);
    });

    // The kept list is read when the window is first opened, not while the page starts.
    function laad() {
        geladen = true;
        opslagMelding = bewaarplaats.laad();
        if (opslagMelding)
            samenvatting.textContent = opslagMelding;
        nareken();
    }

    return {
        // Shows the window, or brings the focus to it when it is shown already. vanaf: where the
        // focus goes back to when the window closes.
        KlasresultaatClick(vanaf = document.activeElement) {
            if (!geladen)
                laad();
            if (!venster.open) {
                terugNaar = vanaf && vanaf !== document.body ? vanaf : null;
                venster.showModal();
                toonKlas();
            }
            codes.focus();
            if (opslagMelding) {
                const tekst = opslagMelding;
                opslagMelding = '';
                melding.zeg(tekst);
            }
        },
    };
}

// The page's localStorage; a browser that keeps nothing for pages from disk refuses even to hand
// it out.
function browserOpslag() {
    try {
        return globalThis.localStorage;
    } catch (e) {
        return null;
    }
}

// Where the browser keeps nothing (storage switched off): reading finds nothing, writing fails.
const geenOpslag = {
    getItem: () => null,
    setItem: () => {
        throw new Error('geen opslag');
    },
    removeItem: () => {},
};

// A modal question or notice over the teacher's window, answered with its buttons or Escape.
function Melding() {
    const venster = document.getElementById('KlasMelding');
    const tekst = document.getElementById('KlasMeldingTekst');
    const ja = document.getElementById('KlasMeldingJa');
    const nee = document.getElementById('KlasMeldingNee');
    function toon(bericht, jaTekst, neeTekst) {
        tekst.textContent = bericht;
        ja.textContent = jaTekst;
        nee.textContent = neeTekst ?? '';
        nee.hidden = neeTekst === undefined;
        venster.returnValue = '';
        const terug = document.activeElement;
        venster.showModal();
        // The safe answer first: Enter on a question keeps the list.
        (neeTekst === undefined ? ja : nee).focus();
        return new Promise((resolve) => {
            venster.addEventListener('close', () => {
                if (terug && terug.isConnected)
                    terug.focus();
                resolve(venster.returnValue);
            }, {once: true});
        });
    }
    return {
        vraag: (bericht, jaTekst, neeTekst) => toon(bericht, jaTekst, neeTekst),
        zeg: (bericht) => toon(bericht, 'OK'),
    };
}

// The ways to the teacher's window besides the context menu: the bar's item and Ctrl+K. Ctrl+K is
// the browser's search as well; the page takes it only while it has the focus, and not while a
// message waits for its answer.
export function klasOpdrachten(KlasresultaatClick) {
    document.getElementById('Klasresultaat').addEventListener('click', () => KlasresultaatClick());
    document.addEventListener('keydown', (event) => {
        if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey &&
            (event.key === 'k' || event.key === 'K') &&
            !document.querySelector('#Foutmelding[open], #KlasMelding[open]')) {
            event.preventDefault();
            KlasresultaatClick();
        }
    });
}
