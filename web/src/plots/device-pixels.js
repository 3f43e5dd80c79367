// SPDX-License-Identifier: GPL-3.0-or-later
// A plot's canvas at the screen's own pixels: the plot's unit, the canvas's backing size for the
// size it is shown at, and the snapping of lines and rectangles to whole pixels, so that they come
// out sharp.
import {schaalFactor} from '../scale.js';

// The screen's pixels to the CSS pixel, the window's scale included.
export function schermDichtheid() {
    return schaalFactor() * (window.devicePixelRatio || 1);
}

// CSS pixels to the plot's unit: one, or more where the plot's text (letterPixels at the canvas's
// size) would otherwise come out smaller than the canvas's own font size (kleinsteLetter, the
// style sheet's, larger where the reader set larger text); such a plot is laid out as a smaller
// one, at the engine's smallest font (kleinstePlotLetter), and drawn enlarged.
export function plotEenheid(letterPixels, kleinsteLetter, kleinstePlotLetter) {
    return letterPixels < kleinsteLetter ? kleinsteLetter / kleinstePlotLetter : 1;
}

// The canvas's pixels (kolommen by rijen) for its CSS size at a density, one at least each way.
export function achtergrondMaat(cssBreedte, cssHoogte, dichtheid) {
    return {
        kolommen: Math.max(1, Math.round(cssBreedte * dichtheid)),
        rijen: Math.max(1, Math.round(cssHoogte * dichtheid)),
    };
}

// Gives the canvas as many pixels as it is shown with at the density and draws in the plot's
// units from there; null while it is not shown. engine: the plot's measures (FontPixels).
// breedte, hoogte: the canvas in units; k: pixels per unit across; eenheid: CSS pixels per unit.
export function opSchermPixels(canvas, context, engine, dichtheid) {
    const cssBreedte = canvas.clientWidth;
    const cssHoogte = canvas.clientHeight;
    if (cssBreedte === 0 || cssHoogte === 0)
        return null;
    const kleinsteLetter = parseFloat(getComputedStyle(canvas).fontSize) || 0;
    const eenheid = plotEenheid(engine.FontPixels(cssBreedte, cssHoogte), kleinsteLetter,
                                engine.kSmallestFontPixels);
    const {kolommen, rijen} = achtergrondMaat(cssBreedte, cssHoogte, dichtheid);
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

// A value in units on the nearest whole pixel, at k pixels to the unit.
export function opPixel(waarde, k) {
    return Math.round(waarde * k) / k;
}

// The rectangle [left, top, width, height] at rechthoeken[at] with its edges on whole pixels, so
// that rectangles side by side neither overlap nor leave a gap.
export function pixelRechthoek(rechthoeken, at, k) {
    const x = opPixel(rechthoeken[at], k);
    const boven = opPixel(rechthoeken[at + 1], k);
    return [x, boven, opPixel(rechthoeken[at] + rechthoeken[at + 2], k) - x,
            opPixel(rechthoeken[at + 1] + rechthoeken[at + 3], k) - boven];
}

// A horizontal or vertical line [[x1, y1], [x2, y2]] one unit wide, moved to the middle of the
// nearest whole unit across it, so that it covers one unit rather than halves of two.
export function rasterLijn([[x1, y1], [x2, y2]]) {
    if (y1 === y2) {
        const y = Math.round(y1) + 0.5;
        return [[x1, y], [x2, y]];
    }
    const x = Math.round(x1) + 0.5;
    return [[x, y1], [x, y2]];
}
