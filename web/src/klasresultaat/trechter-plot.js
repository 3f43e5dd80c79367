// SPDX-License-Identifier: GPL-3.0-or-later
// The class's funnel on its canvas: every counted run of one size as a point (groups,
// percentage), the class's pooled result as a larger mark, P(n) as a line and the 95 % band
// around it narrowing into a funnel, and beside a dot that several runs share how many. The class
// window's controller lays all of it out (plot geometry, as plain numbers) for the size it shows;
// this view measures the font, picks the colours and strokes what it is given. It paints at the
// screen's pixels, at most once a frame and only while it is shown.
import {plotOpCanvas, toonVlak} from '../plots/canvas-plot.js';
import {kleuren} from '../plots/plot-colours.js';
import {tekenAssen, tekenBand, tekenKanslijn, tekenLegende, tekenRaster} from '../plots/plot-frame.js';

export function TrechterPlot(engine, klas, canvas, beschrijving, scheidingsteken) {
    return plotOpCanvas(canvas, engine, beschrijving, {
        kopieerbaar: true,
        beschrijf: () => klas.TrechterBeschrijving(),
        inhoud(context, {breedte, hoogte, k, letter, titelLetter, maten, eenheid}) {
            const g = klas.Trechter(breedte, hoogte, k, maten, scheidingsteken);
            tekenRaster(context, g.grid);
            tekenBand(context, g);
            tekenKanslijn(context, g);
            tekenMarkeringen(context, g.runs, kleuren.run);
            if (g.samen)
                tekenMarkeringen(context, g.samen, kleuren.pooled);
            tekenTellingen(context, g.tellingen, letter);
            tekenAssen(context, g, letter);
            tekenLegende(context, g, letter, titelLetter);
            toonVlak(canvas, g, eenheid);
            canvas.dataset.log = g.logarithmic ? '1' : '0';
        },
    });
}

function tekenMarkeringen(context, {radius, centres}, kleur) {
    context.fillStyle = kleur;
    context.beginPath();
    for (const [x, y] of centres) {
        context.moveTo(x + radius, y);
        context.arc(x, y, radius, 0, 2 * Math.PI);
    }
    context.fill();
}

// Beside a dot that several runs share, how many: "3×", in the plot's ink.
function tekenTellingen(context, tellingen, letter) {
    context.font = letter;
    context.fillStyle = kleuren.inkt;
    context.textAlign = 'left';
    context.textBaseline = 'middle';
    for (const {tekst, plaats: [x, y]} of tellingen)
        context.fillText(tekst, x, y);
    context.textBaseline = 'alphabetic';
}
