// SPDX-License-Identifier: GPL-3.0-or-later
// The course panel: the ways to open it, the batches of groups, the plot's pixels where the
// page's own mapping puts the curve and P(n), and a new curve for a new run; each against the
// native engine's results for the same seed.
import assert from 'node:assert/strict';
import {before, describe, test} from 'node:test';

import {browserName} from './browser.mjs';
import {axisInk, colourAt, contrast, countTones, expected, focused, plotPixel, readPlot, readState, shiftF10,
        shown, suiteBrowser, webkitLacks, windowOpen} from './support.mjs';

const suite = suiteBrowser();

const open = suite.open;

describe('opening the panel', () => {
    // Each way in, from the element that has the focus before, and where the focus goes back.
    // A click elsewhere takes the focus from where it was: the bar item takes it back then.
    const ways = [
        {name: 'Ctrl+G', from: 'BuAantGr', open: (page) => page.keyboard.press('Control+g')},
        {name: 'Ctrl+G in the size field', from: 'EdAantal', open: (page) => page.keyboard.press('Control+g')},
        {name: 'the bar item, clicked', from: 'VerloopTonen', open: (page) => page.locator('#VerloopTonen').click()},
        {name: 'the bar item, from the keyboard', from: 'VerloopTonen', open: (page) => page.keyboard.press('Enter')},
        {name: 'right click on the window area', from: 'BuAantGr', back: 'VerloopTonen', open: async (page) => {
            await page.locator('#Label9').click({button: 'right'});
            await page.getByRole('menuitem', {name: 'Verloop tonen'}).click();
        }},
        {name: 'Shift+F10 on the draw button', from: 'BuAantGr', options: shiftF10, open: async (page) => {
            await page.keyboard.press('Shift+F10');
            assert.equal(await focused(page), 'VerloopMenuItem');
            await page.keyboard.press('Enter');
        }},
        // The grid is a Tab stop: the click gives it the focus, and the focus goes back to it.
        {name: 'right click on the group grid, then Enter', from: 'BuAantGr', back: 'GrTabel', open: async (page) => {
            await page.locator('#Gr').click({button: 'right', position: {x: 100, y: 200}});
            await page.keyboard.press('Enter');
        }},
    ];
    for (const {name, from, back = from, options = {}, open: way} of ways) {
        test(name, options, async () => {
            const engine = expected(',', '25', 0);
            const page = await open();
            await page.locator(`#${from}`).focus();
            assert.equal(await windowOpen(page, 'Form3'), false);

            await way(page);
            assert.equal(await windowOpen(page, 'Form3'), true);
            assert.equal(await page.locator('#Form3').evaluate((d) => d.matches(':modal')), false);
            assert.equal(await page.locator('#Form3Titel').textContent(), engine.vasteTeksten.Form3);
            assert.equal(await focused(page), 'Grafiek');
            assert.equal(await page.locator('#VerloopMenu').isVisible(), false);
            // A second time brings the focus back to it and opens no second panel.
            await page.locator('#BuAantGr').focus();
            await page.keyboard.press('Control+g');
            assert.equal(await focused(page), 'Grafiek');
            assert.equal(await page.locator('dialog[open]#Form3').count(), 1);

            // Escape closes it, and the focus goes back where it came from.
            await page.keyboard.press('Escape');
            assert.equal(await windowOpen(page, 'Form3'), false);
            assert.equal(await focused(page), back);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('the size field keeps the browser\'s own context menu', async () => {
        const page = await open();
        await page.locator('#EdAantal').click({button: 'right'});
        assert.equal(await page.locator('#VerloopMenu').isVisible(), false);
        await page.keyboard.press('Escape');
        await page.context().close();
    });

    test('Escape closes the page\'s context menu', shiftF10, async () => {
        const page = await open();
        await page.locator('#BuAantGr').focus();
        await page.keyboard.press('Shift+F10');
        assert.equal(await page.locator('#VerloopMenu').isVisible(), true);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#VerloopMenu').isVisible(), false);
        assert.equal(await focused(page), 'BuAantGr');
        assert.equal(await windowOpen(page, 'Form3'), false);
        await page.context().close();
    });

    test('Ctrl+G waits while the refusal message is open', async () => {
        const page = await open();
        await page.locator('#EdAantal').fill('abc');
        await page.getByRole('alertdialog').waitFor();
        await page.keyboard.press('Control+g');
        assert.equal(await windowOpen(page, 'Form3'), false);
        await page.context().close();
    });
});

describe('batches', () => {
    test('10, 100 and 1000 groups count as that many draws, with no tone and one announcement', async () => {
        const engine = expected(',', '23', 1110);
        const page = await open();
        await countTones(page);
        await page.getByRole('radio', {name: 'aan'}).check();
        await page.locator('#EdAantal').fill('23');
        await page.keyboard.press('Control+g');

        let drawn = 0;
        for (const [button, groups] of [['Trek10', 10], ['Trek100', 100], ['Trek1000', 1000]]) {
            await page.locator(`#${button}`).click();
            drawn += groups;
            const {toestand} = engine.trekkingen[drawn - 1];
            assert.deepEqual(await readState(page), shown(toestand), button);
            assert.equal(await page.getByRole('status').textContent(), toestand.verloopTekst);
            assert.equal(await page.locator('#GrafiekBeschrijving').textContent(),
                         toestand.verloopTekstMetCode);
        }
        assert.equal(await page.evaluate(() => window.tones), 0);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

const colours = {curve: [0, 114, 178], chance: [213, 94, 0], band: [248, 221, 200]};

// Whether a pixel of that colour lies within one pixel of the point of groups and percent.
function shows(plot, colour, groups, percent) {
    const {pixels, columns} = plot;
    const {x, y} = plotPixel(plot, groups, percent, Math.floor);
    for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
            const at = ((y + dy) * columns + x + dx) * 4;
            if (colour.every((channel, i) => Math.abs(pixels[at + i] - channel) <= 24))
                return true;
        }
    }
    return false;
}

const percentOf = (text) => Number(text.replace(',', '.').replace(' %', ''));

describe('the plot\'s pixels', () => {
    // A hundred groups stand a few pixels apart and are drawn as a line; a thousand share pixel
    // columns and are drawn per column, from the lowest to the highest point in it.
    const runs = [
        {name: '100 groups of 23, a line through the points', button: 'Trek100', groups: 100, across: 100},
        {name: '1000 groups of 23, per pixel column', button: 'Trek1000', groups: 1000, across: 1000},
    ];
    for (const {name, button, groups, across} of runs) {
        test(name, async () => {
            const engine = expected(',', '23', groups);
            const chance = percentOf(engine.trekkingen[0].toestand.kans);
            const percents = engine.trekkingen.map((t) => percentOf(t.toestand.procent));
            const page = await open();
            await page.locator('#EdAantal').fill('23');
            await page.keyboard.press('Control+g');
            await page.locator(`#${button}`).click();
            const plot = await readPlot(page, 'Grafiek');
            assert.equal(plot.across, across);

            for (let group = 1; group <= groups; group += Math.ceil(groups / 50))
                assert.ok(shows(plot, colours.curve, group, percents[group - 1]), `curve at group ${group}`);
            // P(n) where the curve is well away from it, on either side.
            let checked = 0;
            for (let group = 3; group <= groups - 3; group += 1) {
                const near = percents.slice(group - 4, group + 3);
                if (near.every((p) => Math.abs(p - chance) > 6)) {
                    assert.ok(shows(plot, colours.chance, group, chance), `P(n) at group ${group}`);
                    ++checked;
                }
            }
            assert.ok(checked >= 3, `P(n) checked at ${checked} places`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('the band filled between its edges and not beyond, every number at its tick, the canvas at the screen\'s pixels', async () => {
        const engine = expected(',', '23', 100);
        const chance = percentOf(engine.trekkingen[0].toestand.kans);
        const percents = engine.trekkingen.map((t) => percentOf(t.toestand.procent));
        const drawn = async (pixelRatio) => {
            const page = await open({device: {deviceScaleFactor: pixelRatio}});
            await page.locator('#EdAantal').fill('23');
            await page.keyboard.press('Control+g');
            await page.locator('#Trek100').click();
            const plot = await readPlot(page, 'Grafiek');
            await page.context().close();
            return plot;
        };
        const sharp = await drawn(2);
        // On a screen with two pixels to the CSS pixel the canvas has twice the pixels.
        const plain = await drawn(1);
        assert.ok(Math.abs(sharp.scale - 2 * plain.scale) < 0.02,
                  `canvas at ${sharp.scale} pixels per CSS pixel on a 2x screen, ${plain.scale} on a 1x one`);

        // Half-way between P(n) and an edge lies inside the band, half as far again beyond the
        // edge lies outside; where the curve is not near.
        const p = chance / 100;
        let checked = 0;
        for (const group of [8, 15, 30, 60, 90]) {
            const margin = 196 * Math.sqrt(p * (1 - p) / group);
            for (const side of [-1, 1]) {
                const inside = chance + side * margin / 2;
                const outside = chance + side * margin * 1.5;
                if (outside <= 2 || outside >= 98 ||
                    percents.slice(Math.max(0, group - 4), group + 3).some((q) => Math.abs(q - outside) < 4 || Math.abs(q - inside) < 4))
                    continue;
                assert.ok(shows(sharp, colours.band, group, inside), `band inside at group ${group}, ${inside.toFixed(1)} %`);
                assert.ok(!shows(sharp, colours.band, group, outside), `band outside at group ${group}, ${outside.toFixed(1)} %`);
                ++checked;
            }
        }
        assert.ok(checked >= 4, `band checked at ${checked} places`);

        // Each number under the groups axis stands centred under its tick, and each tick has one.
        const {ticks, labels} = axisInk(sharp);
        assert.ok(ticks.length >= 3, `${ticks.length} ticks`);
        assert.equal(labels.length, ticks.length, `numbers at ${labels} for ticks at ${ticks}`);
        labels.forEach((centre, i) => assert.ok(Math.abs(centre - ticks[i]) <= 2 * sharp.scale,
                                                `number centred at ${centre}, its tick at ${ticks[i]}`));
    });

    // On a phone the plot is narrow; its numbers keep the page's reading size (14 px type, whose
    // digits stand 10 px tall), each under its own tick.
    const phones = [
        {name: '360 x 740', viewport: {width: 360, height: 740}},
        {name: '390 x 844', viewport: {width: 390, height: 844}},
        {name: '320 x 568', viewport: {width: 320, height: 568}},
    ];
    for (const {name, viewport} of phones) {
        test(`on a phone of ${name} the plot's numbers are at reading size, each at its tick`, {skip: webkitLacks.touch},
             async () => {
            const page = await open({viewport, device: {deviceScaleFactor: 2, hasTouch: true}});
            await page.locator('#EdAantal').fill('23');
            await page.keyboard.press('Control+g');
            await page.locator('#Trek100').click();
            const plot = await readPlot(page, 'Grafiek');
            const {ticks, labels, numberHeight} = axisInk(plot);
            assert.ok(numberHeight >= 9.5, `numbers ${numberHeight} px tall`);
            assert.ok(ticks.length >= 3, `${ticks.length} ticks`);
            assert.equal(labels.length, ticks.length, `numbers at ${labels} for ticks at ${ticks}`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('a reset and a new size start a new curve', async () => {
        const before = expected(',', '25', 10);
        const page = await open();
        await page.keyboard.press('Control+g');
        await page.locator('#Trek10').click();
        const plot = async () => ({
            description: await page.locator('#GrafiekBeschrijving').textContent(),
            picture: await readPlot(page, 'Grafiek'),
        });
        let now = await plot();
        assert.equal(now.description, before.trekkingen[9].toestand.verloopTekstMetCode);
        assert.ok(shows(now.picture, colours.curve, 10, percentOf(before.trekkingen[9].toestand.procent)));

        await page.locator('#NieuweGroep1').click();
        now = await plot();
        assert.equal(now.description, before.nieuw.verloopTekstMetCode);
        // No point of the curve is left in the plot's area.
        const {area, scale, pixels, columns} = now.picture;
        let curvePixels = 0;
        for (let y = Math.ceil(area.top * scale); y < (area.top + area.height) * scale; ++y) {
            for (let x = Math.ceil(area.left * scale); x < (area.left + area.width) * scale; ++x) {
                const at = (y * columns + x) * 4;
                if (colours.curve.every((channel, i) => Math.abs(pixels[at + i] - channel) <= 24))
                    ++curvePixels;
            }
        }
        assert.equal(curvePixels, 0);

        // The main window's draw button adds to the plot live.
        await page.locator('#EdAantal').fill('30');
        await page.locator('#BuAantGr').click();
        now = await plot();
        // The draws go on from where the source stood, so the window's own results say where.
        const procent = await page.locator('#Labproc').textContent();
        const kans = await page.locator('#Labkans').textContent();
        assert.equal(kans, before.kansTabel[20][1]);
        assert.ok(now.description.startsWith(`Na 1 groep: ${procent} gunstig; P(30) = ${kans}`),
                  now.description);
        assert.equal(now.picture.across, 10);
        assert.ok(shows(now.picture, colours.curve, 1, percentOf(procent)));
        assert.ok(shows(now.picture, colours.chance, 6, percentOf(kans)));
        await page.context().close();
    });
});

// The colour most of the list has.
function commonest(colours) {
    const counts = new Map();
    for (const colour of colours)
        counts.set(colour.join(), (counts.get(colour.join()) ?? 0) + 1);
    const [key] = [...counts].sort((a, b) => b[1] - a[1])[0];
    return key.split(',').map(Number);
}

// Of the pixels within two rows of the point of groups and percent, the one that stands out most
// from the colour behind: a line's own colour where it covers whole pixels.
function strongest(plot, groups, percent, behind) {
    const {pixels, columns} = plot;
    const {x, y} = plotPixel(plot, groups, percent, Math.round);
    let found = behind;
    for (let dy = -2; dy <= 2; ++dy) {
        const at = ((y + dy) * columns + x) * 4;
        const colour = Array.from(pixels.subarray(at, at + 3));
        if (contrast(colour, behind) > contrast(found, behind))
            found = colour;
    }
    return found;
}

// The pixel of the region that stands out most from the paper: the ink of the text in it.
function inkIn(plot, paper, left, top, right, bottom) {
    const {scale, pixels, columns} = plot;
    let ink = paper;
    for (let y = Math.round(top * scale); y < bottom * scale; ++y) {
        for (let x = Math.max(0, Math.round(left * scale)); x < right * scale; ++x) {
            const at = (y * columns + x) * 4;
            const colour = Array.from(pixels.subarray(at, at + 3));
            if (contrast(colour, paper) > contrast(ink, paper))
                ink = colour;
        }
    }
    return ink;
}

describe('the plot in a dark scheme and in forced colours', () => {
    // A laptop that turns dark at sunset: the open plot follows, without a draw to repaint it.
    test('the open plot follows the scheme as it changes, and back', {
        skip: browserName !== 'chromium' && 'the Firefox driver changes no colour scheme on an open page',
    }, async () => {
        const page = await open();
        await page.keyboard.press('Control+g');
        await page.locator('#Trek10').click();
        // The paper's colour once the plot has been drawn anew (the scheme's change reaches the
        // page a moment after it is made).
        const paperBecomes = (dark) => page.waitForFunction((dark) => {
            const [red] = document.getElementById('Grafiek').getContext('2d').getImageData(0, 0, 1, 1).data;
            return dark ? red < 60 : red === 255;
        }, dark);
        assert.deepEqual(Array.from((await readPlot(page, 'Grafiek')).pixels.subarray(0, 3)), [255, 255, 255]);
        await page.emulateMedia({colorScheme: 'dark'});
        await paperBecomes(true);
        const paper = Array.from((await readPlot(page, 'Grafiek')).pixels.subarray(0, 3));
        assert.ok(contrast(paper, [0, 0, 0]) < 2, `paper ${paper} in a dark scheme`);
        await page.emulateMedia({colorScheme: 'light'});
        await paperBecomes(false);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    const schemes = [
        {name: 'a dark scheme', device: {colorScheme: 'dark'}},
        {name: 'forced colours on a dark scheme', device: {colorScheme: 'dark', forcedColors: 'active'},
         options: {skip: browserName !== 'chromium' && 'Playwright emulates forced colours in Chromium only'}},
    ];
    for (const {name, device, options = {}} of schemes) {
        test(`${name}: the curve, P(n), the band's edges, the axes and their numbers 3 : 1 against the paper`, options, async () => {
            const engine = expected(',', '23', 100);
            const chance = percentOf(engine.trekkingen[0].toestand.kans);
            const percents = engine.trekkingen.map((t) => percentOf(t.toestand.procent));
            const page = await open({device});
            await page.locator('#EdAantal').fill('23');
            await page.keyboard.press('Control+g');
            await page.locator('#Trek100').click();
            const plot = await readPlot(page, 'Grafiek');
            const {area} = plot;
            const paper = Array.from(plot.pixels.subarray(0, 3));
            // The paper is the window's own: dark in a dark scheme, the system's Canvas in forced
            // colours.
            const window = await page.evaluate(() => {
                const probe = document.createElement('div');
                probe.style.cssText = 'forced-color-adjust: none; background: Canvas';
                document.body.append(probe);
                const colour = getComputedStyle(probe).backgroundColor;
                probe.remove();
                return colour.match(/\d+/g).slice(0, 3).map(Number);
            });
            assert.ok(contrast(paper, [0, 0, 0]) < 2, `paper ${paper}`);
            if (device.forcedColors)
                assert.deepEqual(paper, window);

            const far = (group, percent) => percents.slice(Math.max(0, group - 4), group + 3)
                .every((q) => Math.abs(q - percent) > 6);
            const curve = commonest(percents.map((percent, i) => strongest(plot, i + 1, percent, paper)));
            const chanceGroups = percents.map((_, i) => i + 1).filter((g) => g > 3 && g < 97 && far(g, chance));
            assert.ok(chanceGroups.length >= 3, `P(n) clear of the curve at ${chanceGroups}`);
            const p = chance / 100;
            const bandGroups = chanceGroups.filter((g) => g >= 20 && far(g, chance + 98 * Math.sqrt(p * (1 - p) / g)));
            const band = commonest(bandGroups.map((g) => colourAt(plot, g, chance + 98 * Math.sqrt(p * (1 - p) / g))));
            const chanceLine = commonest(chanceGroups.map((g) => strongest(plot, g, chance, band)));
            const axisNumbers = inkIn(plot, paper, 0, area.top, area.left - 3, area.top + area.height);
            const axis = inkIn(plot, paper, area.left - 1, area.top + area.height / 2, area.left + 1,
                               area.top + area.height / 2 + 1);
            // The band's edge where the band is widest, between the inside and the paper above it.
            const edgeGroup = bandGroups[0];
            const margin = 196 * Math.sqrt(p * (1 - p) / edgeGroup);
            const {x} = plotPixel(plot, edgeGroup, chance + margin, Math.round);
            const {y: inside} = plotPixel(plot, edgeGroup, chance + margin * 0.7, Math.round);
            const {y: beyond} = plotPixel(plot, edgeGroup, chance + margin * 1.3, Math.round);
            let edge = band;
            for (let y = beyond; y <= inside; ++y) {
                const at = (y * plot.columns + x) * 4;
                const colour = Array.from(plot.pixels.subarray(at, at + 3));
                if (Math.min(contrast(colour, paper), contrast(colour, band)) > Math.min(contrast(edge, paper), contrast(edge, band)))
                    edge = colour;
            }
            const shown = {curve, chanceLine, axisNumbers, axis, edge};
            for (const [what, colour] of Object.entries(shown))
                assert.ok(contrast(colour, paper) >= 3, `${what} ${colour} on paper ${paper}: ${contrast(colour, paper).toFixed(2)}`);
            // What runs through the band stands out from it too, where the band is coloured.
            if (band.join() !== paper.join()) {
                for (const what of ['curve', 'chanceLine'])
                    assert.ok(contrast(shown[what], band) >= 3, `${what} ${shown[what]} on the band ${band}`);
            }
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});
