// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the run's course on its canvas: the percentage after each group, P(n) as a
// horizontal line and the 95 % band around it, axes and a legend. The engine lays it all out, as
// it does for the desktop's plot (plot_geometry.h): this module measures the page's plot font,
// picks the colours, snaps to the screen's pixels and strokes what it is given. It paints at the
// screen's own pixels, at most once a frame and only while it is shown; the engine's description
// of where the run stands is its accessible description and its title.
import {grafiekLetter, kleuren, letterMaten, opSchermPixels, tekenAssen, tekenBand, tekenKanslijn,
        tekenLegende, tekenPlanning, tekenRaster} from './canvas-plot.js';
import {scheidingsteken} from './locale.js';

// The curve's shapes as the engine numbers them.
const vorm = {geen: 0, stip: 1, lijn: 2, treden: 3};

export function Grafiek(engine, canvas, beschrijving) {
    let context = null;
    let scheiding = '.';
    let omschrijving = '';

    const plan = tekenPlanning(canvas, teken);

    function teken() {
        if (!context) {
            context = canvas.getContext('2d', {alpha: false});
            scheiding = scheidingsteken(navigator.language);
        }
        const scherm = opSchermPixels(canvas, context);
        if (!scherm)
            return;
        const {breedte, hoogte, k} = scherm;
        const letter = engine.letterPixels(breedte, hoogte) + 'px ' + grafiekLetter;
        const titelLetter = 'bold ' + letter;
        // The context measures in the plot font while the engine lays out.
        const grafiek = engine.grafiek(breedte, hoogte, k, letterMaten(context, letter, titelLetter),
                                       (woord) => context.measureText(woord).width, scheiding);
        context.fillStyle = '#fff';
        context.fillRect(0, 0, breedte, hoogte);
        tekenRaster(context, grafiek.raster);
        tekenBand(context, grafiek);
        tekenKanslijn(context, grafiek);
        tekenCurve(engine.curve(), k);
        tekenAssen(context, grafiek, letter);
        tekenLegende(context, grafiek, omschrijving, letter, titelLetter);

        // The mapping from groups and percentages to the canvas, for whoever checks its pixels.
        const vlakTekst = grafiek.vlak.join(' ');
        if (canvas.dataset.vlak !== vlakTekst)
            canvas.dataset.vlak = vlakTekst;
        if (canvas.dataset.over !== String(grafiek.over))
            canvas.dataset.over = String(grafiek.over);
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
