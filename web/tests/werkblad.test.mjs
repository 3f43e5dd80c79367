// SPDX-License-Identifier: GPL-3.0-or-later
// The students' worksheet on paper from the page: "Werkblad afdrukken" in the menu bar prints one
// A4 page (the browser's own PDF, read with pdftotext and pdfinfo of poppler-utils) with the
// student's n and counts in their boxes, in place of the handout; the print after it is the
// handout again.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {suiteBrowser, webkitLacks} from './support.mjs';

const suite = suiteBrowser();

const poppler = (() => {
    try {
        execFileSync('pdftotext', ['-v'], {stdio: 'ignore'});
        execFileSync('pdfinfo', ['-v'], {stdio: 'ignore'});
        return true;
    } catch {
        return false;
    }
})();
const skip = (!poppler && 'pdftotext and pdfinfo (Debian package poppler-utils) read the printed PDF') ||
             webkitLacks.print;

// The page printed as the browser prints it for the user: its pages, whether they are A4, and its
// text laid out as on paper, every run of blanks as one.
async function printed(page) {
    const folder = mkdtempSync(join(tmpdir(), 'werkblad-'));
    try {
        const file = join(folder, 'page.pdf');
        writeFileSync(file, await page.pdf({format: 'A4', preferCSSPageSize: true}));
        const info = execFileSync('pdfinfo', [file], {encoding: 'utf8'});
        return {
            pages: Number(/^Pages:\s+(\d+)$/m.exec(info)?.[1]),
            a4: /^Page size:.*\(A4\)$/m.test(info),
            text: execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'}).replace(/\s+/g, ' '),
        };
    } finally {
        rmSync(folder, {recursive: true});
    }
}

// The command, with the browser's print dialog stood in for: the page's print call is counted,
// and the page stays as it is printed until the print's end (afterprint) is told.
async function printWorksheet(page) {
    await page.evaluate(() => {
        window.printCalls = 0;
        window.print = () => ++window.printCalls;
    });
    await page.locator('#WerkbladAfdrukken').click();
    assert.equal(await page.evaluate(() => window.printCalls), 1, 'the command asked the browser to print');
    return printed(page);
}

const sizes = [
    {name: 'before the first draw', size: null, draws: 0},
    {name: 'five groups of 23', size: '23', draws: 5},
    {name: 'sixty groups of 60', size: '60', draws: 60},
];
const screens = [
    {name: 'a laptop', options: {}},
    {name: 'a phone', options: {viewport: {width: 390, height: 844}, device: {hasTouch: true, isMobile: true}}},
];

for (const {name, size, draws} of sizes) {
    for (const screen of screens) {
        test(`the worksheet from ${screen.name}, ${name}: one A4 page with the student's n and counts`, {skip}, async () => {
            const page = await suite.open(screen.options);
            if (size) {
                await page.locator('#EdAantal').fill(size);
            }
            for (let draw = 0; draw < draws; ++draw)
                await page.locator('#BuAantGr').click();
            const shown = await page.evaluate(() => ({
                n: document.getElementById('EdAantal').value,
                favourable: document.getElementById('Labgun').textContent,
                percentage: document.getElementById('Labproc').textContent,
                chance: document.getElementById('Labkans').textContent,
                handout: document.querySelector('#Form1 > h1').textContent,
            }));

            const sheet = await printWorksheet(page);
            assert.equal(sheet.pages, 1, sheet.text);
            assert.ok(sheet.a4);
            const expected = [`Aantal personen n: ${shown.n}`, `voor n = ${shown.n}.`];
            if (draws > 0) {
                await page.keyboard.press('Control+g');
                const code = await page.locator('#Deelcode').inputValue();
                assert.ok(code.startsWith(`${shown.n}-${draws}-`), code);
                expected.push(`Aantal groepen: ${draws}`, `Gunstige groepen: ${shown.favourable}`,
                              `Procent gunstige groepen: ${shown.percentage}`,
                              `Theoretische kans P(n): ${shown.chance}`, `Deelcode: ${code}`);
            } else {
                expected.push('Aantal groepen: Gunstige groepen:');
            }
            for (const text of expected)
                assert.ok(sheet.text.includes(text), `"${text}" in: ${sheet.text}`);
            assert.ok(!sheet.text.includes(shown.handout), `the handout printed with the worksheet: ${sheet.text}`);

            // Once printed, the browser's own print gives the handout again.
            await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
            const handout = await printed(page);
            assert.ok(handout.text.includes(shown.handout), handout.text);
            assert.ok(!handout.text.includes('Werkblad'), handout.text);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
}

test('the worksheet on screen: a command at the end of the menu bar, the sheet itself not shown', async () => {
    const page = await suite.open();
    const bar = await page.evaluate(() => Array.from(document.querySelectorAll('#MainMenu1 button'), (b) => b.id));
    assert.deepEqual(bar.slice(0, 2), ['INFO1', 'NieuweGroep1']);
    assert.equal(bar.at(-1), 'WerkbladAfdrukken');
    assert.equal(await page.locator('#WerkbladAfdrukken').textContent(), 'Werkblad afdrukken');
    await page.evaluate(() => {
        window.print = () => {};
    });
    await page.locator('#WerkbladAfdrukken').click();
    assert.equal(await page.locator('#Werkblad').isVisible(), false);
    assert.equal(await page.locator('#BuAantGr').isVisible(), true);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
