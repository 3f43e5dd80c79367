// SPDX-License-Identifier: GPL-3.0-or-later
// A controller's Reactie carried out, without a browser: each part goes to the window's means for
// it, and only what the controller asked for is done.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {voerUit} from '../../src/reactie.js';

const leeg = {aankondiging: '', waarde: '', melding: '', piep: false, veld: undefined,
              selecteerVeld: false, klembord: '', huidigeRij: undefined};

// The means a window hands in, each noting what it was asked.
function means() {
    const done = [];
    const veld = {
        value: '61',
        select() {
            done.push(['select', this.value]);
        },
    };
    return {
        done,
        veld,
        zeg: (zin) => done.push(['zeg', zin]),
        meld: (tekst) => done.push(['meld', tekst]),
        kopieer: (tekst) => done.push(['kopieer', tekst]),
        zetRij: (rij) => done.push(['zetRij', rij]),
    };
}

test('nothing asked, nothing done', () => {
    const m = means();
    voerUit(leeg, m);
    assert.deepEqual(m.done, []);
    assert.equal(m.veld.value, '61');
});

test('each part goes to its means', () => {
    const cases = [
        {name: 'a field text, selected', reactie: {veld: '6', selecteerVeld: true}, done: [['select', '6']], value: '6'},
        {name: 'a field text, not selected', reactie: {veld: '25'}, done: [], value: '25'},
        {name: 'an empty field text is a text too', reactie: {veld: ''}, done: [], value: ''},
        {name: 'a sentence', reactie: {aankondiging: 'Tellers op nul'}, done: [['zeg', 'Tellers op nul']]},
        {name: 'a message', reactie: {melding: 'Nee.'}, done: [['meld', 'Nee.']]},
        {name: 'the clipboard', reactie: {klembord: 'code'}, done: [['kopieer', 'code']]},
        {name: 'the first row', reactie: {huidigeRij: 0}, done: [['zetRij', 0]]},
        // A screen reader hears a web page's spin button's value from the button itself.
        {name: 'a value is not said again', reactie: {waarde: '26'}, done: []},
        {name: 'the sentence before the message', reactie: {aankondiging: 'a', melding: 'b'},
         done: [['zeg', 'a'], ['meld', 'b']]},
    ];
    for (const {name, reactie, done, value = '61'} of cases) {
        const m = means();
        voerUit({...leeg, ...reactie}, m);
        assert.deepEqual(m.done, done, name);
        assert.equal(m.veld.value, value, name);
    }
});

test('a window without the means for a part leaves it', () => {
    assert.doesNotThrow(() => voerUit({...leeg, veld: '6', melding: 'x', klembord: 'y', huidigeRij: 2}, {}));
});

test('the alert for a favourable group is a tone', () => {
    let tones = 0;
    const node = () => ({connect: (next) => next ?? node(), start: () => (tones += 1), stop() {},
                         frequency: {}, gain: {setValueAtTime() {}, exponentialRampToValueAtTime() {}}});
    globalThis.AudioContext = class {
        currentTime = 0;
        state = 'running';
        destination = {};
        createOscillator = node;
        createGain = node;
    };
    try {
        voerUit({...leeg, piep: true}, means());
        assert.equal(tones, 1);
        voerUit(leeg, means());
        assert.equal(tones, 1);
    } finally {
        delete globalThis.AudioContext;
    }
});
