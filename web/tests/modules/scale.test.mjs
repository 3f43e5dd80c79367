// SPDX-License-Identifier: GPL-3.0-or-later
// The window's arrangement and scale for a viewport, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {schikking} from '../../src/scale.js';

test('the window alone fills the viewport\'s tighter side', () => {
    assert.deepEqual(schikking({breedte: 727, hoogte: 578}, false),
                     {naam: 'alleen', factor: 1, breedte: 727, hoogte: 578});
    assert.equal(schikking({breedte: 1454, hoogte: 578}, false).factor, 1);
    assert.equal(schikking({breedte: 1454, hoogte: 1156}, false).factor, 2);
});

test('the course panel stands beside the window on a wide screen and under it on an upright one', () => {
    const breed = schikking({breedte: 1920, hoogte: 1080}, true);
    assert.equal(breed.naam, 'naast');
    assert.equal(breed.factor, 1920 / (727 + 8 + 560));
    const rechtop = schikking({breedte: 820, hoogte: 1180}, true);
    assert.equal(rechtop.naam, 'onder');
    assert.equal(rechtop.factor, 820 / 727);
});

test('an empty viewport, as in a hidden frame, leaves the scale as it is', () => {
    assert.equal(schikking({breedte: 0, hoogte: 768}, false), null);
    assert.equal(schikking({breedte: NaN, hoogte: NaN}, true), null);
});
