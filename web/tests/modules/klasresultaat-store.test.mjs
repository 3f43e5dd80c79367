// SPDX-License-Identifier: GPL-3.0-or-later
// The page's store behind the class window's Klasopslag, without a browser: a Storage of its own
// whose failures a test chooses, and the engine's Klasopslag and Opslagfout as plain stand-ins.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {KlasresultaatStore, isKlassleutel, klassenSleutel, sleutel, sleutelVan}
    from '../../src/klasresultaat/klasresultaat-store.js';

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
// Every kept text: the list of classes, the first class (under the key of the one list there was
// before there were classes) and another class.
const lijsten = [0, 1, 3];
const asideOf = (lijst) => `${sleutelVan(lijst)}.onleesbaar-20260314T123456`;

test('each class has a key of its own, the first the one list\'s key of before', () => {
    assert.equal(sleutelVan(0), klassenSleutel);
    assert.equal(sleutelVan(1), sleutel);
    assert.equal(sleutelVan(3), `${sleutel}.3`);
    assert.equal(asideOf(1), `${sleutel}.onleesbaar-20260314T123456`);
    for (const key of [klassenSleutel, sleutel, `${sleutel}.3`, `${sleutel}.20`])
        assert.ok(isKlassleutel(key), key);
    for (const key of [asideOf(1), asideOf(3), 'verjaardagsprobleem.iets', `${sleutel}.x`])
        assert.ok(!isKlassleutel(key), key);
});

test('reads what is kept, or that nothing is, per class', () => {
    for (const lijst of lijsten) {
        const anders = lijst === 1 ? 3 : 1;
        assert.deepEqual(KlasresultaatStore(engine, {opslag: () => storage()}).Lees(lijst),
                         {toegestaan: true, tekst: undefined});
        const kept = storage({[sleutelVan(lijst)]: 'lijst', [sleutelVan(anders)]: 'andere'});
        assert.deepEqual(KlasresultaatStore(engine, {opslag: () => kept}).Lees(lijst),
                         {toegestaan: true, tekst: 'lijst'}, String(lijst));
    }
});

test('a storage the browser refuses or does not give is refused, for reading and writing', () => {
    const ways = {
        throws: () => {
            throw new DOMException('The operation is insecure.', 'SecurityError');
        },
        none: () => null,
    };
    for (const [name, opslag] of Object.entries(ways)) {
        for (const lijst of lijsten) {
            const store = KlasresultaatStore(engine, {opslag});
            assert.deepEqual(store.Lees(lijst), {toegestaan: false, tekst: undefined}, name);
            assert.deepEqual(store.Bewaar(lijst, 'lijst'), {soort: 'Geweigerd', detail: ''}, name);
            assert.equal(store.ZetOpzij(lijst, true), null, name);
        }
    }
});

test('a failed write says what kind of failure it was, and leaves every class as it was', () => {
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
    for (const lijst of lijsten) {
        for (const {name, failure, fout} of cases) {
            const kept = storage({[sleutelVan(lijst)]: 'oud', [sleutelVan(2)]: 'ander'}, failure);
            assert.deepEqual(KlasresultaatStore(engine, {opslag: () => kept}).Bewaar(lijst, 'nieuw'),
                             fout, name);
            assert.equal(kept.getItem(sleutelVan(lijst)), 'oud', name);
            assert.equal(kept.getItem(sleutelVan(2)), 'ander', name);
        }
        const kept = storage({[sleutelVan(2)]: 'ander'});
        assert.deepEqual(KlasresultaatStore(engine, {opslag: () => kept}).Bewaar(lijst, 'nieuw'),
                         {soort: 'Geen', detail: ''});
        assert.equal(kept.getItem(sleutelVan(lijst)), 'nieuw');
        assert.equal(kept.getItem(sleutelVan(2)), 'ander');
    }
});

test('a list is set aside under a key with the time in it, moved or copied', () => {
    for (const lijst of lijsten) {
        const key = sleutelVan(lijst);
        const aside = asideOf(lijst);
        for (const verplaatsen of [true, false]) {
            const kept = storage({[key]: 'onleesbaar'});
            const store = KlasresultaatStore(engine, {opslag: () => kept, nu: at});
            assert.equal(store.ZetOpzij(lijst, verplaatsen), aside);
            assert.equal(kept.getItem(aside), 'onleesbaar');
            assert.equal(kept.getItem(key), verplaatsen ? null : 'onleesbaar');
            // A second time in the same second takes the next free key; nothing else is
            // overwritten.
            kept.setItem(key, 'ook onleesbaar');
            assert.equal(store.ZetOpzij(lijst, verplaatsen), `${aside}-2`);
            assert.equal(kept.getItem(aside), 'onleesbaar');
            assert.equal(kept.getItem(`${aside}-2`), 'ook onleesbaar');
        }
        assert.equal(KlasresultaatStore(engine, {opslag: () => storage(), nu: at}).ZetOpzij(lijst, true),
                     null);
        assert.equal(KlasresultaatStore(engine, {opslag: () => storage()}).Plaats(lijst), key);
    }
});

test('a list that cannot be set aside stays where it is', () => {
    for (const lijst of lijsten) {
        const key = sleutelVan(lijst);
        const kept = storage({[key]: 'onleesbaar'}, () => new DOMException('full', 'QuotaExceededError'));
        assert.equal(KlasresultaatStore(engine, {opslag: () => kept, nu: at}).ZetOpzij(lijst, true), null);
        assert.equal(kept.getItem(key), 'onleesbaar');
        assert.deepEqual([...kept.kept.keys()], [key]);
    }
});
