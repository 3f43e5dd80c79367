// SPDX-License-Identifier: GPL-3.0-or-later
// The page's store behind the class window's Klasopslag, without a browser: a Storage of its own
// whose failures a test chooses, and the engine's Klasopslag and Opslagfout as plain stand-ins.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {KlasresultaatStore, sleutel} from '../../src/klasresultaat/klasresultaat-store.js';

const engine = {
    Klasopslag: {implement: (methods) => methods},
    Opslagfout: {Geen: 'Geen', Vol: 'Vol', GeenToegang: 'GeenToegang', Geweigerd: 'Geweigerd',
                 Beschermd: 'Beschermd', Anders: 'Anders'},
};

// A Storage as localStorage is, that throws failure() at writing where one is given.
function storage(items = {}, failure = null) {
    const kept = new Map(Object.entries(items));
    return {
        kept,
        getItem: (key) => (kept.has(key) ? kept.get(key) : null),
        setItem(key, value) {
            if (failure)
                throw failure();
            kept.set(key, String(value));
        },
        removeItem: (key) => kept.delete(key),
    };
}

const at = () => new Date('2026-03-14T12:34:56.789Z');
const aside = `${sleutel}.onleesbaar-20260314T123456`;

test('reads what is kept, or that nothing is', () => {
    assert.deepEqual(KlasresultaatStore(engine, {opslag: () => storage()}).Lees(),
                     {toegestaan: true, tekst: undefined});
    assert.deepEqual(KlasresultaatStore(engine, {opslag: () => storage({[sleutel]: 'lijst'})}).Lees(),
                     {toegestaan: true, tekst: 'lijst'});
});

test('a storage the browser refuses or does not give is refused, for reading and writing', () => {
    const ways = {
        throws: () => {
            throw new DOMException('The operation is insecure.', 'SecurityError');
        },
        none: () => null,
    };
    for (const [name, opslag] of Object.entries(ways)) {
        const store = KlasresultaatStore(engine, {opslag});
        assert.deepEqual(store.Lees(), {toegestaan: false, tekst: undefined}, name);
        assert.deepEqual(store.Bewaar('lijst'), {soort: 'Geweigerd', detail: ''}, name);
        assert.equal(store.ZetOpzij(true), null, name);
    }
});

test('a failed write says what kind of failure it was', () => {
    const cases = [
        {name: 'quota', failure: () => new DOMException('The quota has been exceeded.', 'QuotaExceededError'),
         fout: {soort: 'Vol', detail: ''}},
        {name: 'older Firefox quota', failure: () => new DOMException('full', 'NS_ERROR_DOM_QUOTA_REACHED'),
         fout: {soort: 'Vol', detail: ''}},
        {name: 'refused', failure: () => new DOMException('insecure', 'SecurityError'),
         fout: {soort: 'Geweigerd', detail: ''}},
        {name: 'anything else, in its own words', failure: () => new Error('disk on fire'),
         fout: {soort: 'Anders', detail: 'disk on fire'}},
    ];
    for (const {name, failure, fout} of cases) {
        const kept = storage({[sleutel]: 'oud'}, failure);
        assert.deepEqual(KlasresultaatStore(engine, {opslag: () => kept}).Bewaar('nieuw'), fout, name);
        assert.equal(kept.getItem(sleutel), 'oud', name);
    }
    const kept = storage();
    assert.deepEqual(KlasresultaatStore(engine, {opslag: () => kept}).Bewaar('nieuw'),
                     {soort: 'Geen', detail: ''});
    assert.equal(kept.getItem(sleutel), 'nieuw');
});

test('a list is set aside under a key with the time in it, moved or copied', () => {
    for (const verplaatsen of [true, false]) {
        const kept = storage({[sleutel]: 'onleesbaar'});
        const store = KlasresultaatStore(engine, {opslag: () => kept, nu: at});
        assert.equal(store.ZetOpzij(verplaatsen), aside);
        assert.equal(kept.getItem(aside), 'onleesbaar');
        assert.equal(kept.getItem(sleutel), verplaatsen ? null : 'onleesbaar');
        // A second time in the same second takes the next free key; nothing else is overwritten.
        kept.setItem(sleutel, 'ook onleesbaar');
        assert.equal(store.ZetOpzij(verplaatsen), `${aside}-2`);
        assert.equal(kept.getItem(aside), 'onleesbaar');
        assert.equal(kept.getItem(`${aside}-2`), 'ook onleesbaar');
    }
    assert.equal(KlasresultaatStore(engine, {opslag: () => storage(), nu: at}).ZetOpzij(true), null);
    assert.equal(KlasresultaatStore(engine, {opslag: () => storage()}).Plaats(), sleutel);
});

test('a list that cannot be set aside stays where it is', () => {
    const kept = storage({[sleutel]: 'onleesbaar'}, () => new DOMException('full', 'QuotaExceededError'));
    assert.equal(KlasresultaatStore(engine, {opslag: () => kept, nu: at}).ZetOpzij(true), null);
    assert.equal(kept.getItem(sleutel), 'onleesbaar');
    assert.deepEqual([...kept.kept.keys()], [sleutel]);
});
