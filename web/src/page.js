// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the experiment. It holds no experiment logic: each handler runs one
// operation of the engine and then shows the engine's display state, as the desktop window does.
// Views that show the experiment register in `weergaven`: the main window and the course panel.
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
            trekGroepen: (aantal) => module._vp_trek_groepen(aantal),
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
            // The sentence a screen reader says after a draw, and the draw button's description.
            aankondiging: (gunstig) =>
                module.UTF8ToString(module._vp_trekking_aankondiging(gunstig ? 1 : 0)),
            knopSamenvatting: () => tekst(module._vp_knop_samenvatting),
            // The course of the run. The points are a view of the engine's memory, not a copy:
            // it holds until the next draw, reset or new size.
            verloop: () => {
                const begin = module._vp_verloop_punten() >> 2;
                return {
                    punten: module.HEAPF32.subarray(begin, begin + module._vp_verloop_lengte()),
                    stap: module._vp_verloop_stap(),
                    groepen: module._vp_verloop_groepen(),
                    laatste: module._vp_verloop_laatste(),
                };
            },
            verloopTekst: () => tekst(module._vp_verloop_tekst),
            band95: (kans, groepen) => ({
                onder: module._vp_band_onder(kans, groepen),
                boven: module._vp_band_boven(kans, groepen),
            }),
            kans: () => module._vp_bereken_kans(),
            // The plot's scale: where the groups' axis ends, and the step between its numbers.
            asEinde: (groepen) => module._vp_as_einde(groepen),
            rondeStap: (minstens) => module._vp_ronde_stap(minstens),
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

    // A non-modal dialog has no Escape of its own: the window's own way of closing takes it, so
    // the focus goes back where it belongs.
    function sluitMetEscape(venster, sluit) {
        venster.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                event.preventDefault();
                sluit();
            }
        });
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
        sluitMetEscape(venster, sluit);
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
        const samenvatting = element('BuAantGrSamenvatting');
        const aankondiging = element('Aankondiging');
        const uitslag = element('uitslag');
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
            const gunstig = engine.trekGroep();
            if (gunstig && geluidAan.checked)
                geluid.piep();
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
            const beschrijving = engine.knopSamenvatting();
            if (samenvatting.textContent !== beschrijving)
                samenvatting.textContent = beschrijving;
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
            trekGroepen,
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

    // The plot of the run's course, drawn as the desktop's plot is: the percentage after each
    // group, P(n) as a horizontal line and the 95 % band around it, axes and a legend; all of it,
    // text included, scales with the plot's size. Colours that people with the common colour
    // vision deficiencies tell apart (Okabe and Ito's palette).
    const kleuren = {
        curve: 'rgb(0, 114, 178)',
        kans: 'rgb(213, 94, 0)',
        band: 'rgb(248, 221, 200)',
        bandRand: 'rgb(232, 163, 120)',
        rasterlijn: 'rgb(222, 222, 222)',
        inkt: 'rgb(32, 32, 32)',
    };
    const grafiekLetter = 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif';

    function getalNotatie() {
        try {
            return new Intl.NumberFormat(navigator.language, {maximumFractionDigits: 0});
        } catch (e) {
            return new Intl.NumberFormat();
        }
    }

    // Where everything stands in a plot of breedte x hoogte CSS pixels with that many groups.
    function grafiekIndeling(engine, context, breedte, hoogte, groepen, teksten, getal) {
        const pixels = Math.min(40, Math.max(11, Math.floor(Math.min(breedte / 45, hoogte / 26))));
        const letter = pixels + 'px ' + grafiekLetter;
        const titelLetter = 'bold ' + letter;
        context.font = titelLetter;
        const titelMaat = context.measureText('Hg');
        context.font = letter;
        const maat = context.measureText('Hg');
        const regel = maat.fontBoundingBoxAscent + maat.fontBoundingBoxDescent;
        const pad = pixels * 0.6;
        const indeling = {
            letter,
            titelLetter,
            pixels,
            regel,
            stijging: maat.fontBoundingBoxAscent,
            daling: maat.fontBoundingBoxDescent,
            lijn: Math.max(2, pixels / 7),
            streep: pixels * 0.4,
            beschrijvingOp: {x: pad, y: pad + titelMaat.fontBoundingBoxAscent},
            beschrijvingBreedte: breedte - 2 * pad,
            legende: [],
        };
        let boven = pad + titelMaat.fontBoundingBoxAscent + titelMaat.fontBoundingBoxDescent +
                    pad * 0.4;

        // The legend runs on to a new line where the plot is too narrow for it.
        const stalenBreedte = pixels * 1.8;
        const xHoogte = context.measureText('x').actualBoundingBoxAscent;
        let x = pad;
        for (const [staal, naam] of [['curve', 'LegendeGunstig'], ['kans', 'LegendeKans'],
                                     ['band', 'LegendeBand']]) {
            const tekst = teksten[naam];
            const itemBreedte = stalenBreedte + pixels * 0.4 + context.measureText(tekst).width;
            if (x > pad && x + itemBreedte > breedte - pad) {
                x = pad;
                boven += regel;
            }
            const staalHoogte = staal === 'band' ? xHoogte * 1.4 : indeling.lijn;
            indeling.legende.push({
                staal,
                tekst,
                vak: {x, y: boven + (regel - staalHoogte) / 2, breedte: stalenBreedte, hoogte: staalHoogte},
                tekstOp: {x: x + stalenBreedte + pixels * 0.4, y: boven + maat.fontBoundingBoxAscent},
            });
            x += itemBreedte + pixels * 1.2;
        }
        boven += regel + pad;

        indeling.over = engine.asEinde(groepen);
        const groepLabel = context.measureText(getal.format(indeling.over)).width;
        const links = pad + context.measureText(getal.format(100) + ' %').width + indeling.streep +
                      pad * 0.5;
        const rechts = breedte - Math.max(pad, groepLabel / 2 + pad * 0.5);
        const onder = hoogte - (pad + 2 * regel + pad * 0.3 + indeling.streep);
        indeling.vlak = {
            links,
            boven,
            breedte: Math.max(1, rechts - links),
            hoogte: Math.max(1, onder - boven),
        };
        // Numbers at round steps, with at least two font sizes of room between them.
        const passend = Math.max(1, Math.floor(indeling.vlak.breedte / (groepLabel + 2 * pixels)));
        indeling.groepStap = engine.rondeStap(indeling.over / passend);
        const rijNodig = regel * 1.3;
        indeling.procentStap = indeling.vlak.hoogte / 10 >= rijNodig  ? 10
                               : indeling.vlak.hoogte / 5 >= rijNodig ? 20
                                                                     : 50;
        const {vlak, over} = indeling;
        indeling.x = (g) => vlak.links + (g / over) * vlak.breedte;
        indeling.y = (procent) => vlak.boven + vlak.hoogte - (procent / 100) * vlak.hoogte;
        return indeling;
    }

    // The plot on its canvas. It paints at the screen's own pixels, at most once a frame and only
    // while it is shown; the engine's description of where the run stands is its accessible
    // description and its title.
    function Grafiek(engine, canvas, beschrijving) {
        const teksten = {};
        for (const naam of ['LegendeGunstig', 'LegendeKans', 'LegendeBand', 'AsGroepen'])
            teksten[naam] = engine.vasteTekst(naam);
        let context = null;
        let getal = null;
        let gepland = false;
        let omschrijving = '';

        function plan() {
            if (gepland)
                return;
            gepland = true;
            requestAnimationFrame(teken);
        }
        new ResizeObserver(plan).observe(canvas);
        window.addEventListener('schaal', plan);

        function teken() {
            gepland = false;
            const breedte = canvas.clientWidth;
            const hoogte = canvas.clientHeight;
            if (breedte === 0 || hoogte === 0)
                return;
            if (!context) {
                context = canvas.getContext('2d', {alpha: false});
                getal = getalNotatie();
            }
            const dichtheid = window.paginaSchaal.factor() * (window.devicePixelRatio || 1);
            const kolommen = Math.max(1, Math.round(breedte * dichtheid));
            const rijen = Math.max(1, Math.round(hoogte * dichtheid));
            if (canvas.width !== kolommen || canvas.height !== rijen) {
                canvas.width = kolommen;
                canvas.height = rijen;
            }
            const k = kolommen / breedte;
            context.setTransform(k, 0, 0, rijen / hoogte, 0, 0);

            const verloop = engine.verloop();
            const indeling = grafiekIndeling(engine, context, breedte, hoogte, verloop.groepen, teksten, getal);
            context.fillStyle = '#fff';
            context.fillRect(0, 0, breedte, hoogte);
            tekenRaster(indeling);
            const kans = engine.kans();
            tekenBand(indeling, kans);
            context.strokeStyle = kleuren.kans;
            context.lineWidth = indeling.lijn;
            context.lineCap = 'butt';
            context.beginPath();
            context.moveTo(indeling.vlak.links, indeling.y(100 * kans));
            context.lineTo(indeling.vlak.links + indeling.vlak.breedte, indeling.y(100 * kans));
            context.stroke();
            tekenCurve(indeling, verloop, k);
            tekenAssen(indeling);
            tekenLegende(indeling);

            // The mapping from groups and percentages to the canvas, for whoever checks its pixels.
            const {vlak} = indeling;
            const vlakTekst = [vlak.links, vlak.boven, vlak.breedte, vlak.hoogte].join(' ');
            if (canvas.dataset.vlak !== vlakTekst)
                canvas.dataset.vlak = vlakTekst;
            if (canvas.dataset.over !== String(indeling.over))
                canvas.dataset.over = String(indeling.over);
        }

        function tekenRaster(indeling) {
            const {vlak} = indeling;
            context.strokeStyle = kleuren.rasterlijn;
            context.lineWidth = 1;
            context.beginPath();
            for (let procent = 0; procent <= 100; procent += indeling.procentStap) {
                const y = Math.round(indeling.y(procent)) + 0.5;
                context.moveTo(vlak.links, y);
                context.lineTo(vlak.links + vlak.breedte, y);
            }
            for (let g = indeling.groepStap; g <= indeling.over; g += indeling.groepStap) {
                const x = Math.round(indeling.x(g)) + 0.5;
                context.moveTo(x, vlak.boven);
                context.lineTo(x, vlak.boven + vlak.hoogte);
            }
            context.stroke();
        }

        // The band is a smooth function of the groups, sampled every few pixels from the first
        // group on.
        function tekenBand(indeling, kans) {
            const {vlak} = indeling;
            const rechts = vlak.links + vlak.breedte;
            const stap = Math.max(1, indeling.pixels / 5);
            const groepenPerPixel = indeling.over / vlak.breedte;
            const bovenrand = [];
            const onderrand = [];
            for (let x = indeling.x(1);; x = Math.min(rechts, x + stap)) {
                const band = engine.band95(kans, Math.max(1, (x - vlak.links) * groepenPerPixel));
                bovenrand.push(x, indeling.y(band.boven));
                onderrand.push(x, indeling.y(band.onder));
                if (x >= rechts)
                    break;
            }
            const pad = (punten, terug) => {
                const aantal = punten.length / 2;
                for (let i = 0; i < aantal; ++i) {
                    const j = terug ? aantal - 1 - i : i;
                    context.lineTo(punten[2 * j], punten[2 * j + 1]);
                }
            };
            context.beginPath();
            pad(bovenrand, false);
            pad(onderrand, true);
            context.closePath();
            context.fillStyle = kleuren.band;
            context.fill();
            context.strokeStyle = kleuren.bandRand;
            context.lineWidth = Math.max(1, indeling.lijn / 2);
            context.lineJoin = 'round';
            for (const rand of [bovenrand, onderrand]) {
                context.beginPath();
                pad(rand, false);
                context.stroke();
            }
        }

        function tekenCurve(indeling, verloop, k) {
            const {punten, stap, groepen, laatste} = verloop;
            if (groepen === 0)
                return;
            const {vlak, lijn, y} = indeling;
            const pixelsPerGroep = vlak.breedte / indeling.over;
            const onvolledig = punten.length * stap < groepen;
            if (punten.length * 3 > vlak.breedte * k) {
                // Points less than three pixels apart: the curve is drawn as steps, a horizontal
                // run at the percentage where it left the last column, then a vertical run over
                // the lowest to the highest point in this column, both as wide as the line. One
                // pass over the points and two rectangles per column of the screen's pixels,
                // however many groups there are.
                const half = lijn / 2;
                const pixel = (waarde) => Math.round(waarde * k) / k;
                const vak = (links, boven, rechts, onder) => {
                    const x = pixel(links);
                    const top = pixel(boven);
                    context.rect(x, top, pixel(rechts) - x, pixel(onder) - top);
                };
                context.beginPath();
                let eerste = true;
                let vorigeX = vlak.links;
                let vorige = punten[0];
                const stapNaar = (x, laagste, hoogste, verlatend) => {
                    if (!eerste)
                        vak(vorigeX - half, y(vorige) - half, x + half, y(vorige) + half);
                    vak(x - half, y(Math.max(hoogste, vorige)) - half, x + half,
                        y(Math.min(laagste, vorige)) + half);
                    eerste = false;
                    vorigeX = x;
                    vorige = verlatend;
                };
                const kolommen = Math.ceil(vlak.breedte * k);
                let begin = 0;
                for (let kolom = 0; kolom < kolommen && begin < punten.length; ++kolom) {
                    // Points whose group lies left of the column's right edge; the last column
                    // takes the rest, the point at the axis's end included.
                    const rand = (kolom + 1) / k / pixelsPerGroep / stap;
                    const eind = kolom === kolommen - 1
                                     ? punten.length
                                     : Math.min(Math.max(Math.ceil(rand) - 1, begin), punten.length);
                    if (eind === begin)
                        continue;
                    let laagste = punten[begin];
                    let hoogste = laagste;
                    for (let i = begin + 1; i < eind; ++i) {
                        const punt = punten[i];
                        if (punt < laagste)
                            laagste = punt;
                        else if (punt > hoogste)
                            hoogste = punt;
                    }
                    stapNaar(vlak.links + (kolom + 0.5) / k, laagste, hoogste, punten[eind - 1]);
                    begin = eind;
                }
                if (onvolledig)
                    stapNaar(vlak.links + groepen * pixelsPerGroep, laatste, laatste, laatste);
                context.fillStyle = kleuren.curve;
                context.fill();
                return;
            }
            context.beginPath();
            for (let i = 0; i < punten.length; ++i) {
                const x = vlak.links + (i + 1) * stap * pixelsPerGroep;
                if (i === 0)
                    context.moveTo(x, y(punten[i]));
                else
                    context.lineTo(x, y(punten[i]));
            }
            if (onvolledig)
                context.lineTo(vlak.links + groepen * pixelsPerGroep, y(laatste));
            if (punten.length === 1 && !onvolledig) {
                context.fillStyle = kleuren.curve;
                context.beginPath();
                context.arc(vlak.links + stap * pixelsPerGroep, y(punten[0]), lijn / 2, 0, 2 * Math.PI);
                context.fill();
                return;
            }
            context.strokeStyle = kleuren.curve;
            context.lineWidth = lijn;
            context.lineCap = 'round';
            context.lineJoin = 'round';
            context.stroke();
        }

        function tekenAssen(indeling) {
            const {vlak, streep} = indeling;
            const onder = vlak.boven + vlak.hoogte;
            context.font = indeling.letter;
            context.fillStyle = kleuren.inkt;
            context.strokeStyle = kleuren.inkt;
            context.lineWidth = 1;
            context.lineCap = 'butt';
            context.beginPath();
            context.moveTo(vlak.links, vlak.boven);
            context.lineTo(vlak.links, onder);
            context.lineTo(vlak.links + vlak.breedte, onder);
            for (let procent = 0; procent <= 100; procent += indeling.procentStap) {
                context.moveTo(vlak.links - streep, indeling.y(procent));
                context.lineTo(vlak.links, indeling.y(procent));
            }
            for (let g = 0; g <= indeling.over; g += indeling.groepStap) {
                context.moveTo(indeling.x(g), onder);
                context.lineTo(indeling.x(g), onder + streep);
            }
            context.stroke();

            context.textBaseline = 'alphabetic';
            context.textAlign = 'right';
            for (let procent = 0; procent <= 100; procent += indeling.procentStap) {
                context.fillText(getal.format(procent) + ' %', vlak.links - streep * 2,
                                 indeling.y(procent) + (indeling.stijging - indeling.daling) / 2);
            }
            context.textAlign = 'center';
            const basislijn = onder + streep * 1.5 + indeling.stijging;
            for (let g = 0; g <= indeling.over; g += indeling.groepStap)
                context.fillText(getal.format(g), indeling.x(g), basislijn);
            context.fillText(teksten.AsGroepen, vlak.links + vlak.breedte / 2, basislijn + indeling.regel);
            context.textAlign = 'left';
        }

        function tekenLegende(indeling) {
            context.font = indeling.titelLetter;
            context.fillStyle = kleuren.inkt;
            context.textAlign = 'left';
            context.fillText(ingekort(omschrijving, indeling.beschrijvingBreedte),
                             indeling.beschrijvingOp.x, indeling.beschrijvingOp.y);
            context.font = indeling.letter;
            for (const {staal, tekst, vak, tekstOp} of indeling.legende) {
                if (staal === 'band') {
                    context.fillStyle = kleuren.band;
                    context.fillRect(vak.x, vak.y, vak.breedte, vak.hoogte);
                    context.strokeStyle = kleuren.bandRand;
                    context.lineWidth = 1;
                    context.strokeRect(vak.x + 0.5, vak.y + 0.5, vak.breedte - 1, vak.hoogte - 1);
                } else {
                    context.fillStyle = kleuren[staal];
                    context.fillRect(vak.x, vak.y, vak.breedte, vak.hoogte);
                }
                context.fillStyle = kleuren.inkt;
                context.fillText(tekst, tekstOp.x, tekstOp.y);
            }
        }

        // A description too long for the plot's width ends in an ellipsis there; the accessible
        // description keeps all of it.
        function ingekort(tekst, breedte) {
            if (context.measureText(tekst).width <= breedte)
                return tekst;
            let lengte = tekst.length;
            while (lengte > 0 && context.measureText(tekst.slice(0, lengte) + '…').width > breedte)
                --lengte;
            return tekst.slice(0, lengte) + '…';
        }

        return {
            element: canvas,
            toon() {
                omschrijving = engine.verloopTekst();
                if (beschrijving.textContent !== omschrijving)
                    beschrijving.textContent = omschrijving;
                plan();
            },
        };
    }

    // The course panel, Form3: the plot and the buttons that draw many groups at once. Not
    // modal; shown, it follows every draw, and hidden it lets them pass by.
    function Verloopvenster(engine, trekGroepen) {
        const venster = document.getElementById('Form3');
        const grafiek = Grafiek(engine, document.getElementById('Grafiek'),
                                document.getElementById('GrafiekBeschrijving'));
        for (const [id, aantal] of [['Trek10', 10], ['Trek100', 100], ['Trek1000', 1000]])
            document.getElementById(id).addEventListener('click', () => trekGroepen(aantal));

        let terugNaar = null;
        function sluit() {
            if (!venster.open)
                return;
            venster.close();
            window.paginaSchaal.metVerloop(false);
            // Back to where the user was, where that can still take the focus.
            const doel = terugNaar && terugNaar.isConnected && !terugNaar.disabled &&
                                 terugNaar.checkVisibility()
                             ? terugNaar
                             : document.getElementById('VerloopTonen');
            doel.focus();
        }
        document.getElementById('Form3Sluiten').addEventListener('click', sluit);
        sluitMetEscape(venster, sluit);

        return {
            toon() {
                if (venster.open)
                    grafiek.toon();
            },
            // Shows the panel, or brings the focus to it when it is shown already. vanaf: where
            // the focus goes back to when the panel closes.
            VerloopTonenClick(vanaf = document.activeElement) {
                if (!venster.open) {
                    terugNaar = vanaf && vanaf !== document.body ? vanaf : null;
                    venster.show();
                    window.paginaSchaal.metVerloop(true);
                    grafiek.toon();
                }
                grafiek.element.focus();
            },
        };
    }

    // The ways to the course panel: the bar's item, Ctrl+G and the window's context menu. Ctrl+G
    // is the browser's "find next" as well; the page takes it only while it has the focus, and
    // not while the refusal message waits for its OK.
    function VerloopOpdracht(VerloopTonenClick) {
        const foutmelding = document.getElementById('Foutmelding');
        document.getElementById('VerloopTonen').addEventListener('click', () => VerloopTonenClick());
        document.addEventListener('keydown', (event) => {
            if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey &&
                (event.key === 'g' || event.key === 'G') && !foutmelding.open) {
                event.preventDefault();
                VerloopTonenClick();
            }
        });

        // The context menu of the window's client area, at the pointer or, from the keyboard,
        // under the focused control. The size field and the information window keep the
        // browser's own menu, with copy and paste.
        const gebied = document.getElementById('Form1');
        const menu = document.getElementById('VerloopMenu');
        const item = document.getElementById('VerloopMenuItem');
        let terugNaar = null;
        let metMuis = false;
        const sluit = (focusTerug) => {
            if (menu.hidden)
                return;
            menu.hidden = true;
            if (focusTerug && terugNaar && terugNaar.isConnected)
                terugNaar.focus();
        };
        gebied.addEventListener('pointerdown', (event) => {
            metMuis = event.button === 2;
        });
        gebied.addEventListener('contextmenu', (event) => {
            if (event.target.closest('input, #Form2'))
                return;
            event.preventDefault();
            const vanMuis = metMuis;
            metMuis = false;
            terugNaar = document.activeElement;
            const factor = window.paginaSchaal.factor();
            const rand = gebied.getBoundingClientRect();
            let x = event.clientX;
            let y = event.clientY;
            if (!vanMuis) {
                const plaats = event.target.getBoundingClientRect();
                x = plaats.left;
                y = plaats.bottom;
            }
            menu.hidden = false;
            const links = Math.min((x - rand.left) / factor, gebied.offsetWidth - menu.offsetWidth);
            const boven = Math.min((y - rand.top) / factor, gebied.offsetHeight - menu.offsetHeight);
            menu.style.left = Math.max(0, links) + 'px';
            menu.style.top = Math.max(0, boven) + 'px';
            item.focus();
        });
        item.addEventListener('click', () => {
            sluit(false);
            VerloopTonenClick(terugNaar);
        });
        menu.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                event.preventDefault();
                sluit(true);
            } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown' || event.key === 'Home' ||
                       event.key === 'End') {
                // The menu's one item keeps the focus.
                event.preventDefault();
            } else if (event.key === 'Tab') {
                event.preventDefault();
                sluit(true);
            }
        });
        menu.addEventListener('focusout', (event) => {
            if (!menu.contains(event.relatedTarget))
                sluit(false);
        });
        document.addEventListener('pointerdown', (event) => {
            if (!menu.contains(event.target))
                sluit(false);
        }, true);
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
        for (const element of document.querySelectorAll('[data-tekst-label]'))
            element.setAttribute('aria-label', engine.vasteTekst(element.dataset.tekstLabel));
        const form1 = Hoofdvenster(engine, toonAlles);
        const form3 = Verloopvenster(engine, form1.trekGroepen);
        weergaven.push(form1, form3);
        VerloopOpdracht(form3.VerloopTonenClick);
        form1.FormCreate();
        document.getElementById('scherm').classList.add('klaar');
        performance.mark('verjaardagsprobleem-klaar');
    }

    // The engine is small enough to compile at once, so its texts are in place before the
    // browser first lays the page out, and the window appears whole in its first paint.
    Start(VerjaardagsEngine());
})();
