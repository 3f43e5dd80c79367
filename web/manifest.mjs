// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's web app manifest: its name from the engine's texts, the program's icon in it
// (as data, so that the page needs no folder of icons beside it), and the page itself to start.
//     node manifest.mjs ENGINE.js ENGINE.wasm ICON.svg ICON.png PAGE-NAME OUTPUT.webmanifest
import {readFileSync, writeFileSync} from 'node:fs';

const [engineScript, engineWasm, svg, png, pageName, output] = process.argv.slice(2);
if (!output) {
    console.error('usage: node manifest.mjs ENGINE.js ENGINE.wasm ICON.svg ICON.png PAGE-NAME ' +
                  'OUTPUT.webmanifest');
    process.exit(2);
}
const maakModule = new Function(readFileSync(engineScript, 'utf8') + '\nreturn VerjaardagsEngine;')();
const engine = maakModule({wasmBinary: readFileSync(engineWasm)});
const dataUrl = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;
const manifest = {
    name: engine.VasteTekst('Titel'),
    short_name: engine.VasteTekst('Titel'),
    lang: 'nl',
    start_url: pageName,
    scope: './',
    display: 'standalone',
    background_color: '#c0c0c0',
    theme_color: '#000080',
    icons: [
        {src: dataUrl(svg, 'image/svg+xml'), sizes: 'any', type: 'image/svg+xml'},
        {src: dataUrl(png, 'image/png'), sizes: '256x256', type: 'image/png'},
    ],
};
writeFileSync(output, JSON.stringify(manifest, null, 1) + '\n');
