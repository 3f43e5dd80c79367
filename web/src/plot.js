// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the run's course on its canvas: the percentage after each group, P(n) as a
// horizontal line and the 95 % band around it, axes and a legend. The engine lays it all out, as
// it does for the desktop's plot (plot_geometry.h): this module measures the page's plot font,
// picks the colours, snaps to the screen's pixels and strokes what it is given. It paints at the
// screen's own pixels, at most once a frame and only while it is shown; the engine's description
// of where the run stands is its accessible description and its title.
import {scheidingsteken} from './locale.js';
import {schaalFactor} from './scale.js';
import {ingekort} from './text-width.js';

export const grafiekLetter = 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif';

// Colours that people with the common colour vision deficiencies tell apart (Okabe and Ito's
// palette), by what the engine's legend entries stand for. The class's funnel takes them from here
// too.
export const kleuren = {
    curve: 'rgb(0, 114, 178)',
    run: 'rgb(0, 114, 178)',
    samen: 'rgb(0, 0, 0)',
    kans: 'rgb(213, 94, 0)',
    band: 'rgb(248, 221, 200)',
    bandRand: 'rgb(232, 163, 120)',
    rasterlijn: 'rgb(222, 222, 222)',
    inkt: 'rgb(32, 32, 32)',
};

// The curve's shapes as the engine numbers them.
const vorm = {geen: 0, stip: 1, lijn: 2, treden: 3};

export function Grafiek(engine, canvas, beschrijving) {
    let context = null;
    let scheiding = '.';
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

    // The plot font's sizes, which the engine lays the plot out with.
    function maten(letter, titelLetter) {
        context.font = titelLetter;
        const titel = context.measureText('Hg');
        context.font = letter;
        const maat = context.measureText('Hg');
        return {
            stijging: maat.fontBoundingBoxAscent,
            daling: maat.fontBoundingBoxDescent,
            regel: maat.fontBoundingBoxAscent + maat.fontBoundingBoxDescent,
            xHoogte: context.measureText('x').actualBoundingBoxAscent,
            titelStijging: titel.fontBoundingBoxAscent,
            titelRegel: titel.fontBoundingBoxAscent + titel.fontBoundingBoxDescent,
        };
    }

    function teken() {
        gepland = false;
        const breedte = canvas.clientWidth;
        const hoogte = canvas.clientHeight;
        if (breedte === 0 || hoogte === 0)
            return;
        if (!context) {
            context = canvas.getContext('2d', {alpha: false});
            scheiding = scheidingsteken(navigator.language);
        }
        const dichtheid = schaalFactor() * (window.devicePixelRatio || 1);
        const kolommen = Math.max(1, Math.round(breedte * dichtheid));
        const rijen = Math.max(1, Math.round(hoogte * dichtheid));
        if (canvas.width !== kolommen || canvas.height !== rijen) {
            canvas.width = kolommen;
            canvas.height = rijen;
        }
        const k = kolommen / breedte;
        context.setTransform(k, 0, 0, rijen / hoogte, 0, 0);

        const letter = engine.letterPixels(breedte, hoogte) + 'px ' + grafiekLetter;
        const titelLetter = 'bold ' + letter;
        // The context measures in the plot font while the engine lays out.
        const grafiek = engine.grafiek(breedte, hoogte, k, maten(letter, titelLetter),
                                       (tekst) => context.measureText(tekst).width, scheiding);
        context.fillStyle = '#fff';
        context.fillRect(0, 0, breedte, hoogte);
        tekenRaster(grafiek);
        tekenBand(grafiek);
        if (grafiek.kanslijn) {
            context.strokeStyle = kleuren.kans;
            context.lineWidth = grafiek.lijn;
            context.lineCap = 'butt';
            lijnen([grafiek.kanslijn]);
        }
        tekenCurve(engine.curve(), k);
        tekenAssen(grafiek, letter);
        tekenLegende(grafiek, letter, titelLetter);

        // The mapping from groups and percentages to the canvas, for whoever checks its pixels.
        const vlakTekst = grafiek.vlak.join(' ');
        if (canvas.dataset.vlak !== vlakTekst)
            canvas.dataset.vlak = vlakTekst;
        if (canvas.dataset.over !== String(grafiek.over))
            canvas.dataset.over = String(grafiek.over);
    }

    function lijnen(lijst) {
        context.beginPath();
        for (const [[x1, y1], [x2, y2]] of lijst) {
            context.moveTo(x1, y1);
            context.lineTo(x2, y2);
        }
        context.stroke();
    }

    // Grid lines on whole pixels, one pixel wide.
    function tekenRaster(grafiek) {
        context.strokeStyle = kleuren.rasterlijn;
        context.lineWidth = 1;
        lijnen(grafiek.raster.map(([[x1, y1], [x2, y2]]) => {
            if (y1 === y2) {
                const y = Math.round(y1) + 0.5;
                return [[x1, y], [x2, y]];
            }
            const x = Math.round(x1) + 0.5;
            return [[x, y1], [x, y2]];
        }));
    }

    // The band's outline is its upper edge and its lower edge backwards.
    function tekenBand(grafiek) {
        const {bandBoven, bandOnder} = grafiek;
        if (bandBoven.length === 0)
            return;
        const pad = (punten) => {
            for (const [x, y] of punten)
                context.lineTo(x, y);
        };
        context.beginPath();
        pad(bandBoven);
        pad(bandOnder.slice().reverse());
        context.closePath();
        context.fillStyle = kleuren.band;
        context.fill();
        context.strokeStyle = kleuren.bandRand;
        context.lineWidth = Math.max(1, grafiek.lijn / 2);
        context.lineJoin = 'round';
        for (const rand of [bandBoven, bandOnder]) {
            context.beginPath();
            pad(rand);
            context.stroke();
        }
    }

    function tekenCurve(curve, k) {
        const {getallen, lijn} = curve;
        if (curve.vorm === vorm.treden) {
            // Rectangles on whole pixels of the screen, filled as one path.
            const pixel = (waarde) => Math.round(waarde * k) / k;
            context.beginPath();
            for (let i = 0; i < getallen.length; i += 4) {
                const x = pixel(getallen[i]);
                const boven = pixel(getallen[i + 1]);
                context.rect(x, boven, pixel(getallen[i] + getallen[i + 2]) - x,
                             pixel(getallen[i + 1] + getallen[i + 3]) - boven);
            }
            context.fillStyle = kleuren.curve;
            context.fill();
        } else if (curve.vorm === vorm.stip) {
            context.fillStyle = kleuren.curve;
            context.beginPath();
            context.arc(getallen[0], getallen[1], lijn / 2, 0, 2 * Math.PI);
            context.fill();
        } else if (curve.vorm === vorm.lijn) {
            context.beginPath();
            for (let i = 0; i < getallen.length; i += 2)
                context.lineTo(getallen[i], getallen[i + 1]);
            context.strokeStyle = kleuren.curve;
            context.lineWidth = lijn;
            context.lineCap = 'round';
            context.lineJoin = 'round';
            context.stroke();
        }
    }

    function tekst({tekst, op}) {
        context.fillText(tekst, op[0], op[1]);
    }

    function tekenAssen(grafiek, letter) {
        const strepen = [...grafiek.yStrepen, ...grafiek.xStrepen];
        context.font = letter;
        context.fillStyle = kleuren.inkt;
        context.strokeStyle = kleuren.inkt;
        context.lineWidth = 1;
        context.lineCap = 'butt';
        lijnen([...grafiek.assen, ...strepen.map(({streep}) => streep)]);
        context.textBaseline = 'alphabetic';
        context.textAlign = 'left';
        for (const {label} of strepen)
            tekst(label);
        tekst(grafiek.xTitel);
    }

    function tekenLegende(grafiek, letter, titelLetter) {
        context.font = titelLetter;
        context.fillStyle = kleuren.inkt;
        context.textAlign = 'left';
        const [x, y] = grafiek.beschrijvingOp;
        context.fillText(ingekort(context, omschrijving, grafiek.beschrijvingBreedte), x, y);
        context.font = letter;
        for (const {rol, vak, label} of grafiek.legende) {
            const [links, boven, breedte, hoogte] = vak;
            if (rol === 'band') {
                context.fillStyle = kleuren.band;
                context.fillRect(links, boven, breedte, hoogte);
                context.strokeStyle = kleuren.bandRand;
                context.lineWidth = 1;
                context.strokeRect(links + 0.5, boven + 0.5, breedte - 1, hoogte - 1);
            } else {
                context.fillStyle = kleuren[rol];
                context.fillRect(links, boven, breedte, hoogte);
            }
            context.fillStyle = kleuren.inkt;
            tekst(label);
        }
    }

    return {
        element: canvas,
        toon() {
            omschrijving = engine.verloopTekst();
            // A screen reader hears the run's share code too, and can copy it from there.
            const voorlezen = engine.verloopTekstMetCode();
            if (beschrijving.textContent !== voorlezen)
                beschrijving.textContent = voorlezen;
            plan();
        },
    };
}
