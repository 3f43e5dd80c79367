// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's plots (the course, the class's funnel, the further questions) share on their
// canvases: the plot as a view (plotOpCanvas: when it draws, its description, Ctrl+C), how a
// drawing starts (the canvas at the screen's own pixels, the colours, the plot font and the
// measures the engine lays a plot out with), and the strokes of what they all draw (grid, band,
// axes with their labels, legend). The plot comes laid out from the engine's window controller
// (web/binding/plot.h): points [x, y], lines [from, to], rectangles [left, top, width, height].
import {copyPicture} from '../controls/clipboard.js';
import {commandKey} from '../controls/command-key.js';
import {schaalFactor} from '../scale.js';
import {tekstBreedte} from '../text-width.js';

const grafiekLetter = 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif';

// The plot's colours by the role of what the engine's legend entries stand for, as the page's
// style sheet gives them (--plot-*): on white, colours that people with the common colour vision
// deficiencies tell apart (Okabe and Ito's palette); in a dark scheme and in forced colours the
// style sheet's own. Read anew at each draw (leesKleuren), so a plot follows the scheme.
export const kleuren = {
    papier: 'rgb(255, 255, 255)',
    curve: 'rgb(0, 114, 178)',
    run: 'rgb(0, 114, 178)',
    pooled: 'rgb(0, 0, 0)',
    chance: 'rgb(213, 94, 0)',
    band: 'rgb(248, 221, 200)',
    bandRand: 'rgb(232, 163, 120)',
    rasterlijn: 'rgb(222, 222, 222)',
    inkt: 'rgb(32, 32, 32)',
};

// Paper is white whatever the screen's scheme: a plot drawn for print takes these.
const opPapier = {...kleuren};

const eigenschappen = {
    papier: '--plot-papier',
    curve: '--plot-curve',
    run: '--plot-curve',
    pooled: '--plot-samen',
    chance: '--plot-kans',
    band: '--plot-band',
    bandRand: '--plot-bandrand',
    rasterlijn: '--plot-raster',
    inkt: '--plot-inkt',
};

// System colours (Canvas, CanvasText) mean nothing to a canvas: each colour is resolved to its
// red, green and blue by a probe that forced colours leave alone.
let proef = null;

function leesKleuren(element) {
    if (afdrukken) {
        Object.assign(kleuren, opPapier);
        return;
    }
    if (!proef) {
        proef = document.createElement('span');
        proef.hidden = true;
        proef.style.forcedColorAdjust = 'none';
        document.body.append(proef);
    }
    const stijl = getComputedStyle(element);
    for (const [rol, eigenschap] of Object.entries(eigenschappen)) {
        const waarde = stijl.getPropertyValue(eigenschap).trim();
        if (!waarde)
            continue;
        proef.style.color = waarde;
        kleuren[rol] = getComputedStyle(proef).color;
    }
}

// On paper a plot is drawn at three pixels to the CSS pixel at least, so it prints sharp.
const afdrukDichtheid = 3;
let afdrukken = false;
window.addEventListener('beforeprint', () => {
    afdrukken = true;
});
window.addEventListener('afterprint', () => {
    afdrukken = false;
});

// Gives the canvas as many pixels as the screen shows it with and draws in the plot's units from
// there; null while it is not shown. A unit is a CSS pixel, or more where the plot's text would
// otherwise come out smaller than the canvas's own font size (the style sheet's, larger where the
// reader set larger text): such a plot is laid out as a smaller one and drawn enlarged.
// breedte, hoogte: the canvas in units; k: screen pixels per unit across; eenheid: CSS pixels per
// unit.
function opSchermPixels(canvas, context, engine) {
    const cssBreedte = canvas.clientWidth;
    const cssHoogte = canvas.clientHeight;
    if (cssBreedte === 0 || cssHoogte === 0)
        return null;
    const kleinsteLetter = parseFloat(getComputedStyle(canvas).fontSize) || 0;
    const eenheid = engine.FontPixels(cssBreedte, cssHoogte) < kleinsteLetter
        ? kleinsteLetter / engine.kSmallestFontPixels
        : 1;
    const scherm = schaalFactor() * (window.devicePixelRatio || 1);
    const dichtheid = afdrukken ? Math.max(afdrukDichtheid, scherm) : scherm;
    const kolommen = Math.max(1, Math.round(cssBreedte * dichtheid));
    const rijen = Math.max(1, Math.round(cssHoogte * dichtheid));
    if (canvas.width !== kolommen || canvas.height !== rijen) {
        canvas.width = kolommen;
        canvas.height = rijen;
    }
    const breedte = cssBreedte / eenheid;
    const hoogte = cssHoogte / eenheid;
    const k = kolommen / breedte;
    context.setTransform(k, 0, 0, rijen / hoogte, 0, 0);
    return {breedte, hoogte, k, eenheid};
}

// How every plot's drawing starts: the canvas at the screen's pixels (opSchermPixels), the
// scheme's colours read, the paper filled, and the plot font with the measures the engine lays the
// plot out with. Null while the canvas is not shown.
function beginTekening(canvas, context, engine) {
    const scherm = opSchermPixels(canvas, context, engine);
    if (!scherm)
        return null;
    const {breedte, hoogte} = scherm;
    const letter = engine.FontPixels(breedte, hoogte) + 'px ' + grafiekLetter;
    const titelLetter = 'bold ' + letter;
    leesKleuren(canvas);
    context.fillStyle = kleuren.papier;
    context.fillRect(0, 0, breedte, hoogte);
    return {...scherm, letter, titelLetter, maten: letterMaten(context, letter, titelLetter)};
}

// Where the plot's area stands on the canvas, in CSS pixels, and where its axis of groups ends,
// for whoever checks its pixels.
export function toonVlak(canvas, grafiek, eenheid) {
    const vlakTekst = grafiek.area.map((maat) => maat * eenheid).join(' ');
    if (canvas.dataset.vlak !== vlakTekst)
        canvas.dataset.vlak = vlakTekst;
    if (canvas.dataset.over !== String(grafiek.xEnd))
        canvas.dataset.over = String(grafiek.xEnd);
}

// The plot font's sizes, which the engine lays a plot out with, and a text's width in it, which
// the engine asks for while it lays out.
function letterMaten(context, letter, titelLetter) {
    context.font = titelLetter;
    const titel = context.measureText('Hg');
    context.font = letter;
    const maat = context.measureText('Hg');
    return {
        ascent: maat.fontBoundingBoxAscent,
        descent: maat.fontBoundingBoxDescent,
        lineSpacing: maat.fontBoundingBoxAscent + maat.fontBoundingBoxDescent,
        xHeight: context.measureText('x').actualBoundingBoxAscent,
        titleAscent: titel.fontBoundingBoxAscent,
        titleLineSpacing: titel.fontBoundingBoxAscent + titel.fontBoundingBoxDescent,
        // Character by character, each measured once: the engine asks for many texts.
        width: (tekst) => tekstBreedte(context, tekst),
        titleWidth: (tekst) => {
            const gewoon = context.font;
            context.font = titelLetter;
            const breedte = tekstBreedte(context, tekst);
            context.font = gewoon;
            return breedte;
        },
    };
}

// Straight lines, [[x1, y1], [x2, y2]] each, stroked as one path.
export function lijnen(context, lijst) {
    context.beginPath();
    for (const [[x1, y1], [x2, y2]] of lijst) {
        context.moveTo(x1, y1);
        context.lineTo(x2, y2);
    }
    context.stroke();
}

// Grid lines on whole pixels, one pixel wide.
export function tekenRaster(context, raster) {
    context.strokeStyle = kleuren.rasterlijn;
    context.lineWidth = 1;
    lijnen(context, raster.map(([[x1, y1], [x2, y2]]) => {
        if (y1 === y2) {
            const y = Math.round(y1) + 0.5;
            return [[x1, y], [x2, y]];
        }
        const x = Math.round(x1) + 0.5;
        return [[x, y1], [x, y2]];
    }));
}

// The band: its outline is its upper edge and its lower edge backwards; the edges drawn at half
// the width of the plot's lines.
export function tekenBand(context, {bandUpper: bandBoven, bandLower: bandOnder, lineWidth: lijn}) {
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
    context.lineWidth = Math.max(1, lijn / 2);
    context.lineJoin = 'round';
    for (const rand of [bandBoven, bandOnder]) {
        context.beginPath();
        pad(rand);
        context.stroke();
    }
}

// P(n)'s line.
export function tekenKanslijn(context, {chanceLine: kanslijn, lineWidth: lijn}) {
    if (!kanslijn)
        return;
    context.strokeStyle = kleuren.chance;
    context.lineWidth = lijn;
    context.lineCap = 'butt';
    lijnen(context, [kanslijn]);
}

// Rectangles [left, top, width, height] one after another, on whole pixels of the screen (k
// pixels to the unit), filled in the curve's colour as one path: bars, or a curve per pixel column.
export function tekenBalken(context, rechthoeken, k) {
    const pixel = (waarde) => Math.round(waarde * k) / k;
    context.beginPath();
    for (let i = 0; i < rechthoeken.length; i += 4) {
        const x = pixel(rechthoeken[i]);
        const boven = pixel(rechthoeken[i + 1]);
        context.rect(x, boven, pixel(rechthoeken[i] + rechthoeken[i + 2]) - x,
                     pixel(rechthoeken[i + 1] + rechthoeken[i + 3]) - boven);
    }
    context.fillStyle = kleuren.curve;
    context.fill();
}

// The run's curve in the shape the engine chose: a line through its points, one dot, or per
// pixel column from its lowest to its highest point (steps).
export function tekenCurve(context, {shape, lineWidth, numbers}, k) {
    if (shape === 'steps') {
        tekenBalken(context, numbers, k);
    } else if (shape === 'dot') {
        context.fillStyle = kleuren.curve;
        context.beginPath();
        context.arc(numbers[0], numbers[1], lineWidth / 2, 0, 2 * Math.PI);
        context.fill();
    } else if (shape === 'polyline') {
        context.beginPath();
        for (let i = 0; i < numbers.length; i += 2)
            context.lineTo(numbers[i], numbers[i + 1]);
        context.strokeStyle = kleuren.curve;
        context.lineWidth = lineWidth;
        context.lineCap = 'round';
        context.lineJoin = 'round';
        context.stroke();
    }
}

export function tekst(context, {text, at}) {
    context.fillText(text, at[0], at[1]);
}

// The axes with their ticks, the ticks' numbers and the title of the x-axis.
export function tekenAssen(context, grafiek, letter) {
    const strepen = [...grafiek.yTicks, ...grafiek.xTicks];
    context.font = letter;
    context.fillStyle = kleuren.inkt;
    context.strokeStyle = kleuren.inkt;
    context.lineWidth = 1;
    context.lineCap = 'butt';
    lijnen(context, [...grafiek.axes, ...strepen.map(({mark}) => mark)]);
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    for (const {label} of strepen)
        tekst(context, label);
    tekst(context, grafiek.xTitle);
}

// The description in bold above the plot, on the lines the engine broke it into (the accessible
// description keeps all of it), and the legend: a sample of each role with its text.
export function tekenLegende(context, grafiek, letter, titelLetter) {
    context.font = titelLetter;
    context.fillStyle = kleuren.inkt;
    context.textAlign = 'left';
    for (const regel of grafiek.description)
        tekst(context, regel);
    context.font = letter;
    for (const {role: rol, swatch: [links, boven, breedte, hoogte], label} of grafiek.legend) {
        if (rol === 'band') {
            context.fillStyle = kleuren.band;
            context.fillRect(links, boven, breedte, hoogte);
            context.strokeStyle = kleuren.bandRand;
            context.lineWidth = 1;
            context.strokeRect(links + 0.5, boven + 0.5, breedte - 1, hoogte - 1);
        } else if (rol === 'run' || rol === 'pooled') {
            // A point as the plot's marks are: a student's run, or the class's larger one.
            context.fillStyle = kleuren[rol];
            context.beginPath();
            context.arc(links + breedte / 2, boven + hoogte / 2, hoogte / (rol === 'run' ? 2 : 1.5),
                        0, 2 * Math.PI);
            context.fill();
        } else {
            context.fillStyle = kleuren[rol];
            context.fillRect(links, boven, breedte, hoogte);
        }
        context.fillStyle = kleuren.inkt;
        tekst(context, label);
    }
}

// Calls teken at the next frame, once however often it is asked before then; and so when the
// canvas changes size, the page its scale or the scheme its colours. Before printing it draws at
// once, at the print's density, and after it again at the screen's.
// A plot as its window shows it: drawn by inhoud(context, begin) once a drawing has started
// (beginTekening), at most once a frame and only while it is shown (tekenPlanning); its
// description, the controller's words for where it stands (beschrijf()), kept in the element
// beschrijving; with kopieerbaar, Ctrl+C on the canvas copies the picture, for a slide or a
// worksheet.
export function plotOpCanvas(canvas, engine, beschrijving, {inhoud, beschrijf, kopieerbaar = false}) {
    let context = null;
    const plan = tekenPlanning(canvas, () => {
        if (!context)
            context = canvas.getContext('2d', {alpha: false});
        const begin = beginTekening(canvas, context, engine);
        if (begin)
            inhoud(context, begin);
    });
    if (kopieerbaar) {
        canvas.addEventListener('keydown', (event) => {
            if (commandKey(event) && !event.altKey && (event.key === 'c' || event.key === 'C')) {
                event.preventDefault();
                copyPicture(canvas);
            }
        });
    }
    return {
        element: canvas,
        toon() {
            const tekst = beschrijf();
            if (beschrijving.textContent !== tekst)
                beschrijving.textContent = tekst;
            plan();
        },
    };
}

function tekenPlanning(canvas, teken) {
    let gepland = false;
    const plan = () => {
        if (gepland)
            return;
        gepland = true;
        requestAnimationFrame(() => {
            gepland = false;
            teken();
        });
    };
    new ResizeObserver(plan).observe(canvas);
    window.addEventListener('schaal', plan);
    for (const schema of ['(prefers-color-scheme: dark)', '(forced-colors: active)'])
        matchMedia(schema).addEventListener('change', plan);
    window.addEventListener('beforeprint', teken);
    window.addEventListener('afterprint', plan);
    return plan;
}
