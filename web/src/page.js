// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the experiment. It holds no experiment logic: each handler runs one
// operation of the engine and then shows the engine's display state, as the desktop window does.
// Views that show the experiment register in `weergaven`; a later plot panel joins the same list.
(function () {
    'use strict';

    // The engine, through the C functions of binding.cpp.
    function Engine(module) {
        const tekst = (functie) => module.UTF8ToString(functie());
        // Calls functie with a text. Texts go in through the heap rather than the small stack, as a
        // pasted text can be long; what comes back lives in the binding, not in this copy.
        function metTekst(waarde, functie) {
            const lengte = module.lengthBytesUTF8(waarde) + 1;
            const adres = module._malloc(lengte);
            try {
                module.stringToUTF8(waarde, adres, lengte);
                return functie(adres);
            } finally {
                module._free(adres);
            }
        }
        const tabel = (functie) =>
            tekst(functie).slice(0, -1).split('\n').map((rij) => rij.split('\t'));

        return {
            start: (decimaalteken) => metTekst(decimaalteken, module._vp_start),
            // An empty text when the size is taken, otherwise the message to show.
            zetAantal: (invoer) => module.UTF8ToString(metTekst(invoer, module._vp_zet_aantal)),
            trekGroep: () => module._vp_trek_groep() !== 0,
            nieuwAantal: () => module._vp_nieuw_aantal(),
            aantal: () => module._vp_aantal(),
            weergave: () => ({
                knop: tekst(module._vp_knop_tekst),
                gunstig: tekst(module._vp_gunstig_tekst),
                procent: tekst(module._vp_procent_tekst),
                kans: tekst(module._vp_kans_tekst),
                vergrendeld: module._vp_vergrendeld() !== 0,
                nadruk: module._vp_nadruk() !== 0,
            }),
            groepTabel: () => tabel(module._vp_groep_tabel),
            kansTabel: () => tabel(module._vp_kans_tabel),
            kleinsteAantal: module._vp_kleinste_aantal(),
            grootsteAantal: module._vp_grootste_aantal(),
            startAantal: module._vp_start_aantal(),
            vasteTekst: (naam) => module.UTF8ToString(metTekst(naam, module._vp_vaste_tekst)),
            uitleg: () =>
                Array.from({length: module._vp_uitleg_aantal()},
                           (_, alinea) => tekst(() => module._vp_uitleg(alinea))),
        };
    }

    // The decimal separator of the browser's language, as the desktop program takes its locale's.
    function Decimaalteken() {
        try {
            const deel = new Intl.NumberFormat(navigator.language)
                             .formatToParts(1.5)
                             .find((d) => d.type === 'decimal');
            return deel ? deel.value : '.';
        } catch (e) {
            return '.';
        }
    }

    // A table on screen over one of the engine's text tables, whose row 0 holds the column
    // headers except in the empty spacer column. Cells are made once; a change rewrites only the
    // cells whose text differs, as a draw changes a few of its hundreds. kopNamen names, for a
    // screen reader only, the columns whose header shows nothing.
    function Raster(element, cellen, spacerKolom, kopNamen = {}) {
        const kop = element.querySelector('thead');
        const romp = element.querySelector('tbody');
        const getoond = cellen.map((rij) => rij.slice());
        const vakken = cellen.map((rij, r) => {
            const tr = document.createElement('tr');
            const vakkenRij = rij.map((inhoud, k) => {
                const kopcel = r === 0 && k !== spacerKolom;
                const vak = document.createElement(kopcel ? 'th' : 'td');
                if (kopcel)
                    vak.scope = 'col';
                // One text node per cell, rewritten in place: cheaper than a new node per change.
                const tekst = document.createTextNode(inhoud);
                vak.append(tekst);
                if (kopcel && inhoud === '' && kopNamen[k]) {
                    const naam = document.createElement('span');
                    naam.className = 'alleen-voorlezen';
                    naam.textContent = kopNamen[k];
                    vak.append(naam);
                }
                tr.append(vak);
                return tekst;
            });
            (r === 0 ? kop : romp).append(tr);
            return vakkenRij;
        });
        return {
            toon(nieuw) {
                for (let r = 1; r < nieuw.length; ++r) {
                    const rij = nieuw[r];
                    const oud = getoond[r];
                    for (let k = 0; k < rij.length; ++k) {
                        if (rij[k] !== oud[k]) {
                            oud[k] = rij[k];
                            vakken[r][k].data = rij[k];
                        }
                    }
                }
            },
        };
    }

    // One short tone per favourable group. The context is made at the first tone, inside the
    // click that asks for it, as browsers allow sound only after a user's gesture.
    const geluid = {
        context: null,
        piep() {
            const AudioContext = window.AudioContext || window.webkitAudioContext;
            if (!AudioContext)
                return;
            if (!this.context)
                this.context = new AudioContext();
            const context = this.context;
            if (context.state === 'suspended')
                context.resume();
            const nu = context.currentTime;
            const toon = context.createOscillator();
            const sterkte = context.createGain();
            toon.frequency.value = 880;
            sterkte.gain.setValueAtTime(0.25, nu);
            sterkte.gain.exponentialRampToValueAtTime(0.001, nu + 0.15);
            toon.connect(sterkte).connect(context.destination);
            toon.start(nu);
            toon.stop(nu + 0.16);
        },
    };

    // The refusal of a size text: a modal message box; the field keeps its text.
    function Foutmelding(bijSluiten) {
        const venster = document.getElementById('Foutmelding');
        const tekst = document.getElementById('FoutTekst');
        venster.addEventListener('close', bijSluiten);
        return {
            toon(bericht) {
                tekst.textContent = bericht;
                if (!venster.open)
                    venster.showModal();
            },
        };
    }

    // The information window: shown beside the experiment, not modal; closing only hides it.
    function Informatievenster(engine, terugNaar) {
        const venster = document.getElementById('Form2');
        const memo = document.getElementById('Memo1');
        for (const alinea of engine.uitleg()) {
            const p = document.createElement('p');
            p.textContent = alinea;
            memo.append(p);
        }
        const sluit = () => {
            if (!venster.open)
                return;
            venster.close();
            terugNaar.focus();
        };
        document.getElementById('S1').addEventListener('click', sluit);
        document.getElementById('Button1').addEventListener('click', sluit);
        venster.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                event.preventDefault();
                sluit();
            }
        });
        return {
            toon() {
                if (!venster.open)
                    venster.show();
                memo.focus();
            },
        };
    }

    // The main window: the size field and its spin control, the draw button, the sound option,
    // the results and both grids. toonAlles shows the engine's state in every view.
    function Hoofdvenster(engine, toonAlles) {
        const element = (id) => document.getElementById(id);
        const edAantal = element('EdAantal');
        const op = element('UpDown1Op');
        const neer = element('UpDown1Neer');
        const buAantGr = element('BuAantGr');
        const uitslag = element('uitslag');
        const uitslagKnop = element('uitslagKnop');
        const labgun = element('Labgun');
        const labproc = element('Labproc');
        const labkans = element('Labkans');
        const geluidAan = element('GeluidAan');
        const geluidUit = element('GeluidUit');

        const gr = Raster(element('Gr'), engine.groepTabel(), 3, {0: 'persoon', 4: 'persoon'});
        // The probability table is filled at start and never changes after.
        Raster(element('GrKans'), engine.kansTabel(), 2);
        const foutmelding = Foutmelding(() => edAantal.focus());
        const info = Informatievenster(engine, element('INFO1'));

        // The spin control keeps its own position and starts from a typed number, so that
        // typing 30 and stepping up gives 31.
        let positie = engine.startAantal;
        const binnen = (waarde) =>
            Math.min(Math.max(waarde, engine.kleinsteAantal), engine.grootsteAantal);
        function stap(richting) {
            if (edAantal.disabled)
                return;
            const getypt = /^\s*([+-]?\d+)\s*$/.exec(edAantal.value);
            if (getypt)
                positie = binnen(parseInt(getypt[1], 10));
            positie = binnen(positie + richting);
            const tekst = String(positie);
            if (edAantal.value !== tekst) {
                edAantal.value = tekst;
                EdAantalChange();
            }
        }

        function EdAantalChange() {
            const fout = engine.zetAantal(edAantal.value);
            if (fout) {
                foutmelding.toon(fout);
                return;
            }
            toonAlles();
        }

        function BuAantGrClick() {
            if (engine.trekGroep() && geluidAan.checked)
                geluid.piep();
            toonAlles();
        }

        function NieuweGroep1Click() {
            engine.nieuwAantal();
            toonAlles();
        }

        // The results stand between their captions and the group grid. A wide text, such as
        // "100,0 %" in bold, is set a little narrower rather than run under the grid; measuring
        // on a canvas keeps the page's layout out of it.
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
            // Made at the first result rather than at start, where reading the font would hold
            // up the first paint.
            if (!meetlat) {
                meetlat = document.createElement('canvas').getContext('2d');
                familie = getComputedStyle(label).fontFamily;
            }
            meetlat.font = (nadruk ? 'bold ' : '') + '15px ' + familie;
            const breedte = meetlat.measureText(tekst).width;
            label.style.transform = breedte > ruimte ? 'scaleX(' + ruimte / breedte + ')' : '';
        }

        function toon() {
            gr.toon(engine.groepTabel());
            const weergave = engine.weergave();
            buAantGr.textContent = weergave.knop;
            uitslagKnop.textContent = weergave.knop;
            zetUitslag(labgun, weergave.gunstig, weergave.nadruk);
            zetUitslag(labproc, weergave.procent, weergave.nadruk);
            zetUitslag(labkans, weergave.kans, weergave.nadruk);
            uitslag.classList.toggle('nadruk', weergave.nadruk);
            edAantal.disabled = weergave.vergrendeld;
            op.disabled = weergave.vergrendeld;
            neer.disabled = weergave.vergrendeld;
            edAantal.setAttribute('aria-valuenow', String(engine.aantal()));
        }

        // Holding an arrow down keeps stepping, as a spin button does on the desktop.
        function herhaal(knop, richting) {
            let wacht = null;
            const stop = () => {
                clearTimeout(wacht);
                wacht = null;
            };
            knop.addEventListener('pointerdown', (event) => {
                if (event.button !== 0)
                    return;
                // The field keeps the focus, and with it the arrow keys.
                event.preventDefault();
                stap(richting);
                const volgende = (vertraging) => {
                    wacht = setTimeout(() => {
                        stap(richting);
                        volgende(60);
                    }, vertraging);
                };
                volgende(400);
            });
            for (const einde of ['pointerup', 'pointerleave', 'pointercancel'])
                knop.addEventListener(einde, stop);
            // A click without a pointer press: a screen reader's or a keyboard's.
            knop.addEventListener('click', (event) => {
                if (event.detail === 0)
                    stap(richting);
            });
        }
        herhaal(op, +1);
        herhaal(neer, -1);

        edAantal.addEventListener('input', EdAantalChange);
        edAantal.addEventListener('keydown', (event) => {
            if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
                event.preventDefault();
                stap(event.key === 'ArrowUp' ? +1 : -1);
            }
        });
        edAantal.setAttribute('aria-valuemin', String(engine.kleinsteAantal));
        edAantal.setAttribute('aria-valuemax', String(engine.grootsteAantal));
        buAantGr.addEventListener('click', BuAantGrClick);
        element('NieuweGroep1').addEventListener('click', NieuweGroep1Click);
        element('INFO1').addEventListener('click', () => info.toon());

        return {
            toon,
            // FormCreate, once the engine is initialised: "uit" is selected and the state shown.
            // Then the spin control's first write on screen puts the start size in the field.
            FormCreate() {
                geluidUit.checked = true;
                toonAlles();
                edAantal.value = String(engine.startAantal);
                EdAantalChange();
            },
        };
    }

    const weergaven = [];
    const toonAlles = () => {
        for (const weergave of weergaven)
            weergave.toon();
    };

    function Start(module) {
        const engine = Engine(module);
        engine.start(Decimaalteken());
        document.title = engine.vasteTekst('Form1');
        for (const element of document.querySelectorAll('[data-tekst]'))
            element.textContent = engine.vasteTekst(element.dataset.tekst);
        const form1 = Hoofdvenster(engine, toonAlles);
        weergaven.push(form1);
        form1.FormCreate();
        document.getElementById('scherm').classList.add('klaar');
        performance.mark('verjaardagsprobleem-klaar');
    }

    // The engine is small enough to compile at once, so its texts are in place before the
    // browser first lays the page out, and the window appears whole in its first paint.
    Start(VerjaardagsEngine());
})();
