// SPDX-License-Identifier: GPL-3.0-or-later
// The window for the questions after the lesson, TForm5 "Verder onderzoeken": the question, the
// year (its own number of days, or a pasted distribution of births), the group size and how many
// must share a day, the draws of 1, 100 and 10,000 groups, the counts beside the exact theory, the
// plot, and the class's own birthdays. It only adapts: its handlers go to its controller
// (Onderzoekvenster), which holds every text, enabled state and value; this window shows them and
// gives a long batch time slices, between which the page keeps responding.
import {commandKey} from '../controls/command-key.js';
import {ModalWindow, windowCommand} from '../controls/dialogs.js';
import {SelectableTable} from '../controls/selectable-table.js';
import {quietChoices, say, zonderGelezenItem} from '../controls/live-region.js';
import {itemsForSlice, nextTurn, sliceMilliseconds} from '../controls/time-slices.js';
import {Uitleg} from '../controls/uitleg.js';
import {voerUit} from '../reactie.js';
import {BoundedTextArea} from './bounded-text-area.js';
import {OnderzoekPlot} from './onderzoek-plot.js';

// The groups of a batch's first call into the controller, before its clock says how long a group
// takes: 10.000 groups of 1000 persons take some 6 ms, 10.000 first days that five share in a year
// of 10.000 days some 500 ms.
const eersteGroepen = 100;
// While drawing, the window is shown anew at most this often.
const toonMilliseconden = 250;

// The page's element of a control by its name; the few names that another window on the page
// uses as well carry this window's name first (Form5.Trek100).
export function onderzoekElement(naam) {
    return document.getElementById('Form5.' + naam) ?? document.getElementById(naam);
}

// The element that holds each of the controller's parts (Onderzoekvenster::kDelen), by its id.
const deelIds = {
    Verdeling: 'VerdelingDeel',
    Verjaardagen: 'VerjaardagenDeel',
    Onderzoeksgrafiek: 'Onderzoeksgrafiek',
    Klasgroep: 'KlasgroepVak',
};

// The element of each of the controller's names, which must be on the page.
function elementen(namen, vind) {
    return namen.map((naam) => {
        const gevonden = vind(naam);
        if (!gevonden)
            throw new Error(`Form5 has no element for ${naam}`);
        return [naam, gevonden];
    });
}

export function TForm5(engine, decimaalteken, scheidingsteken) {
    const element = (id) => document.getElementById(id);
    const venster = element('Form5');
    const vlak = venster.querySelector('.onderzoekvlak');
    const aankondiging = element('Form5.Aankondiging');
    const onderzoek = new engine.Onderzoekvenster(decimaalteken);
    const grafiek = OnderzoekPlot(engine, onderzoek, element('Onderzoeksgrafiek'),
                                  element('OnderzoeksgrafiekBeschrijving'), scheidingsteken);
    const klasgroep = SelectableTable(element('Klasgroep'), {voorlezen: engine.KlasgroepVoorleesTekst});
    const uitleg = Uitleg(venster, element('Form5Uitleg'), element('Form5UitlegKnop'),
                          () => onderzoek.Uitleg());

    const keuzes = {
        Vraag: engine.Onderzoekvenster.VraagItems(),
        Jaar: engine.Onderzoekvenster.JaarItems(),
        Zelfde: engine.Onderzoekvenster.ZelfdeItems(),
    };
    for (const [naam, items] of Object.entries(keuzes)) {
        const teksten = items.map((item) => engine.VasteTekst(item));
        element(naam).replaceChildren(...teksten.map((tekst) => new Option(tekst, tekst)));
    }
    // The controls a question or year enables and the parts it shows, by the controller's names;
    // each part is marked with its name (data-deel).
    const besturingen = elementen(engine.Onderzoekvenster.Besturingen(), onderzoekElement);
    const delen = elementen(engine.Onderzoekvenster.Delen(), (naam) => naam in deelIds && element(deelIds[naam]));
    for (const [naam, deel] of delen)
        deel.dataset.deel = naam;
    const uitslagen = engine.Onderzoekvenster.Uitslagen();
    // What each field last showed from the controller: a change event for the same text is none.
    const velden = {Dagen: element('Dagen'), Personen: element('Personen')};
    const getoond = {Dagen: null, Personen: null};

    let bezig = false;

    // keuze: the choice whose change is answered, whose new item the browser may read itself.
    function voer(reactie, keuze) {
        voerUit(reactie, {zeg: (zin) => say(aankondiging, keuze ? zonderGelezenItem(zin, keuze) : zin)});
    }

    function tekst(id, waarde) {
        const doel = onderzoekElement(id);
        if (doel.textContent !== waarde)
            doel.textContent = waarde;
    }

    // Shows the controller's state in every control.
    function toon() {
        if (!venster.open)
            return;
        const indices = {Vraag: onderzoek.VraagIndex(), Jaar: onderzoek.JaarIndex(),
                         Zelfde: onderzoek.ZelfdeIndex()};
        for (const [naam, index] of Object.entries(indices)) {
            if (element(naam).selectedIndex !== index)
                element(naam).selectedIndex = index;
        }
        for (const [naam, veld] of Object.entries(velden)) {
            const waarde = naam === 'Dagen' ? onderzoek.DagenVeld() : onderzoek.PersonenVeld();
            if (veld.value !== waarde)
                veld.value = waarde;
            getoond[naam] = waarde;
        }
        for (const [naam, besturing] of besturingen)
            besturing.disabled = !onderzoek.Ingeschakeld(naam);
        // Personen is captioned and named by what it counts, the others beside me where it is them.
        const personen = onderzoek.PersonenTekst();
        tekst('PersonenLabel', engine.VasteTekst(personen.bijschrift));
        const personenNaam = engine.ToegankelijkeNaam(personen.naam);
        if (velden.Personen.getAttribute('aria-label') !== personenNaam)
            velden.Personen.setAttribute('aria-label', personenNaam);
        for (const [naam, deel] of delen)
            deel.hidden = !onderzoek.Zichtbaar(naam);

        tekst('Samenvatting', onderzoek.Samenvatting());
        tekst('Melding', onderzoek.Melding());
        uitslagen.forEach((naam, i) => {
            const {bijschrift, tekst: waarde} = onderzoek.Uitslag(i);
            tekst(naam + 'Label', bijschrift);
            tekst(naam, waarde);
            element(naam).parentElement.hidden = bijschrift === '' && waarde === '';
        });
        tekst('LaatsteGroep', onderzoek.LaatsteGroep());
        klasgroep.toon(onderzoek.KlasTabel());
        grafiek.toon();
        uitleg.toon();
    }

    // An action on the controller, then its state and what it answered; none while a batch is
    // being drawn, which the window's controls wait for.
    function doe(actie, keuze) {
        if (bezig)
            return;
        const reactie = actie();
        toon();
        voer(reactie, keuze);
    }

    // Trek1Click, Trek100Click, Trek10000Click. A batch is drawn in slices of about a frame's work,
    // each a few draws of the controller sized by how long a group has taken, with the page's turn
    // between them; one that fits a slice is drawn at once. The controller's draws go on from
    // where the one before left the source, so the slices draw the same groups as the batch at
    // once. What the last draw answers is what the batch answers, as long as it holds more than
    // one group: no draw leaves a single group to the last.
    async function TrekClick(groepen) {
        if (bezig)
            return;
        bezig = true;
        let over = groepen;
        let reactie = null;
        const gedaan = {done: 0, took: 0, last: 0};
        let getoondOm = performance.now();
        try {
            for (;;) {
                const tot = performance.now() + sliceMilliseconds;
                do {
                    const begin = performance.now();
                    let nu = Math.min(over, itemsForSlice({...gedaan, left: tot - begin, first: eersteGroepen}));
                    if (over - nu === 1)
                        nu = over;
                    reactie = onderzoek.TrekClick(nu);
                    over -= nu;
                    gedaan.done += nu;
                    gedaan.took += performance.now() - begin;
                    gedaan.last = nu;
                } while (over > 0 && performance.now() < tot);
                if (over === 0)
                    break;
                if (performance.now() - getoondOm >= toonMilliseconden) {
                    toon();
                    getoondOm = performance.now();
                }
                vlak.setAttribute('aria-busy', 'true');
                await nextTurn();
            }
        } finally {
            bezig = false;
            vlak.removeAttribute('aria-busy');
        }
        toon();
        voer(reactie);
    }

    const modaal = ModalWindow(venster, element('VerderOnderzoeken'), element('Form5Sluiten'), vlak);

    // VraagChange, JaarChange, ZelfdeChange: the index of the item chosen.
    const keuzeHandlers = {
        Vraag: (index) => onderzoek.VraagChange(index),
        Jaar: (index) => onderzoek.JaarChange(index),
        Zelfde: (index) => onderzoek.ZelfdeChange(index),
    };
    for (const [naam, handler] of Object.entries(keuzeHandlers)) {
        const keuze = element(naam);
        keuze.addEventListener('change', () => doe(() => handler(keuze.selectedIndex), keuze));
    }
    // DagenChange, PersonenChange: a number is taken when Return is pressed or the field is left
    // changed, not at every key.
    const veldHandlers = {
        Dagen: (waarde) => onderzoek.DagenChange(waarde),
        Personen: (waarde) => onderzoek.PersonenChange(waarde),
    };
    for (const [naam, veld] of Object.entries(velden)) {
        const neem = () => doe(() => veldHandlers[naam](veld.value));
        veld.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && !event.ctrlKey && !event.altKey && !event.metaKey) {
                event.preventDefault();
                neem();
            }
        });
        veld.addEventListener('change', () => {
            if (veld.value !== getoond[naam])
                neem();
        });
    }
    // VerdelingLezenClick, VerjaardagenLezenClick: the button, or Ctrl+Enter in the field. A paste
    // longer than the controller reads is refused at once (VerdelingTeLang, VerjaardagenTeLang),
    // without entering the field.
    const geplakt = [
        {veld: 'Verdeling', knop: 'VerdelingLezen', lezen: (tekst) => onderzoek.VerdelingLezenClick(tekst),
         teLang: () => onderzoek.VerdelingTeLang()},
        {veld: 'Verjaardagen', knop: 'VerjaardagenLezen', lezen: (tekst) => onderzoek.VerjaardagenLezenClick(tekst),
         teLang: () => onderzoek.VerjaardagenTeLang()},
    ];
    for (const {veld: naam, knop, lezen, teLang} of geplakt) {
        const veld = element(naam);
        BoundedTextArea(veld, engine.Onderzoekvenster.MaxGeplakt(), () => doe(teLang));
        const lees = () => doe(() => lezen(veld.value));
        element(knop).addEventListener('click', lees);
        veld.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && commandKey(event)) {
                event.preventDefault();
                lees();
            }
        });
    }
    for (const {naam, groepen} of engine.Onderzoekvenster.Trekken())
        onderzoekElement(naam).addEventListener('click', () => TrekClick(groepen));
    element('Opnieuw').addEventListener('click', () => doe(() => onderzoek.OpnieuwClick()));

    return {
        // Shows the window, or brings the focus to it when it is shown already. vanaf: where the
        // focus goes back to when the window closes.
        VerderOnderzoekenClick(vanaf = document.activeElement) {
            const nieuw = modaal.show(vanaf);
            element('Vraag').focus();
            // Chromium reads each choice out as it first comes into view (quietChoices).
            if (nieuw)
                quietChoices(Object.keys(keuzes).map(element), toon, venster);
        },
    };
}

// The ways to the window besides the context menu: the bar's item and Ctrl+E.
export function onderzoekOpdrachten(VerderOnderzoekenClick) {
    windowCommand(document.getElementById('VerderOnderzoeken'), 'e', VerderOnderzoekenClick);
}
