// SPDX-License-Identifier: GPL-3.0-or-later
// A plot's canvas at the screen's pixels, without a browser: the plot's unit, the canvas's backing
// size and the snapping of bars and grid lines to whole pixels.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {achtergrondMaat, pixelRechthoek, plotEenheid, rasterLijn} from '../../src/plots/device-pixels.js';

const whole = (value) => Math.abs(value - Math.round(value)) < 1e-9;

// A histogram's bars of a fractional width, as the engine lays them out, at screen densities a
// zoomed or scaled page gives.
for (const k of [1, 1.25, 1.5, 2, 2.625]) {
    test(`bars at ${k} pixels to the unit meet edge to edge on whole pixels, their feet on one row`, () => {
        const bars = [];
        const feet = 310.37;
        for (let i = 0; i < 40; ++i) {
            const top = 40.2 + 6.1 * Math.abs(Math.sin(i));
            bars.push(57.9 + i * 7.3791, top, 7.3791, feet - top);
        }
        const snapped = [];
        for (let at = 0; at < bars.length; at += 4)
            snapped.push(pixelRechthoek(bars, at, k));
        snapped.forEach(([left, top, width, height], i) => {
            assert.ok([left, top, left + width, top + height].every((edge) => whole(edge * k)),
                      `bar ${i}: ${[left, top, width, height]}`);
            assert.ok(width > 0, `bar ${i} ${width} wide`);
            assert.equal(top + height, snapped[0][1] + snapped[0][3], `bar ${i}'s foot`);
            if (i > 0) {
                const [previousLeft, , previousWidth] = snapped[i - 1];
                assert.equal(previousLeft + previousWidth, left, `gap or overlap before bar ${i}`);
            }
        });
    });
}

test('a grid line one unit wide covers one whole row or column, wherever the layout puts it', () => {
    for (const at of [100, 100.4, 100.5, 100.6, 0.2, 379.99]) {
        const [[x1, y1], [x2, y2]] = rasterLijn([[10.3, at], [400.7, at]]);
        assert.deepEqual([x1, x2], [10.3, 400.7]);
        assert.equal(y1, y2);
        assert.ok(whole(y1 - 0.5), `horizontal at ${at}: ${y1}`);
        assert.ok(Math.abs(y1 - at) <= 1, `horizontal at ${at} moved to ${y1}`);
        const [[u1, v1], [u2, v2]] = rasterLijn([[at, 20.1], [at, 300.9]]);
        assert.deepEqual([v1, v2], [20.1, 300.9]);
        assert.equal(u1, u2);
        assert.ok(whole(u1 - 0.5), `vertical at ${at}: ${u1}`);
        assert.ok(Math.abs(u1 - at) <= 1, `vertical at ${at} moved to ${u1}`);
    }
});

test('the canvas has the screen\'s pixels for its size, and one at least however small it is shown', () => {
    assert.deepEqual(achtergrondMaat(560, 420, 1), {kolommen: 560, rijen: 420});
    assert.deepEqual(achtergrondMaat(560.5, 420.3, 1.5), {kolommen: 841, rijen: 630});
    assert.deepEqual(achtergrondMaat(390, 200, 3), {kolommen: 1170, rijen: 600});
    assert.deepEqual(achtergrondMaat(0.2, 0.1, 1), {kolommen: 1, rijen: 1});
});

test('where the reader set larger text, the plot is laid out smaller and drawn enlarged to it', () => {
    // The engine's font for the canvas is smaller than the reader's 16 pixels: its smallest font,
    // 11 units, comes out at 16 CSS pixels.
    assert.equal(11 * plotEenheid(13, 16, 11), 16);
    // Text as large as the reader's or larger: the plot's unit is the CSS pixel.
    assert.equal(plotEenheid(16, 16, 11), 1);
    assert.equal(plotEenheid(20, 14, 11), 1);
    // A canvas whose font size cannot be read (0) never enlarges its plot.
    assert.equal(plotEenheid(11, 0, 11), 1);
});
