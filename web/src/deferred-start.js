// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scripts stand in the page as packed data blocks (the engine's and the page's own),
// which the parser only reads past: they are unpacked and run after the window's first frame, so
// that nothing but the window's scale and the keeping of early input (head.js) runs before the
// browser paints the window that the build wrote into the page.
import {unpackBlock} from './packed-block.js';

// Runs the packed data blocks with these ids, in turn, as scripts.
async function voerUit(ids) {
    for (const id of ids) {
        const script = document.createElement('script');
        script.textContent = new TextDecoder().decode(await unpackBlock(id));
        document.body.append(script);
    }
}

// Once the browser has painted the window (its first contentful paint), or where a browser does not
// report that, two frames later: a frame's callbacks run before it is painted. A page that is not
// shown gets no frames; it starts a little later all the same.
export function startNaEersteBeeld(ids) {
    let gestart = false;
    const start = () => {
        if (!gestart) {
            gestart = true;
            voerUit(ids);
        }
    };
    const naBeeld = () => {
        setTimeout(start, 1000);
        if (PerformanceObserver.supportedEntryTypes?.includes('paint')) {
            new PerformanceObserver((lijst, waarnemer) => {
                if (lijst.getEntriesByName('first-contentful-paint').length) {
                    waarnemer.disconnect();
                    setTimeout(start);
                }
            }).observe({type: 'paint', buffered: true});
        } else {
            requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(start)));
        }
    };
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', naBeeld);
    else
        naBeeld();
}
