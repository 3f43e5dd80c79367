// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page reads it, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {decimaalteken, scheidingsteken} from '../../src/locale.js';

test('the decimal separator follows the language, and a language no browser knows gives a point', () => {
    for (const [taal, teken] of [['nl-NL', ','], ['nl-BE', ','], ['en-US', '.'], ['en-GB', '.'],
                                 ['de-CH', '.'], ['fr-FR', ','], ['not a language!', '.']])
        assert.equal(decimaalteken(taal), teken, taal);
});

test('the plot\'s numbers are grouped as the language groups them', () => {
    for (const [taal, teken] of [['nl-NL', '.'], ['nl-BE', '.'], ['en-US', ','], ['de-DE', '.']])
        assert.equal(scheidingsteken(taal), teken, taal);
    assert.equal(scheidingsteken('not a language!'), scheidingsteken(undefined));
});
