// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scripts stand in the page as packed data blocks (the engine's and the page's own),
// which the parser only reads past: they are unpacked and run after the window's first frame, so
// that nothing but the window's scale and the keeping of early input (head.js) runs on the page's
// thread before the browser paints the window that the build wrote into the page. (Unpacked as
// soon as the page was read, they held the first paint up by more than they gained; inflated in a
// worker, they came later, as a worker gets going only once the page's thread has painted.) The
// worker that works out the separators is started by the head's script at once: it costs the
// page's thread nothing to speak of, and starting after the first frame, it answered only after
// the engine had started, which then waited for it.
import {unpackEngine} from './engine.js';
import {getalTekensApart, paginaTaal} from './locale.js';
import {unpackBlock} from './packed-block.js';

// The separators of the browser's language, worked out in a worker (locale.js): started once, and
// kept on the window, as the head's script and the body's (main.js) are bundled apart.
export function scheidingstekens() {
    globalThis.verjaardagsTekens ??= getalTekensApart(paginaTaal(navigator.language));
    return globalThis.verjaardagsTekens;
}

// What the page's start waits for that is not the page's own work: the engine's blocks unpacked
// (the browser reads them back from its blob store, and inflates them a piece at a time) and the
// separators.
export function vooraf() {
    return {engine: unpackEngine(), tekens: scheidingstekens()};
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
// paint, only held the start up further), the engine's blocks and the page's script are unpacked
// and the script run. A page that is not shown gets no frames; it starts a little later all the
// same.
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
