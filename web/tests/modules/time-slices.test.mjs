// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a long batch goes into each call of a time slice, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {itemsForSlice} from '../../src/controls/time-slices.js';

const cases = [
    {name: 'the first call takes the first size', left: 8, done: 0, took: 0, last: 0, first: 100, items: 100},
    {name: 'a clock that has not measured a millisecond yet: fourfold, whatever it read', left: 1, done: 100,
     took: 0.5, last: 100, first: 100, items: 400},
    {name: 'quick work fills what is left of the slice', left: 6, done: 2100, took: 1.5, last: 3000, first: 100,
     items: 8400},
    {name: 'slow work: as many as fit', left: 3, done: 100, took: 5, last: 100, first: 100, items: 60},
    {name: 'never more than fourfold, however quick it seemed', left: 8, done: 100000, took: 1, last: 100,
     first: 100, items: 400},
    {name: 'at least one, with the slice used up', left: -2, done: 100, took: 12, last: 100, first: 100, items: 1},
];
for (const {name, items, ...given} of cases) {
    test(name, () => {
        assert.equal(itemsForSlice(given), items);
    });
}
