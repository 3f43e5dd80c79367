// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' colours from the page's theme, and white paper for the print, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {kleuren, leesKleuren, opPapier, themaKleuren} from '../../src/plots/plot-colours.js';

// A dark theme as the style sheet gives it, with the spaces a computed style keeps, and a resolver
// that marks what it resolved.
const donker = {
    '--plot-papier': ' #1e1e1e',
    '--plot-curve': ' #56b4e9 ',
    '--plot-samen': ' white',
    '--plot-kans': '#e69f00',
    '--plot-band': ' #3a2a1a',
    '--plot-bandrand': ' #a07050',
    '--plot-raster': ' #444',
    '--plot-inkt': ' #eee',
};
const opgelost = (waarde) => `resolved(${waarde})`;

test('a theme gives every role its colour, the run\'s points the curve\'s', () => {
    const gekozen = themaKleuren(opPapier, (eigenschap) => donker[eigenschap] ?? '', opgelost);
    assert.deepEqual(gekozen, {
        papier: 'resolved(#1e1e1e)',
        curve: 'resolved(#56b4e9)',
        run: 'resolved(#56b4e9)',
        pooled: 'resolved(white)',
        chance: 'resolved(#e69f00)',
        band: 'resolved(#3a2a1a)',
        bandRand: 'resolved(#a07050)',
        rasterlijn: 'resolved(#444)',
        inkt: 'resolved(#eee)',
    });
});

test('a role the theme leaves empty keeps the colour it had', () => {
    const vorige = {...opPapier, chance: 'rgb(1, 2, 3)'};
    const gekozen = themaKleuren(vorige, (eigenschap) => (eigenschap === '--plot-inkt' ? ' #eee' : '  '),
                                 opgelost);
    assert.deepEqual(gekozen, {...vorige, inkt: 'resolved(#eee)'});
    assert.equal(vorige.inkt, opPapier.inkt, 'the previous colours are left as they were');
});

test('a plot drawn for print is on white paper with the light colours, whatever the screen showed', () => {
    const wit = {...kleuren};
    Object.assign(kleuren, themaKleuren(kleuren, (eigenschap) => donker[eigenschap] ?? '', opgelost));
    assert.notDeepEqual(kleuren, wit);
    leesKleuren(null, true);
    assert.deepEqual(kleuren, wit);
    assert.equal(kleuren.papier, 'rgb(255, 255, 255)');
});
