// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page reads it, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {decimaalteken, getalNotatie} from '../../src/locale.js';

test('the decimal separator follows the language, and a language no browser knows gives a point', () => {
    for (const [taal, teken] of [['nl-NL', ','], ['nl-BE', ','], ['en-US', '.'], ['en-GB', '.'],
                                 ['de-CH', '.'], ['fr-FR', ','], ['not a language!', '.']])
        assert.equal(decimaalteken(taal), teken, taal);
});

test('the plot\'s numbers are whole and grouped as the language groups them', () => {
    assert.equal(getalNotatie('nl-NL').format(10000), '10.000');
    assert.equal(getalNotatie('en-US').format(2500.4), '2,500');
    assert.equal(getalNotatie('not a language!').format(7), '7');
});
