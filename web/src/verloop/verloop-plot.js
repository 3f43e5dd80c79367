// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the run's course on its canvas: the percentage after each group, P(n) as a
// horizontal line and the 95 % band around it, axes and a legend. The course window's controller
// lays it all out, as for the desktop's plot (plot_geometry.h): this module measures the page's
// plot font, picks the colours, snaps to the screen's pixels and strokes what it is given. It
// paints at the screen's own pixels, at most once a frame and only while it is shown; the
// controller's description of where the run stands is its accessible description, and its title.
import {beginTekening, kleuren, tekenAssen, tekenBand, tekenKanslijn, tekenLegende, tekenPlanning,
        tekenRaster, toonVlak} from '../plots/canvas-plot.js';

export function VerloopPlot(engine, verloop, canvas, beschrijving, scheidingsteken) {
    let context = null;

    const plan = tekenPlanning(canvas, teken);

    function teken() {
        if (!context)
            context = canvas.getContext('2d', {alpha: false});
        const begin = beginTekening(canvas, context, engine);
        if (!begin)
            return;
        const {breedte, hoogte, k, letter, titelLetter, maten, eenheid} = begin;
        const grafiek = verloop.Grafiek(breedte, hoogte, k, maten, scheidingsteken);
        tekenRaster(context, grafiek.grid);
        tekenBand(context, grafiek);
        tekenKanslijn(context, grafiek);
        tekenCurve(grafiek.curve, k);
        tekenAssen(context, grafiek, letter);
        tekenLegende(context, grafiek, letter, titelLetter);
        toonVlak(canvas, grafiek, eenheid);
    }

    function tekenCurve({shape, lineWidth, numbers}, k) {
        if (shape === 'steps') {
            // Rectangles on whole pixels of the screen, filled as one path.
            const pixel = (waarde) => Math.round(waarde * k) / k;
            context.beginPath();
            for (let i = 0; i < numbers.length; i += 4) {
                const x = pixel(numbers[i]);
                const boven = pixel(numbers[i + 1]);
                context.rect(x, boven, pixel(numbers[i] + numbers[i + 2]) - x,
                             pixel(numbers[i + 1] + numbers[i + 3]) - boven);
            }
            context.fillStyle = kleuren.curve;
            context.fill();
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

    return {
        element: canvas,
        toon() {
            // A screen reader hears the run's share code too, and can copy it from there.
            const voorlezen = verloop.GrafiekBeschrijving();
            if (beschrijving.textContent !== voorlezen)
                beschrijving.textContent = voorlezen;
            plan();
        },
    };
}
