// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's language as the page reads it, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {decimaalteken, getalTekens, getalTekensApart, paginaTaal, scheidingsteken} from '../../src/locale.js';

// What a browser can give as its language that is no tag: WebKitGTK under LANG=C gives "C".
const geenTaal = ['C', 'C.UTF-8', 'not a language!', '', undefined];

test('the decimal separator follows the language, and a language that is no tag gives Dutch\'s comma', () => {
    for (const [taal, teken] of [['nl-NL', ','], ['nl-BE', ','], ['en-US', '.'], ['en-GB', '.'],
                                 ['de-CH', '.'], ['fr-FR', ',']])
        assert.equal(decimaalteken(taal), teken, taal);
    for (const taal of geenTaal)
        assert.equal(decimaalteken(taal), ',', String(taal));
});

test('the plot\'s numbers are grouped as the language groups them, Dutch\'s point where it is no tag', () => {
    for (const [taal, teken] of [['nl-NL', '.'], ['nl-BE', '.'], ['en-US', ','], ['de-DE', '.']])
        assert.equal(scheidingsteken(taal), teken, taal);
    for (const taal of geenTaal)
        assert.equal(scheidingsteken(taal), '.', String(taal));
});

test('the page writes its date in the browser\'s language, or in Dutch where that is no tag', () => {
    for (const taal of ['nl-NL', 'en-US', 'fr'])
        assert.equal(paginaTaal(taal), taal);
    for (const taal of geenTaal) {
        assert.equal(paginaTaal(taal), 'nl', String(taal));
        assert.doesNotThrow(() => new Date(0).toLocaleDateString(paginaTaal(taal), {dateStyle: 'long'}));
    }
});

test('the separators worked out apart (here without a worker) are those of the page\'s thread', async () => {
    for (const taal of ['nl-NL', 'en-US', 'de-CH', 'C'])
        assert.deepEqual(await getalTekensApart(taal), getalTekens(taal), taal);
});
