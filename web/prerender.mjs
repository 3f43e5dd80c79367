// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the main window's start into the page template, from the compiled engine's window
// controller and the page's own markup module (src/experiment/tform1-start.js), so that the page
// paints its whole window before any of its script runs; packs the engine's WebAssembly and its
// script for the page (gzip, as base64); and gives the style sheet's narrow layout a second way
// in (narrowByChoice).
//     node prerender.mjs TEMPLATE ENGINE.js ENGINE.wasm OUTPUT.html PACKED.txt PACKED-SCRIPT.txt
//                        STYLE OUTPUT.css
// ENGINE.js, ENGINE.wasm: the engine as Emscripten compiled it for the page.
import {readFileSync, writeFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';

import {vulSjabloon} from './src/experiment/tform1-start.js';

const [template, engineScript, engineWasm, output, packed, packedScript, style, styleOutput] =
    process.argv.slice(2);
if (!styleOutput) {
    console.error('usage: node prerender.mjs TEMPLATE ENGINE.js ENGINE.wasm OUTPUT.html PACKED.txt ' +
                  'PACKED-SCRIPT.txt STYLE OUTPUT.css');
    process.exit(2);
}

// The narrow layout applies where the viewport is narrow or low (a media query, which holds from
// the first frame on and in print), and also where the page's script chooses it: when the user's
// own text spacing needs more room than the desktop layout's fixed places give (scale.js). The
// style sheet writes its rules once, under the media query; here they are copied once more for
// the screen, each selector within :root[data-schikking="smal"].
function narrowByChoice(css) {
    const start = css.search(/@media print, \(max-width: [\d.]+px\), \(max-height: [\d.]+px\) \{/);
    if (start < 0)
        throw new Error('the style sheet has no narrow layout');
    let at = css.indexOf('{', start) + 1;
    const rules = [];
    for (;;) {
        const open = css.indexOf('{', at);
        const close = css.indexOf('}', at);
        if (close < open || open < 0)
            break;
        const selectors = css.slice(at, open).replace(/\/\*[\s\S]*?\*\//g, '').trim();
        const end = css.indexOf('}', open);
        const body = css.slice(open + 1, end);
        if (selectors.startsWith('@') || body.includes('{'))
            throw new Error(`the narrow layout holds a rule that cannot be copied: ${selectors}`);
        const scoped = selectors.split(/,(?![^(]*\))/).map((selector) => {
            selector = selector.trim();
            return selector.startsWith(':root') ? ':root[data-schikking="smal"]' + selector.slice(5)
                                                : ':root[data-schikking="smal"] ' + selector;
        });
        rules.push(`${scoped.join(', ')} {${body}}`);
        at = end + 1;
    }
    return `${css}\n@media screen {\n${rules.join('\n')}\n}\n`;
}

// The compiled engine is a plain script that defines VerjaardagsEngine; it runs here as it runs in
// the page, on the page's default decimal separator (the page's language is Dutch).
const wasm = readFileSync(engineWasm);
const maakModule = new Function(readFileSync(engineScript, 'utf8') + '\nreturn VerjaardagsEngine;')();
const engine = maakModule({wasmBinary: wasm});

const page = vulSjabloon(readFileSync(template, 'utf8'), engine);
const leeg = page.match(/<[^>]*\bdata-tekst="[^"]+"[^>]*><\//);
if (leeg) {
    console.error(`${template}: an element with a fixed text was left empty: ${leeg[0]}`);
    process.exit(1);
}
writeFileSync(output, page);
writeFileSync(packed, gzipSync(wasm, {level: 9}).toString('base64'));
writeFileSync(packedScript, gzipSync(readFileSync(engineScript), {level: 9}).toString('base64'));
writeFileSync(styleOutput, narrowByChoice(readFileSync(style, 'utf8')));
