// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' explanation ("Uitleg"): F1 and its button open it with the controller's text for
// the state the window is in, as one region a screen reader finds by its name and reads whole;
// it follows the state while open, Escape hides it and gives the focus back, it never covers the
// window's results, fits a phone and a page zoomed to 400 %, and prints with the handout.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {browserName} from './browser.mjs';
import {expected, focused, plotPixel, readPlot, suiteBrowser, webkitLacks, windowOpen} from './support.mjs';

const suite = suiteBrowser();
const open = suite.open;

// The paragraphs the panel shows, joined as the engine separates them.
const shownText = (page, id) => page.locator(`#${id}`).evaluate(
    (panel) => Array.from(panel.querySelectorAll('.uitleg-tekst p'), (p) => p.textContent).join('\n\n'));

// The boxes of the elements, measured at one moment after the layout has settled.
const boxes = (page, ids) => page.evaluate((names) => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(names.map((id) => {
        const {x, y, width, height} = document.getElementById(id).getBoundingClientRect();
        return {x, y, width, height};
    }))));
}), ids);

const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
    b.y < a.y + a.height;

async function openCourse(page) {
    await page.keyboard.press('Control+g');
    assert.equal(await windowOpen(page, 'Form3'), true);
}

describe('the course window\'s explanation', () => {
    const ways = [
        {name: 'F1', open: async (page) => {
            await page.locator('#Trek10').focus();
            await page.keyboard.press('F1');
        }, back: 'Trek10'},
        {name: 'its button', open: (page) => page.locator('#Form3UitlegKnop').click(), back: 'Form3UitlegKnop'},
    ];
    for (const {name, open: way, back} of ways) {
        test(`${name} opens it with the run's own numbers, read whole; Escape gives the focus back`, async () => {
            const engine = expected(',', '25', 10);
            const page = await open();
            await openCourse(page);
            await page.locator('#Trek10').click();
            assert.equal(await page.locator('#Form3Uitleg').isVisible(), false);
            await way(page);
            const region = page.getByRole('region', {name: engine.vasteTeksten.Uitleg});
            assert.equal(await region.count(), 1);
            assert.equal(await region.isVisible(), true);
            assert.equal(await focused(page), 'Form3Uitleg');
            assert.equal(await page.locator('#Form3UitlegKnop').evaluate((b) => b.getAttribute('aria-expanded')), 'true');
            const uitleg = engine.trekkingen[9].toestand.verloopUitleg;
            assert.match(uitleg, /Nu, na 10 groepen/);
            assert.equal(await shownText(page, 'Form3Uitleg'), uitleg);
            if (browserName === 'chromium') {
                // The tree a screen reader reads: the region by its name, every paragraph in it.
                const tree = await page.locator('#Form3Uitleg').ariaSnapshot();
                assert.match(tree, /region "Uitleg"/);
                for (const alinea of uitleg.split('\n\n'))
                    assert.ok(tree.includes(alinea.slice(0, 40)), `${alinea.slice(0, 40)} in ${tree}`);
                // Focused, the region is said with its description: the whole text, once.
                const cdp = await page.context().newCDPSession(page);
                const {nodes} = await cdp.send('Accessibility.getFullAXTree');
                const said = nodes.find((node) => node.role?.value === 'region' && node.name?.value === 'Uitleg');
                assert.equal(said?.focused?.value ?? said?.properties?.find((p) => p.name === 'focused')?.value?.value, true);
                assert.equal(said.description?.value.replace(/\s+/g, ' '), uitleg.replace(/\s+/g, ' '));
            } else {
                // The text a screen reader says after the region's name.
                const described = await page.locator('#Form3Uitleg').evaluate((p) =>
                    p.getAttribute('aria-describedby')?.split(' ').map((id) => document.getElementById(id)?.textContent).join(' '));
                assert.equal(described?.replace(/\s+/g, ' '), uitleg.replace(/\n\n/g, '').replace(/\s+/g, ' '));
            }
            // Escape hides it and leaves the window open.
            await page.keyboard.press('Escape');
            assert.equal(await page.locator('#Form3Uitleg').isVisible(), false);
            assert.equal(await windowOpen(page, 'Form3'), true);
            assert.equal(await focused(page), back);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('it follows the run while it is open', async () => {
        const engine = expected(',', '25', 110);
        const page = await open();
        await openCourse(page);
        await page.locator('#Form3UitlegKnop').click();
        assert.match(await shownText(page, 'Form3Uitleg'), /Bijvoorbeeld na 100 groepen/);
        await page.locator('#Trek10').click();
        await page.locator('#Trek100').click();
        assert.equal(await shownText(page, 'Form3Uitleg'), engine.trekkingen[109].toestand.verloopUitleg);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    const screens = [
        {name: 'a laptop', viewport: {width: 1366, height: 768}},
        {name: 'a phone of 320 px', viewport: {width: 320, height: 640}, skip: webkitLacks.narrow(320)},
        {name: 'a page zoomed to 400 % (320 x 256)', viewport: {width: 320, height: 256}, skip: webkitLacks.narrow(320)},
    ];
    for (const {name, viewport, skip} of screens) {
        test(`on ${name} it fits beside the results, never over them`, {skip}, async () => {
            const page = await open({viewport});
            await openCourse(page);
            await page.locator('#Trek1000').click();
            await page.locator('#Form3UitlegKnop').click();
            const ids = ['Grafiek', 'Deelcode', 'Trek10', 'Form3UitlegKnop'];
            const [panel, ...others] = await boxes(page, ['Form3Uitleg', ...ids]);
            others.forEach((other, i) => assert.ok(!overlaps(panel, other),
                                                   `${ids[i]} ${JSON.stringify(other)} under ${JSON.stringify(panel)}`));
            // Nothing runs off its side: the text wraps within it.
            const {scroll, client, right} = await page.locator('#Form3Uitleg').evaluate((p) => ({
                scroll: p.scrollWidth, client: p.clientWidth, right: p.getBoundingClientRect().right}));
            assert.ok(scroll <= client, `${scroll} wide in ${client}`);
            assert.ok(right <= viewport.width, `to ${right} on a screen of ${viewport.width}`);
            assert.ok(panel.height >= 40, JSON.stringify(panel));
            const grafiek = await page.locator('#Grafiek').boundingBox();
            assert.ok(grafiek.height >= 100, JSON.stringify(grafiek));
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    const pdftotext = (() => {
        try {
            execFileSync('pdftotext', ['-v'], {stdio: 'ignore'});
            return true;
        } catch {
            return false;
        }
    })();
    test('printed, the open explanation is on paper whole', {
        skip: (!pdftotext && 'pdftotext (Debian package poppler-utils) reads the printed PDF') || webkitLacks.print,
    }, async () => {
        const engine = expected(',', '25', 1000);
        const page = await open();
        await openCourse(page);
        await page.locator('#Trek1000').click();
        await page.locator('#Form3UitlegKnop').click();
        const folder = mkdtempSync(join(tmpdir(), 'uitleg-'));
        writeFileSync(join(folder, 'page.pdf'), await page.pdf({format: 'A4'}));
        execFileSync('pdftotext', [join(folder, 'page.pdf'), join(folder, 'page.txt')]);
        const printed = readFileSync(join(folder, 'page.txt'), 'utf8').replace(/\s+/g, ' ');
        for (const alinea of engine.trekkingen[999].toestand.verloopUitleg.split('\n\n')) {
            const words = alinea.replace(/\s+/g, ' ');
            assert.ok(printed.includes(words.slice(0, 60)) && printed.includes(words.slice(-40)),
                      `${words} not in ${printed}`);
        }
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

function native(...args) {
    return JSON.parse(execFileSync(process.env.VP_CLASS_EXPECTED, args, {encoding: 'utf8'}));
}

async function paste(page, text) {
    if (!(await windowOpen(page, 'Form4')))
        await page.keyboard.press('Control+k');
    await page.locator('#Codes').fill(text);
    await page.keyboard.press('Control+Enter');
    await page.waitForFunction(() => !document.querySelector('#Form4 [aria-busy="true"]'));
}

describe('the class window\'s explanation', () => {
    test('F1 and its button open it with the class\'s numbers; it follows the codes; Escape keeps the window', async () => {
        const codes = native('runs', '31415926', '23', '1000', '23', '400');
        const page = await open();
        await paste(page, codes[0]);
        await page.locator('#Codes').focus();
        await page.keyboard.press('F1');
        const region = page.getByRole('region', {name: 'Uitleg'});
        assert.equal(await region.isVisible(), true);
        assert.equal(await focused(page), 'Form4Uitleg');
        assert.equal(await shownText(page, 'Form4Uitleg'), native('class', ',', codes[0]).uitleg['23']);
        // Escape hides it, gives the focus back and leaves the window open.
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#Form4Uitleg').isVisible(), false);
        assert.equal(await windowOpen(page, 'Form4'), true);
        assert.equal(await focused(page), 'Codes');

        await page.locator('#Form4UitlegKnop').click();
        assert.equal(await focused(page), 'Form4Uitleg');
        await paste(page, codes[1]);
        const both = native('class', ',', codes.join(' ')).uitleg['23'];
        assert.match(both, /2 codes met groepen van 23 personen/);
        assert.equal(await shownText(page, 'Form4Uitleg'), both);
        // Beside the funnel, never over it.
        const ids = ['Trechter', 'Totaaltabel', 'Klastabel'];
        const [panel, ...others] = await boxes(page, ['Form4Uitleg', ...ids]);
        others.forEach((other, i) => assert.ok(!overlaps(panel, other), ids[i]));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    for (const {name, viewport, skip} of [
        {name: 'a phone of 320 px', viewport: {width: 320, height: 640}, skip: webkitLacks.narrow(320)},
        {name: 'a page zoomed to 400 % (320 x 256)', viewport: {width: 320, height: 256}, skip: webkitLacks.narrow(320)},
    ]) {
        test(`on ${name} it fits under the funnel`, {skip}, async () => {
            const codes = native('runs', '31415926', '23', '1000', '23', '400');
            const page = await open({viewport});
            await paste(page, codes.join(' '));
            await page.locator('#Form4UitlegKnop').click();
            // Both at one moment: the window may still scroll the panel into view.
            const [panel, funnel] = await boxes(page, ['Form4Uitleg', 'Trechter']);
            assert.ok(!overlaps(panel, funnel), `${JSON.stringify(panel)} over ${JSON.stringify(funnel)}`);
            const {scroll, client, right} = await page.locator('#Form4Uitleg').evaluate((p) => ({
                scroll: p.scrollWidth, client: p.clientWidth, right: p.getBoundingClientRect().right}));
            assert.ok(scroll <= client && right <= viewport.width, `${scroll} in ${client}, to ${right}`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

// Runs with the same result lie on one dot: beside it stands how many, in the plot's ink; a dot
// of one run has nothing beside it.
test('the funnel counts the runs that share a dot', async () => {
    // Runs of one group each lie at 0 or at 100 %: of four, some share a dot.
    const codes = native('runs', '31415926', '23', '1', '23', '1', '23', '1', '23', '1');
    const [kop, ...rijen] = native('class', ',', codes.join(' ')).klasTabel;
    const gunstig = rijen.map((row) => Number(row[kop.indexOf('gunstig')]));
    const page = await open();
    await paste(page, codes.join(' '));
    const funnel = await readPlot(page, 'Trechter');
    const letter = await page.locator('#Trechter').evaluate((c) => parseFloat(getComputedStyle(c).fontSize));
    const inkBeside = (percent) => {
        const {x, y} = plotPixel(funnel, 1, percent, Math.round);
        const s = funnel.scale;
        // Right of the dot, on the side of the text's middle that lies within the plot's area.
        const rows = percent === 100 ? [y + 2 * s, y + 0.45 * letter * s] : [y - 0.45 * letter * s, y - 2 * s];
        let ink = 0;
        for (let row = Math.round(rows[0]); row <= Math.round(rows[1]); ++row) {
            for (let column = Math.round(x + 6 * s); column <= Math.round(x + 2.2 * letter * s); ++column) {
                const at = (row * funnel.columns + column) * 4;
                const [r, g, b] = funnel.pixels.subarray(at, at + 3);
                ink += Math.abs(r - 32) + Math.abs(g - 32) + Math.abs(b - 32) < 120;
            }
        }
        return ink;
    };
    for (const [percent, runs] of [[100, gunstig.filter((g) => g === 1).length], [0, gunstig.filter((g) => g === 0).length]]) {
        if (runs > 1)
            assert.ok(inkBeside(percent) > 5, `${runs} runs at ${percent} %: ${inkBeside(percent)} pixels of ink`);
        else
            assert.equal(inkBeside(percent), 0, `${runs} run at ${percent} %`);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

describe('the questions window\'s explanation', () => {
    test('F1 and its button open it for the question asked; it follows the settings; Escape keeps the window', async () => {
        const page = await open();
        await page.keyboard.press('Control+e');
        await page.locator('#Trek1').focus();
        await page.keyboard.press('F1');
        assert.equal(await page.getByRole('region', {name: 'Uitleg'}).isVisible(), true);
        assert.equal(await focused(page), 'Form5Uitleg');
        assert.match(await shownText(page, 'Form5Uitleg'), /niet pas bij 183, de helft van 365 dagen\? .* 23 personen vormen 253 paren/);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#Form5Uitleg').isVisible(), false);
        assert.equal(await windowOpen(page, 'Form5'), true);
        assert.equal(await focused(page), 'Trek1');

        await page.locator('#Form5UitlegKnop').click();
        await page.locator('#Personen').fill('40');
        await page.keyboard.press('Enter');
        assert.match(await shownText(page, 'Form5Uitleg'), /40 personen vormen 780 paren/);
        await page.locator('#Vraag').selectOption(await page.locator('#Vraag').evaluate((s) => s.options[1].value));
        assert.match(await shownText(page, 'Form5Uitleg'), /jóuw verjaardag/);
        const ids = ['Onderzoeksgrafiek', 'Trek1', 'Opnieuw', 'Theorie'];
        const [panel, ...others] = await boxes(page, ['Form5Uitleg', ...ids]);
        others.forEach((other, i) => assert.ok(!overlaps(panel, other), ids[i]));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    for (const {name, viewport, skip} of [
        {name: 'a phone of 320 px', viewport: {width: 320, height: 640}, skip: webkitLacks.narrow(320)},
        {name: 'a page zoomed to 400 % (320 x 256)', viewport: {width: 320, height: 256}, skip: webkitLacks.narrow(320)},
    ]) {
        test(`on ${name} it fits beside the plot`, {skip}, async () => {
            const page = await open({viewport});
            await page.keyboard.press('Control+e');
            await page.locator('#Form5UitlegKnop').click();
            const [panel, plot] = await boxes(page, ['Form5Uitleg', 'Onderzoeksgrafiek']);
            assert.ok(!overlaps(panel, plot), `${JSON.stringify(panel)} over ${JSON.stringify(plot)}`);
            const {scroll, client, right} = await page.locator('#Form5Uitleg').evaluate((p) => ({
                scroll: p.scrollWidth, client: p.clientWidth, right: p.getBoundingClientRect().right}));
            assert.ok(scroll <= client && right <= viewport.width, `${scroll} in ${client}, to ${right}`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});
