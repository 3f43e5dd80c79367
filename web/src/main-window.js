// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, Form1: the size field and its spin control, the draw button, the sound
// option, the results and both grids. It holds no experiment logic: each handler runs one
// operation of the engine and then toonAlles shows the engine's state in every view.
import {Foutmelding, Informatievenster} from './dialogs.js';
import {HuidigeCel} from './current-cell.js';
import {Raster} from './grid.js';
import {piep} from './sound.js';
import {Draaiknop} from './spin-control.js';
import {groepRaster, kansRaster} from './start-window.js';
import {tekstBreedte} from './text-width.js';

export function Hoofdvenster(engine, toonAlles) {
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

    const gr = Raster(element('Gr'), engine.groepTabel(), groepRaster);
    // The probability table is filled at start and never changes after; it has a current cell.
    Raster(element('GrKans'), engine.kansTabel(), kansRaster);
    HuidigeCel(element('GrKansTabel'), 'GrKans');
    const foutmelding = Foutmelding(() => edAantal.focus());
    const info = Informatievenster(engine, element('INFO1'));
    const upDown1 = Draaiknop(edAantal, element('UpDown1Op'), element('UpDown1Neer'), {
        kleinste: engine.kleinsteAantal,
        grootste: engine.grootsteAantal,
        start: engine.startAantal,
        stapAantal: engine.stapAantal,
    }, EdAantalChange);

    function EdAantalChange() {
        const fout = engine.zetAantal(edAantal.value);
        if (fout) {
            foutmelding.toon(fout);
            return;
        }
        toonAlles();
    }

    function BuAantGrClick() {
        const gunstig = engine.trekGroep();
        if (gunstig && geluidAan.checked)
            piep();
        toonAlles();
        aankondiging.textContent = engine.aankondiging(gunstig);
    }

    // A batch from the course panel: as that many draws, but without a tone per group, shown
    // once and announced once, with where the run stands.
    function trekGroepen(aantal) {
        engine.trekGroepen(aantal);
        toonAlles();
        aankondiging.textContent = engine.verloopTekst();
    }

    function NieuweGroep1Click() {
        engine.nieuwAantal();
        toonAlles();
    }

    // The results stand between their captions and the group grid. A wide text, such as
    // "100,0 %" in bold, is set a little narrower rather than run under the grid; measuring on a
    // canvas keeps the page's layout out of it.
    let meetlat = null;
    let familie = '';
    const ruimte = 190 - 140;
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
        gr.toon(engine.groepTabel());
        const weergave = engine.weergave();
        buAantGr.textContent = weergave.knop;
        const beschrijving = engine.knopSamenvatting();
        if (samenvatting.textContent !== beschrijving)
            samenvatting.textContent = beschrijving;
        zetUitslag(labgun, weergave.gunstig, weergave.nadruk);
        zetUitslag(labproc, weergave.procent, weergave.nadruk);
        zetUitslag(labkans, weergave.kans, weergave.nadruk);
        uitslag.classList.toggle('nadruk', weergave.nadruk);
        upDown1.vergrendel(weergave.vergrendeld);
        edAantal.setAttribute('aria-valuenow', String(engine.aantal()));
    }

    edAantal.addEventListener('input', EdAantalChange);
    buAantGr.addEventListener('click', BuAantGrClick);
    element('NieuweGroep1').addEventListener('click', NieuweGroep1Click);
    element('INFO1').addEventListener('click', () => info.toon());

    return {
        toon,
        trekGroepen,
        // FormCreate, once the engine is initialised: "uit" is selected and the state shown. Then
        // the spin control's first write on screen puts the start size in the field.
        FormCreate() {
            geluidUit.checked = true;
            toonAlles();
            edAantal.value = String(engine.startAantal);
            EdAantalChange();
        },
    };
}
