// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the window for the questions after the lesson on its canvas: the course of the
// percentage against the exact chance with its 95 % band, as in the course window; or, for
// "Eerste gedeelde verjaardag", a histogram of how many persons came in before the first shared
// birthday, its bars in the curve's colour, with the exact distribution over them as a line with a
// mark at each bin in the chance's colour. The window's controller lays all of it out (plot
// geometry, as plain numbers); this view measures the font, picks the colours and strokes what it
// is given, at the screen's pixels, at most once a frame and only while it is shown. The
// controller's description of where the run stands is its accessible description.
import {plotOpCanvas, toonVlak} from '../plots/canvas-plot.js';
import {kleuren} from '../plots/plot-colours.js';
import {tekenAssen, tekenBand, tekenKanslijn, tekenLegende, tekenRaster} from '../plots/plot-frame.js';
import {tekenBalken, tekenCurve} from '../plots/plot-series.js';

export function OnderzoekPlot(engine, onderzoek, canvas, beschrijving, scheidingsteken) {
    return plotOpCanvas(canvas, engine, beschrijving, {
        kopieerbaar: true,
        beschrijf: () => onderzoek.GrafiekBeschrijving(),
        inhoud(context, {breedte, hoogte, k, letter, titelLetter, maten, eenheid}) {
            const g = onderzoek.Grafiek(breedte, hoogte, k, maten, scheidingsteken);
            tekenRaster(context, g.grid);
            if (g.histogram) {
                tekenBalken(context, g.bars, k);
                tekenVerdeling(context, g.exact, g.lineWidth);
            } else {
                tekenBand(context, g);
                tekenKanslijn(context, g);
                tekenCurve(context, g.curve, k);
            }
            tekenAssen(context, g, letter);
            tekenLegende(context, g, letter, titelLetter);
            toonVlak(canvas, g, eenheid);
            canvas.dataset.soort = g.histogram ? 'histogram' : 'verloop';
        },
    });
}

// The exact distribution: a line through its points and a mark at each.
function tekenVerdeling(context, {radius, centres}, lijn) {
    if (centres.length === 0)
        return;
    context.strokeStyle = kleuren.chance;
    context.fillStyle = kleuren.chance;
    context.lineWidth = lijn;
    context.lineCap = 'round';
    context.lineJoin = 'round';
    if (centres.length > 1) {
        context.beginPath();
        for (const [x, y] of centres)
            context.lineTo(x, y);
        context.stroke();
    }
    context.beginPath();
    for (const [x, y] of centres) {
        context.moveTo(x + radius, y);
        context.arc(x, y, radius, 0, 2 * Math.PI);
    }
    context.fill();
}
