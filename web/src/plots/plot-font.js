// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' font: its face, its size as the engine gives it for a canvas, and the measures the
// engine lays a plot out with (its sizes, and a text's width in it, which the engine asks for
// while it lays out).
import {tekstBreedte} from '../text-width.js';

const grafiekLetter = 'Arial, "Liberation Sans", Arimo, Helvetica, sans-serif';

// The plot font and its bold title font for a canvas of breedte by hoogte units.
export function plotLetters(engine, breedte, hoogte) {
    const letter = engine.FontPixels(breedte, hoogte) + 'px ' + grafiekLetter;
    return {letter, titelLetter: 'bold ' + letter};
}

export function letterMaten(context, letter, titelLetter) {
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
