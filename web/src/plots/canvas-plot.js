// SPDX-License-Identifier: GPL-3.0-or-later
// A plot of the page (the course, the class's funnel, the further questions) as a view on its
// canvas (plotOpCanvas): when it draws, how each drawing starts (the canvas at the screen's or the
// print's pixels, the scheme's colours, the paper, the plot font and the measures the engine lays
// the plot out with), its description, and Ctrl+C on it. What it draws comes laid out from the
// engine's window controller and is stroked by plot-frame.js and plot-series.js.
import {copyPicture} from '../controls/clipboard.js';
import {commandKey} from '../controls/command-key.js';
import {opSchermPixels, schermDichtheid} from './device-pixels.js';
import {kleuren, leesKleuren} from './plot-colours.js';
import {letterMaten, plotLetters} from './plot-font.js';
import {tekenDichtheid, wordtAfgedrukt} from './printing.js';
import {tekenPlanning} from './redraw-schedule.js';

// How every plot's drawing starts. Null while the canvas is not shown.
function beginTekening(canvas, context, engine) {
    const scherm = opSchermPixels(canvas, context, engine, tekenDichtheid(schermDichtheid()));
    if (!scherm)
        return null;
    const {breedte, hoogte} = scherm;
    const {letter, titelLetter} = plotLetters(engine, breedte, hoogte);
    leesKleuren(canvas, wordtAfgedrukt());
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
