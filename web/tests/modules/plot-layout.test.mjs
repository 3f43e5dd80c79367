// SPDX-License-Identifier: GPL-3.0-or-later
// The course plot's view model without a browser: a measuring context that gives every letter
// the same width stands in for the canvas.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {curveKolommen, grafiekIndeling, perKolom} from '../../src/plot-layout.js';

// Letters 0.55 of the font size wide, as Arial's average is.
function meetlat() {
    return {
        font: '',
        measureText(tekst) {
            const pixels = parseFloat(/(\d+(\.\d+)?)px/.exec(this.font)[1]);
            return {
                width: tekst.length * pixels * 0.55,
                fontBoundingBoxAscent: pixels * 0.9,
                fontBoundingBoxDescent: pixels * 0.25,
                actualBoundingBoxAscent: pixels * 0.52,
            };
        },
    };
}

// The engine's scale: the axis ends at a round number of groups at least 10, steps of 1, 2 or 5
// times a power of ten.
const engine = {
    asEinde: (groepen) => Math.max(10, groepen),
    rondeStap(minstens) {
        const macht = 10 ** Math.floor(Math.log10(Math.max(1, minstens)));
        return [1, 2, 5, 10].map((f) => f * macht).find((stap) => stap >= minstens);
    },
};
const teksten = {
    LegendeGunstig: 'gunstige groepen (%)',
    LegendeKans: 'P(n)',
    LegendeBand: '95 %-gebied',
    AsGroepen: 'groepen',
};
const getal = new Intl.NumberFormat('nl-NL', {maximumFractionDigits: 0});
const indeling = (breedte, hoogte, groepen = 1000) =>
    grafiekIndeling(engine, meetlat(), breedte, hoogte, groepen, teksten, getal);

describe('the plot\'s layout', () => {
    for (const [naam, breedte, hoogte] of [['beside the window', 544, 502], ['under the window', 711, 284],
                                           ['on a narrow phone', 300, 260], ['projected large', 1800, 1000]]) {
        test(`${naam}: the plot area, its axis labels and the legend stay inside the canvas`, () => {
            const {vlak, legende, pixels, regel, streep} = indeling(breedte, hoogte);
            assert.ok(vlak.links > 0 && vlak.boven > 0);
            assert.ok(vlak.links + vlak.breedte < breedte);
            // Below the area: the ticks, a row of numbers and the axis's caption.
            assert.ok(vlak.boven + vlak.hoogte + streep + 2 * regel <= hoogte);
            for (const {vak, tekst, tekstOp} of legende) {
                assert.ok(vak.x >= 0 && tekstOp.x + tekst.length * pixels * 0.55 <= breedte, tekst);
                assert.ok(tekstOp.y < vlak.boven, `${tekst} stands above the plot area`);
            }
        });
    }

    test('the legend runs on to a new line where the plot is too narrow for one', () => {
        const regels = (breedte) => new Set(indeling(breedte, 400).legende.map((item) => item.tekstOp.y)).size;
        assert.equal(regels(1000), 1);
        assert.ok(regels(300) > 1);
    });

    test('the percentages step by 10, 20 or 50 as the height has room for their rows', () => {
        for (const hoogte of [140, 180, 220, 260, 600]) {
            const {procentStap, vlak, regel} = indeling(800, hoogte);
            const rijen = (stap) => vlak.hoogte * stap / 100 >= regel * 1.3;
            assert.ok(rijen(procentStap) || procentStap === 50, `${hoogte}: rows overlap`);
            assert.ok(procentStap === 10 || !rijen(procentStap / 2), `${hoogte}: a finer step fits`);
        }
        assert.deepEqual([600, 200, 140].map((hoogte) => indeling(800, hoogte).procentStap), [10, 20, 50]);
    });

    test('the groups axis ends where the engine says and maps 0 and its end to the area\'s edges', () => {
        const plot = indeling(600, 400, 734);
        assert.equal(plot.over, 734);
        assert.equal(plot.x(0), plot.vlak.links);
        assert.equal(plot.x(734), plot.vlak.links + plot.vlak.breedte);
        assert.equal(plot.y(0), plot.vlak.boven + plot.vlak.hoogte);
        assert.equal(plot.y(100), plot.vlak.boven);
    });
});

describe('the curve per pixel column', () => {
    const vlak = {links: 40, boven: 10, breedte: 100, hoogte: 100};
    // A run whose points go up and down, so that every column's extremes differ from its ends.
    const run = (aantal) => Float32Array.from({length: aantal}, (_, i) => 50 + 40 * Math.sin(i * 1.7));

    for (const k of [1, 2]) {
        test(`every point lies in exactly one column, which holds its lowest and highest (${k} pixel(s) per CSS pixel)`, () => {
            const punten = run(1000);
            const verloop = {punten, stap: 1, groepen: 1000, laatste: punten[999]};
            assert.ok(perKolom(verloop, vlak, k));
            const kolommen = curveKolommen(verloop, vlak, 1000, k);
            assert.equal(kolommen.length, 100 * k);
            let begin = 0;
            for (const [kolom, {x, laagste, hoogste, verlatend}] of kolommen.entries()) {
                assert.equal(x, vlak.links + (kolom + 0.5) / k);
                // The points whose group number, at its x on the axis, lies inside this column.
                const eind = kolom === kolommen.length - 1 ? 1000 : Math.round((kolom + 1) * 10 / k) - 1;
                const deel = Array.from(punten.slice(begin, eind));
                assert.equal(laagste, Math.min(...deel));
                assert.equal(hoogste, Math.max(...deel));
                assert.equal(verlatend, deel.at(-1));
                begin = eind;
            }
            assert.equal(begin, 1000);
        });
    }

    test('a run whose store keeps every tenth group ends at its last group, not at its last point', () => {
        const punten = run(400);
        const verloop = {punten, stap: 10, groepen: 4005, laatste: 12.5};
        const kolommen = curveKolommen(verloop, vlak, 5000, 1);
        assert.deepEqual(kolommen.at(-1), {x: vlak.links + 4005 / 5000 * 100, laagste: 12.5, hoogste: 12.5,
                                           verlatend: 12.5});
        assert.equal(kolommen.at(-2).verlatend, punten[399]);
    });

    test('a few points far apart are drawn as a line through them', () => {
        assert.equal(perKolom({punten: run(30)}, vlak, 1), false);
        assert.equal(perKolom({punten: run(34)}, vlak, 1), true);
    });
});
