// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, TForm1: the size field and its spin control, the draw button, the sound
// option, the results and both grids. It only adapts: each handler hands the user's action to the
// window's controller (Hoofdvenster), carries out its Reactie, and toonAlles shows the
// controller's state in every view.
import {CurrentCell} from '../controls/current-cell.js';
import {MessageBox} from '../controls/dialogs.js';
import {say} from '../controls/live-region.js';
import {SpinControl} from '../controls/spin-control.js';
import {TextGrid} from '../controls/text-grid.js';
import {voerUit} from '../reactie.js';
import {tekstBreedte} from '../text-width.js';
import {groepRaster, kansRaster} from './tform1-start.js';
import {TForm2} from './tform2.js';

export function TForm1(engine, decimaalteken, toonAlles) {
    const element = (id) => document.getElementById(id);
    const edAantal = element('EdAantal');
    const buAantGr = element('BuAantGr');
    const samenvatting = element('BuAantGrSamenvatting');
    const aankondiging = element('Aankondiging');
    const uitslag = element('uitslag');
    const labgun = element('Labgun');
    const labproc = element('Labproc');
    const labkans = element('Labkans');
    const geluidAan = element('GeluidAan');
    const geluidUit = element('GeluidUit');

    // The window is made (its FormCreate): the controller initialised, the sound off.
    const hoofd = new engine.Hoofdvenster(decimaalteken);
    hoofd.FormCreate();
    geluidUit.checked = true;
    // The group grid is confirmed at the window's first showing (FormShow), which asks for its
    // table anyway.
    let gr = null;
    // The probability table is filled at start and never changes after; it has a current cell.
    TextGrid(element('GrKans'), hoofd.KansTabel(), kansRaster);
    CurrentCell(element('GrKansTabel'), 'GrKans');
    // The field takes the focus back from the message; a text the controller selected in it is
    // selected again, as the message's box took the selection with the focus.
    let geselecteerd = false;
    const foutmelding = MessageBox(element('Foutmelding'), element('FoutTekst'), () => {
        edAantal.focus();
        if (geselecteerd)
            edAantal.select();
        geselecteerd = false;
    });
    const zeg = (zin) => say(aankondiging, zin);
    const form2 = TForm2(engine, element('INFO1'), zeg);
    const upDown1 = SpinControl(edAantal, element('UpDown1Op'), element('UpDown1Neer'), UpDown1Click);

    function voer(reactie) {
        if (reactie.veld !== undefined)
            geselecteerd = reactie.selecteerVeld;
        voerUit(reactie, {zeg, meld: foutmelding.show, veld: edAantal});
    }

    function EdAantalChange() {
        voer(hoofd.EdAantalChange(edAantal.value));
        toonAlles();
    }

    // A step of the spin control: its arrows, or the field's own keys (uitVeld).
    function UpDown1Click(richting, uitVeld) {
        voer(hoofd.UpDown1Click(richting, edAantal.value, uitVeld));
        toonAlles();
    }

    function BuAantGrClick() {
        stilleBeschrijving();
        voer(hoofd.BuAantGrClick());
        toonAlles();
    }

    // The draw button's description says where the run stands as the button takes the focus.
    // While it keeps the focus each draw is said once, by the live region: a description that
    // changes under the focus is read out as well, so it steps aside until the focus leaves.
    function stilleBeschrijving() {
        if (document.activeElement === buAantGr)
            buAantGr.removeAttribute('aria-describedby');
    }
    buAantGr.addEventListener('blur', () => buAantGr.setAttribute('aria-describedby', samenvatting.id));

    function NieuweGroep1Click() {
        voer(hoofd.NieuweGroep1Click());
        toonAlles();
    }

    // The results stand between their captions and the group grid. A wide text, such as
    // "100,0 %" in bold, is set a little narrower rather than run under the grid; measuring on a
    // canvas keeps the page's layout out of it.
    let meetlat = null;
    let familie = '';
    const ruimte = engine.Hoofdvenster.kUitslagRechts - engine.Hoofdvenster.kUitslagLinks;
    const getoond = new WeakMap();
    function zetUitslag(label, tekst, nadruk) {
        const vorig = getoond.get(label);
        if (vorig && vorig.tekst === tekst && vorig.nadruk === nadruk)
            return;
        getoond.set(label, {tekst, nadruk});
        label.textContent = tekst;
        if (tekst === '')
            return;
        // Made at the first result rather than at start, where reading the font would hold up
        // the first paint.
        if (!meetlat) {
            meetlat = document.createElement('canvas').getContext('2d');
            familie = getComputedStyle(label).fontFamily;
        }
        meetlat.font = (nadruk ? 'bold ' : '') + '15px ' + familie;
        const breedte = tekstBreedte(meetlat, tekst);
        label.style.transform = breedte > ruimte ? 'scaleX(' + ruimte / breedte + ')' : '';
    }

    function toon() {
        const groepen = hoofd.GroepTabel();
        if (gr)
            gr.show(groepen);
        else
            gr = TextGrid(element('Gr'), groepen, groepRaster(engine));
        const weergave = hoofd.Weergave();
        buAantGr.textContent = weergave.KnopTekst;
        const beschrijving = hoofd.KnopBeschrijving();
        if (samenvatting.textContent !== beschrijving)
            samenvatting.textContent = beschrijving;
        zetUitslag(labgun, weergave.GunstigTekst, weergave.Nadruk);
        zetUitslag(labproc, weergave.ProcentTekst, weergave.Nadruk);
        zetUitslag(labkans, weergave.KansTekst, weergave.Nadruk);
        uitslag.classList.toggle('nadruk', weergave.Nadruk);
        upDown1.lock(weergave.Vergrendeld);
        // The spin button's value as a screen reader hears it: the size the field shows.
        const waarde = String(engine.Hoofdvenster.Waarde(edAantal.value, hoofd.Positie()));
        if (edAantal.getAttribute('aria-valuenow') !== waarde)
            edAantal.setAttribute('aria-valuenow', waarde);
    }

    edAantal.addEventListener('input', EdAantalChange);
    buAantGr.addEventListener('click', BuAantGrClick);
    element('NieuweGroep1').addEventListener('click', NieuweGroep1Click);
    element('INFO1').addEventListener('click', form2.INFO1Click);
    for (const keuze of [geluidAan, geluidUit])
        keuze.addEventListener('change', () => hoofd.GeluidClick(geluidAan.checked));

    return {
        hoofd,
        toon,
        voer,
        zeg,
        // The window is shown: the spin control's first write on screen puts the start size in
        // the field, and the controller's state is shown.
        FormShow() {
            voer(hoofd.UpDown1Getoond());
            toonAlles();
        },
    };
}
