// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window, TForm4 "Klasresultaat": paste the share codes that came in, have each
// checked by replaying its run, and see the class's result per group size against P(n) with a
// funnel of every student's run. It only adapts: its handlers go to its controller (Klasvenster),
// which keeps the list in the page's store (klasresultaat-store.js) and replays the runs in time
// slices that this window gives it, between which the page keeps responding.
import {copyText} from '../controls/clipboard.js';
import {commandKey} from '../controls/command-key.js';
import {ModalWindow, QuestionBox, afterNextFrame, windowCommand} from '../controls/dialogs.js';
import {quietChoices, say, zonderGelezenItem} from '../controls/live-region.js';
import {SelectableTable} from '../controls/selectable-table.js';
import {nextTurn, sliceMilliseconds} from '../controls/time-slices.js';
import {Uitleg} from '../controls/uitleg.js';
import {voerUit} from '../reactie.js';
import {KlasresultaatStore, isKlassleutel} from './klasresultaat-store.js';
import {TrechterPlot} from './trechter-plot.js';

// Birthdays per call into the controller between two looks at the clock.
const personenPerStap = 200_000;
// While replaying, the tables and the funnel are shown anew at most this often.
const toonMilliseconden = 250;

// zegElders(zin): the main window's live region, for what this window says while it is closed.
export function TForm4(engine, decimaalteken, scheidingsteken, zegElders,
                       opslag = KlasresultaatStore(engine)) {
    const element = (id) => document.getElementById(id);
    const venster = element('Form4');
    const vlak = venster.querySelector('.klasvlak');
    const codes = element('Codes');
    const samenvatting = element('Samenvatting');
    const opslagmelding = element('Opslagmelding');
    const aankondiging = element('KlasAankondiging');
    const keuze = element('TrechterAantal');
    const klasKeuze = element('Klas');
    const klasNaam = element('KlasNaam');
    const klas = new engine.Klasvenster(opslag, decimaalteken);
    const naamKolom = engine.Klasvenster.kNaamKolom();
    const klastabel = SelectableTable(element('Klastabel'), {
        kiesbaar: true,
        bijVerwijderen: (rijen) => {
            const reactie = klas.Verwijder(rijen);
            toon();
            voer(reactie);
        },
        bijKopieren: (rijen) => voer(klas.Kopieer(engine.Tabel.Klastabel, rijen)),
        voorlezen: engine.KlasTabelVoorleesTekst,
    });
    const totaaltabel = SelectableTable(element('Totaaltabel'), {
        bijKopieren: (rijen) => voer(klas.Kopieer(engine.Tabel.Totaaltabel, rijen)),
        voorlezen: engine.TotaalTabelVoorleesTekst,
    });
    const trechter = TrechterPlot(engine, klas, element('Trechter'), element('TrechterBeschrijving'),
                                  scheidingsteken);
    const uitleg = Uitleg(venster, element('Form4Uitleg'), element('Form4UitlegKnop'),
                          () => klas.Uitleg());
    const vraag = QuestionBox(element('KlasMelding'), element('KlasMeldingTekst'),
                              element('KlasMeldingJa'), element('KlasMeldingNee'));

    let getoondeVersie = -1;
    let getoondOm = 0;
    let bezig = false;

    // keuze: the choice whose change is answered, whose new item the browser may read itself.
    function voer(reactie, keuze) {
        const zonderItem = (zin) => (keuze ? zonderGelezenItem(zin, keuze) : zin);
        voerUit(reactie, {
            zeg: (zin) => (venster.open ? say(aankondiging, zonderItem(zin)) : zegElders(zin)),
            meld: (tekst) => vraag.tell(tekst, engine.VasteTekst('OK')),
            kopieer: (tekst) => copyText(tekst),
            zetRij: (rij) => klastabel.zetHuidigeRij(rij),
        });
    }

    function toon() {
        if (!venster.open || klas.Versie() === getoondeVersie)
            return;
        getoondeVersie = klas.Versie();
        getoondOm = performance.now();
        toonKlassen();
        klastabel.toon(klas.KlasTabel());
        totaaltabel.toon(klas.TotaalTabel());
        toonTrechter();
        if (samenvatting.textContent !== klas.Samenvatting())
            samenvatting.textContent = klas.Samenvatting();
        if (opslagmelding.textContent !== klas.Opslagmelding())
            opslagmelding.textContent = klas.Opslagmelding();
    }

    // The teacher's classes, the one shown chosen; changed only where they changed, as the
    // funnel's sizes are.
    function toonKlassen() {
        const namen = klas.KlasNamen();
        const gekozen = String(klas.GekozenKlas());
        const verandert = klasKeuze.options.length !== namen.length || klasKeuze.value !== gekozen ||
                          namen.some((naam, i) => klasKeuze.options[i].text !== naam);
        quietChoices(verandert ? [klasKeuze] : [], () => {
            namen.forEach((naam, i) => {
                const optie = klasKeuze.options[i];
                if (!optie)
                    klasKeuze.add(new Option(naam, String(i)));
                else if (optie.text !== naam)
                    optie.text = naam;
            });
            while (klasKeuze.options.length > namen.length)
                klasKeuze.options[klasKeuze.options.length - 1].remove();
            if (klasKeuze.value !== gekozen)
                klasKeuze.value = gekozen;
        });
    }

    // The funnel and its sizes alone: the teacher's choice of size changes nothing else, and the
    // tables of a long list take a while to show anew.
    function toonTrechter() {
        const aantallen = klas.TrechterAantallen().map(String);
        const opties = aantallen.join(' ');
        const aantal = klas.TrechterAantal();
        const waarde = aantal > 0 ? String(aantal) : '';
        // The sizes changed where they changed, the chosen one kept: a choice whose options are
        // all replaced reports a new choice, which a screen reader reads out wherever the focus
        // is; and Chromium reports any change of a choice's item (quietChoices).
        const verandert = keuze.dataset.opties !== opties || keuze.value !== waarde;
        quietChoices(verandert ? [keuze] : [], () => {
            if (keuze.dataset.opties !== opties) {
                keuze.dataset.opties = opties;
                const blijven = new Set(aantallen);
                for (const optie of [...keuze.options]) {
                    if (!blijven.has(optie.value))
                        optie.remove();
                }
                aantallen.forEach((n, i) => {
                    const optie = keuze.options[i];
                    if (optie?.value !== n)
                        keuze.add(new Option(n, n), optie ?? null);
                });
            }
            if (keuze.value !== waarde)
                keuze.value = waarde;
        }, venster);
        keuze.disabled = aantallen.length === 0;
        trechter.toon();
        uitleg.toon();
    }

    // Replays in slices of about a frame's work (time-slices.js), each a few calls into the
    // controller, until nothing is left; the tables are busy meanwhile.
    function naspelen() {
        if (bezig || klas.AllesNagespeeld())
            return;
        bezig = true;
        vlak.setAttribute('aria-busy', 'true');
        const plak = () => {
            const tot = performance.now() + sliceMilliseconds;
            do
                voer(klas.Naspeel(personenPerStap));
            while (!klas.AllesNagespeeld() && performance.now() < tot);
            if (klas.AllesNagespeeld()) {
                bezig = false;
                vlak.removeAttribute('aria-busy');
                toon();
            } else {
                if (performance.now() - getoondOm >= toonMilliseconden)
                    toon();
                nextTurn().then(plak);
            }
        };
        nextTurn().then(plak);
    }

    // Orca takes an editable field emptied after a Ctrl key, of a text that is on the clipboard
    // (the chat just pasted), for a cut and says "Selectie is naar het klembord geknipt" before
    // the summary. Chromium reports no emptying of a read-only field, so the field is emptied
    // read-only (Firefox reports it all the same), and is editable again at the user's next key
    // or press in it, or after a moment.
    // Firefox reports it, and the whole pasted text gone at once is a cut to Orca there: the text
    // makes way for an invisible mark first, which goes once a frame is drawn, or at the next key.
    let bewerkbaarNa = null;
    const merkteken = '\u2060';
    const codesTekst = () => (codes.value === merkteken ? '' : codes.value);
    function maakBewerkbaar() {
        clearTimeout(bewerkbaarNa);
        codes.readOnly = false;
        if (codes.value === merkteken)
            codes.value = '';
    }
    codes.addEventListener('keydown', maakBewerkbaar);
    codes.addEventListener('pointerdown', maakBewerkbaar);
    function leegCodes() {
        codes.readOnly = true;
        codes.value = codes.value === '' ? '' : merkteken;
        afterNextFrame(() => {
            if (codes.value === merkteken)
                codes.value = '';
        });
        clearTimeout(bewerkbaarNa);
        bewerkbaarNa = setTimeout(maakBewerkbaar, 1000);
    }

    function ToevoegenClick() {
        const reactie = klas.ToevoegenClick(codesTekst());
        leegCodes();
        toon();
        voer(reactie);
        naspelen();
    }

    function KlasChange() {
        const reactie = klas.KlasChange(Number(klasKeuze.value));
        toon();
        voer(reactie, klasKeuze);
        naspelen();
    }

    function NieuweKlasClick() {
        const naam = klasNaam.value;
        const reactie = klas.NieuweKlasClick(naam);
        if (naam.trim() !== '')
            klasNaam.value = '';
        toon();
        voer(reactie);
        naspelen();
    }

    function KlasNaamWijzigenClick() {
        const voorheen = klas.KlasNamen()[klas.GekozenKlas()];
        const reactie = klas.KlasNaamWijzigenClick(klasNaam.value);
        if (klas.KlasNamen()[klas.GekozenKlas()] !== voorheen)
            klasNaam.value = '';
        toon();
        voer(reactie);
    }

    // The teacher corrects the name beside a code: F2 on the current row, or a double click on
    // the name, opens a field in its cell; Return or leaving it keeps what is typed, Escape not.
    const tabelElement = element('Klastabel');
    let naamVeld = null;
    function bewerkNaam(rij) {
        const tr = tabelElement.tBodies[0].rows[rij];
        if (!tr || naamVeld)
            return;
        const cel = tr.cells[naamKolom];
        const oud = cel.textContent;
        const veld = document.createElement('input');
        veld.type = 'text';
        veld.value = oud;
        veld.setAttribute('aria-label', tabelElement.tHead.rows[0].cells[naamKolom].textContent);
        naamVeld = veld;
        cel.replaceChildren(veld);
        veld.focus();
        veld.select();
        const sluit = (bewaren) => {
            if (naamVeld !== veld)
                return;
            naamVeld = null;
            const nieuw = veld.value;
            cel.textContent = oud;
            tabelElement.focus();
            if (bewaren && nieuw !== oud) {
                const reactie = klas.NaamChange(rij, nieuw);
                toon();
                voer(reactie);
            }
        };
        // The table's own keys (arrows, Delete, Ctrl+C) stay out of the field.
        veld.addEventListener('keydown', (event) => {
            event.stopPropagation();
            if (event.key === 'Enter' && !commandKey(event)) {
                event.preventDefault();
                sluit(true);
            } else if (event.key === 'Escape') {
                event.preventDefault();
                sluit(false);
            }
        });
        veld.addEventListener('click', (event) => event.stopPropagation());
        veld.addEventListener('blur', () => sluit(true));
    }
    tabelElement.addEventListener('keydown', (event) => {
        if (event.key !== 'F2' || event.target !== tabelElement)
            return;
        event.preventDefault();
        const huidig = tabelElement.getAttribute('aria-activedescendant');
        const tr = huidig && document.getElementById(huidig);
        if (tr)
            bewerkNaam(tr.sectionRowIndex);
    });
    tabelElement.addEventListener('dblclick', (event) => {
        const td = event.target.closest('tbody td');
        if (td && td.cellIndex === naamKolom)
            bewerkNaam(td.parentElement.sectionRowIndex);
    });

    async function AllesWissenClick() {
        const wissen = klas.AllesWissenClick();
        if (!wissen)
            return;
        if (await vraag.ask(wissen.tekst, wissen.ja, wissen.nee) !== 'ja')
            return;
        const reactie = klas.AllesWissen();
        toon();
        voer(reactie);
    }

    const modaal = ModalWindow(venster, element('Klasresultaat'), element('Form4Sluiten'), vlak);
    element('Toevoegen').addEventListener('click', ToevoegenClick);
    element('AllesWissen').addEventListener('click', AllesWissenClick);
    klasKeuze.addEventListener('change', KlasChange);
    element('NieuweKlas').addEventListener('click', NieuweKlasClick);
    element('KlasNaamWijzigen').addEventListener('click', KlasNaamWijzigenClick);
    klasNaam.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !commandKey(event)) {
            event.preventDefault();
            NieuweKlasClick();
        }
    });

    // Ctrl+Return adds from anywhere in the window, as a teacher who pasted and moved on expects.
    venster.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && commandKey(event) && !event.altKey) {
            event.preventDefault();
            ToevoegenClick();
        }
    });
    keuze.addEventListener('change', () => {
        const getoond = klas.Versie() === getoondeVersie;
        klas.TrechterAantalChange(Number(keuze.value));
        if (!getoond)
            return toon();
        toonTrechter();
        getoondeVersie = klas.Versie();
    });
    // Another tab of the page changed the kept list.
    window.addEventListener('storage', (event) => {
        if (event.key !== null && !isKlassleutel(event.key))
            return;
        const reactie = klas.OpslagGewijzigd();
        toon();
        voer(reactie);
        naspelen();
    });

    return {
        // Shows the window, or brings the focus to it when it is shown already; the first time,
        // the controller reads the kept list. vanaf: where the focus goes back to when the
        // window closes.
        KlasresultaatClick(vanaf = document.activeElement) {
            const nieuw = modaal.show(vanaf);
            modaal.focus(codes);
            const reactie = klas.Geopend();
            if (nieuw) {
                getoondeVersie = -1;
                toon();
            }
            voer(reactie);
            naspelen();
        },
    };
}

// The ways to the teacher's window besides the context menu: the bar's item and Ctrl+K.
export function klasOpdrachten(KlasresultaatClick) {
    windowCommand(document.getElementById('Klasresultaat'), 'k', KlasresultaatClick);
}
