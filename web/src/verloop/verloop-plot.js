// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of the run's course on its canvas: the percentage after each group, P(n) as a
// horizontal line and the 95 % band around it, axes and a legend. The course window's controller
// lays it all out, as for the desktop's plot (plot_geometry.h): this module measures the page's
// plot font, picks the colours, snaps to the screen's pixels and strokes what it is given. It
// paints at the screen's own pixels, at most once a frame and only while it is shown; the
// controller's description of where the run stands is its accessible description, and its title.
import {plotOpCanvas, toonVlak} from '../plots/canvas-plot.js';
import {tekenAssen, tekenBand, tekenKanslijn, tekenLegende, tekenRaster} from '../plots/plot-frame.js';
import {tekenCurve} from '../plots/plot-series.js';

export function VerloopPlot(engine, verloop, canvas, beschrijving, scheidingsteken) {
    // A screen reader hears the run's share code too, in the description, and can copy it from there.
    return plotOpCanvas(canvas, engine, beschrijving, {
        beschrijf: () => verloop.GrafiekBeschrijving(),
        inhoud(context, {breedte, hoogte, k, letter, titelLetter, maten, eenheid}) {
            const grafiek = verloop.Grafiek(breedte, hoogte, k, maten, scheidingsteken);
            tekenRaster(context, grafiek.grid);
            tekenBand(context, grafiek);
            tekenKanslijn(context, grafiek);
            tekenCurve(context, grafiek.curve, k);
            tekenAssen(context, grafiek, letter);
            tekenLegende(context, grafiek, letter, titelLetter);
            toonVlak(canvas, grafiek, eenheid);
        },
    });
}
