// SPDX-License-Identifier: GPL-3.0-or-later
// The plots on paper, without a browser: the density a plot is drawn at while the page is printed,
// and a plot's own drawing for the print, which must know it is for the print.
import assert from 'node:assert/strict';
import {test} from 'node:test';

// The page's print events, on a window of its own (this file runs in a process of its own).
globalThis.window = new EventTarget();
const {tekenDichtheid, volgAfdruk, wordtAfgedrukt} = await import('../../src/plots/printing.js');

test('while printed, a plot is drawn at three pixels to the CSS pixel at least, after it at the screen\'s', () => {
    assert.equal(tekenDichtheid(1), 1);
    window.dispatchEvent(new Event('beforeprint'));
    assert.equal(tekenDichtheid(1), 3);
    assert.equal(tekenDichtheid(1.5), 3);
    // A denser screen keeps its own.
    assert.equal(tekenDichtheid(4), 4);
    window.dispatchEvent(new Event('afterprint'));
    assert.equal(tekenDichtheid(1.5), 1.5);
});

test('a plot draws at once for the print, knowing it prints, and plans a drawing for the screen after', () => {
    const gedaan = [];
    volgAfdruk(() => gedaan.push(['teken', wordtAfgedrukt(), tekenDichtheid(1)]),
               () => gedaan.push(['plan', wordtAfgedrukt(), tekenDichtheid(1)]));
    window.dispatchEvent(new Event('beforeprint'));
    window.dispatchEvent(new Event('afterprint'));
    assert.deepEqual(gedaan, [['teken', true, 3], ['plan', false, 1]]);
});
