// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scripts stand in the page as packed data blocks (the engine's and the page's own),
// which the parser only reads past: they are unpacked and run after the window's first frame, so
// that nothing but the window's scale and the keeping of early input (head.js) runs before the
// browser paints the window that the build wrote into the page. What takes time mostly off the
// page's thread is started first then (vooraf), beside the unpacking of the page's script: started
// as soon as the page was parsed, it held the first paint up by more than it gained.
import {unpackEngine} from './engine.js';
import {getalTekensApart, paginaTaal} from './locale.js';
import {unpackBlock} from './packed-block.js';

// What the page's start waits for that is not the page's own work: the engine's blocks unpacked
// (the browser reads them back from its blob store, and inflates them a piece at a time) and the
// separators of the browser's language (worked out in a worker, locale.js). Started once, and kept
// on the window: the head's script and the body's (main.js) are bundled apart.
export function vooraf() {
    globalThis.verjaardagsVooraf ??= {
        engine: unpackEngine(),
        tekens: getalTekensApart(paginaTaal(navigator.language)),
    };
    return globalThis.verjaardagsVooraf;
}

// Runs the packed data blocks with these ids, in turn, as scripts; all are unpacked at once.
async function voerUit(ids) {
    const blokken = ids.map(unpackBlock);
    for (const blok of blokken) {
        const script = document.createElement('script');
        script.textContent = new TextDecoder().decode(await blok);
        document.body.append(script);
    }
}

// Once the browser has painted the window: in the task after the first frame's callbacks, as a
// frame is painted right after its callbacks (waiting for the paint's report, the first contentful
// paint, only held the start up further). A page that is not shown gets no frames; it starts a
// little later all the same.
export function startNaEersteBeeld(ids) {
    let gestart = false;
    const start = () => {
        if (!gestart) {
            gestart = true;
            vooraf();
            voerUit(ids);
        }
    };
    const naBeeld = () => {
        setTimeout(start, 1000);
        requestAnimationFrame(() => setTimeout(start));
    };
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', naBeeld);
    else
        naBeeld();
}
