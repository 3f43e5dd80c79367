// SPDX-License-Identifier: GPL-3.0-or-later
// The window's arrangement and scale for a viewport, without a browser.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

import {grootsteSchaal, schikking, smalleMedia} from '../../src/scale.js';

test('the window alone fills the viewport\'s tighter side, up to the largest scale', () => {
    assert.deepEqual(schikking({breedte: 727, hoogte: 578}, false),
                     {naam: 'alleen', factor: 1, breedte: 727, hoogte: 578});
    assert.equal(schikking({breedte: 1454, hoogte: 578}, false).factor, 1);
    assert.equal(schikking({breedte: 820, hoogte: 1180}, false).factor, 820 / 727);
    // A large screen, or one zoomed out, leaves room around it rather than blow it up further;
    // so zooming in on it enlarges the window.
    assert.equal(schikking({breedte: 1920, hoogte: 1080}, false).factor, grootsteSchaal);
});

test('a phone, and a laptop zoomed to 200 %, take the narrow layout at the page\'s own size', () => {
    for (const [breedte, hoogte] of [[390, 844], [844, 390], [320, 568], [683, 384], [581, 900]])
        assert.deepEqual(schikking({breedte, hoogte}, false), {naam: 'smal', factor: 1, breedte, hoogte},
                         `${breedte}x${hoogte}`);
    assert.equal(schikking({breedte: 582, hoogte: 463}, false).naam, 'alleen');
});

test('the course panel stands beside or under the window where both fit at their own size, over it where not', () => {
    const breed = schikking({breedte: 1920, hoogte: 1080}, true);
    assert.equal(breed.naam, 'naast');
    assert.equal(breed.factor, 1920 / (727 + 8 + 560));
    assert.equal(schikking({breedte: 1366, hoogte: 768}, true).naam, 'naast');
    const rechtop = schikking({breedte: 820, hoogte: 1180}, true);
    assert.equal(rechtop.naam, 'onder');
    assert.equal(rechtop.factor, 820 / 727);
    // Both would shrink the window's text under 11 pixels: the panel covers the window instead,
    // which keeps its scale.
    assert.deepEqual(schikking({breedte: 1024, hoogte: 768}, true),
                     {naam: 'over', factor: 1024 / 727 < 768 / 578 ? 1024 / 727 : 768 / 578, breedte: 727, hoogte: 578});
    assert.equal(schikking({breedte: 1180, hoogte: 820}, true).naam, 'over');
});

test('an empty viewport, as in a hidden frame, leaves the scale as it is', () => {
    assert.equal(schikking({breedte: 0, hoogte: 768}, false), null);
    assert.equal(schikking({breedte: NaN, hoogte: NaN}, true), null);
});

test('the style sheet switches to the narrow layout at the same bounds', () => {
    const css = readFileSync(new URL('../../src/page.css', import.meta.url), 'utf8');
    assert.ok(css.includes(`@media print, ${smalleMedia} {`), smalleMedia);
});
