// SPDX-License-Identifier: GPL-3.0-or-later
// Text widths from each character's width, without a browser: a measuring context whose letters
// are all 2 pixels wide, and that counts what it is asked to measure.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {tekstBreedte} from '../../src/text-width.js';

function meetlat(font) {
    const gemeten = [];
    return {
        font,
        gemeten,
        measureText(tekst) {
            gemeten.push(tekst);
            return {width: [...tekst].reduce((som, letter) => som + (letter === '…' ? 3 : 2), 0)};
        },
    };
}

test('a long run measures each character once, never a whole new text', () => {
    const context = meetlat('12px test-a');
    for (let groepen = 1; groepen <= 2000; ++groepen)
        assert.equal(tekstBreedte(context, `Na ${groepen} groepen`), 2 * `Na ${groepen} groepen`.length);
    assert.ok(context.gemeten.every((tekst) => [...tekst].length === 1), context.gemeten.join('|'));
    assert.equal(new Set(context.gemeten).size, context.gemeten.length);
});
