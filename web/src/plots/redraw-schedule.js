// SPDX-License-Identifier: GPL-3.0-or-later
// When a plot draws: at the next frame, once however often it is asked before then; and so when
// its canvas changes size, the page its scale or the scheme its colours. Before printing it draws
// at once, at the print's density, and after it again at the screen's (volgAfdruk).
import {volgAfdruk} from './printing.js';

// Returns the function that asks for a drawing (teken) of the canvas's plot.
export function tekenPlanning(canvas, teken) {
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
    volgAfdruk(teken, plan);
    return plan;
}
