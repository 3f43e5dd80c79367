// SPDX-License-Identifier: GPL-3.0-or-later
// The run's share code where the student is: "Code kopiëren" shows on its button that it worked
// and says so when the clipboard refuses; "Delen" opens the device's share sheet with the code and
// the engine's sentence, and is not there where the device has no sheet; on a phone the code and
// its buttons stand under the main window's results once a group is drawn, and on a wider screen
// in the course panel only. The share sheet and a refusing clipboard are put in place before the
// page's scripts run; the clipboard that works is the browser's own.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {fixedTime} from './browser.mjs';
import {pageUrl, suiteBrowser, windowOpen} from './support.mjs';

const suite = suiteBrowser();

const laptop = {width: 1366, height: 768};
const code = (page) => page.locator('#Deelcode').inputValue();
const said = (page) => page.evaluate(() => document.getElementById('Aankondiging').textContent.replace(/\u00a0$/, ''));
// The row under the main window's results, by its own elements' ids.
const under = (page, name) => page.locator(`[id="Form1.${name}"]`);
const shown = (locator) => locator.evaluate((element) => element.checkVisibility());

// The page with init run before its scripts (with argument), its errors kept, the clipboard
// open to it as a user's click opens it.
async function open({viewport = laptop, init, argument} = {}) {
    const context = await suite.browser.newContext({locale: 'nl-NL', viewport});
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.clock.setFixedTime(fixedTime);
    if (init)
        await page.addInitScript(init, argument);
    await page.goto(pageUrl);
    await page.locator('#scherm.klaar').waitFor();
    return page;
}

async function close(page) {
    assert.deepEqual(page.errors, []);
    await page.context().close();
}

// A share sheet that keeps what it was given (window.gedeeld) and ends as told: taken by an app
// (null), or with the error of that name.
function shareSheet(fout) {
    window.gedeeld = [];
    Navigator.prototype.share = function (data) {
        window.gedeeld.push(data);
        return fout ? Promise.reject(new DOMException('', fout)) : Promise.resolve();
    };
    Navigator.prototype.canShare = () => true;
}

function noShareSheet() {
    delete Navigator.prototype.share;
    delete Navigator.prototype.canShare;
}

async function openPanel(page) {
    await page.locator('#VerloopTonen').click();
    await page.waitForFunction(() => document.getElementById('Form3').open);
}

describe('Delen', () => {
    test('opens the share sheet with the code and the sentence, and says nothing more', async () => {
        const page = await open({init: shareSheet, argument: null});
        await page.locator('#BuAantGr').click();
        await openPanel(page);
        assert.equal(await page.locator('#Delen').isVisible(), true);
        assert.equal(await page.locator('#Delen').textContent(), 'Delen');
        const before = await said(page);
        await page.locator('#Delen').click();
        await page.waitForFunction(() => window.gedeeld.length === 1);
        assert.deepEqual(await page.evaluate(() => window.gedeeld),
                         [{text: `Mijn verjaardagsexperiment: ${await code(page)}`}]);
        assert.match(await code(page), /^25-1-\d+-[A-Z]{5}-[A-Z]{5}$/);
        assert.equal(await said(page), before);
        assert.equal(await page.locator('#DeelcodeMelding').isVisible(), false);
        await close(page);
    });

    test('is not there where the device has no share sheet', async () => {
        const page = await open({init: noShareSheet});
        await page.locator('#BuAantGr').click();
        await openPanel(page);
        assert.equal(await page.locator('#KopieerCode').isVisible(), true);
        assert.equal(await page.locator('#Delen').isVisible(), false);
        assert.equal(await shown(under(page, 'Delen')), false);
        await close(page);
    });

    // The user closing the sheet chose not to share: nothing to say. Another failure is said.
    const outcomes = [
        {name: 'a sheet the user closes says nothing', fout: 'AbortError', melding: ''},
        {name: 'a sheet the browser refuses says so', fout: 'NotAllowedError',
         melding: 'Delen lukte niet. Kopieer de code en plak hem zelf in de chat.'},
        {name: 'a share that fails in its app says so', fout: 'DataError',
         melding: 'Delen lukte niet. Kopieer de code en plak hem zelf in de chat.'},
    ];
    for (const {name, fout, melding} of outcomes) {
        test(name, async () => {
            const page = await open({init: shareSheet, argument: fout});
            await page.locator('#BuAantGr').click();
            await openPanel(page);
            const before = await said(page);
            await page.locator('#Delen').click();
            await page.waitForFunction(() => window.gedeeld.length === 1);
            // The answer of the sheet has come in once the page has handled the rejection.
            await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
            if (melding) {
                await page.waitForFunction((text) => document.getElementById('DeelcodeMelding').textContent === text,
                                           melding);
                assert.equal(await page.locator('#DeelcodeMelding').isVisible(), true);
                assert.equal(await said(page), melding);
            } else {
                assert.equal(await page.locator('#DeelcodeMelding').isVisible(), false);
                assert.equal(await said(page), before);
            }
            await close(page);
        });
    }
});

describe('Code kopiëren', () => {
    test('reads "Gekopieerd" for a moment, and a screen reader hears the code', async () => {
        const page = await open();
        await page.locator('#BuAantGr').click();
        await openPanel(page);
        const copy = page.locator('#KopieerCode');
        assert.equal(await copy.textContent(), 'Code kopiëren');
        await copy.click();
        await page.waitForFunction(() => document.getElementById('KopieerCode').textContent === 'Gekopieerd');
        assert.match(await said(page), /^Code gekopieerd: 25 streepje 1 streepje /);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await code(page));
        // The caption comes back of itself.
        await page.waitForFunction(() => document.getElementById('KopieerCode').textContent === 'Code kopiëren');
        assert.equal(await page.locator('#DeelcodeMelding').isVisible(), false);

        // A run drawn on since the copy: the clipboard no longer holds the run's code.
        await copy.click();
        await page.waitForFunction(() => document.getElementById('KopieerCode').textContent === 'Gekopieerd');
        await page.locator('#Trek10').click();
        assert.equal(await copy.textContent(), 'Code kopiëren');
        await close(page);
    });

    // A button that shrinks under the student's finger as it confirms the copy looks like a fault;
    // the captions it does not read stay out of what a screen reader calls it.
    const places = [
        {name: 'in the course panel', viewport: laptop, id: 'KopieerCode'},
        {name: 'under the results on a phone', viewport: {width: 390, height: 844}, id: 'Form1.KopieerCode'},
    ];
    for (const {name, viewport, id} of places) {
        test(`keeps its width while it reads "Gekopieerd", ${name}`, async () => {
            // With Delen beside it, with which it shares the row's width.
            const page = await open({viewport, init: shareSheet, argument: null});
            await page.locator('#BuAantGr').click();
            if (id === 'KopieerCode')
                await openPanel(page);
            const copy = page.locator(`[id="${id}"]`);
            const width = () => copy.evaluate((button) => button.getBoundingClientRect().width);
            const before = await width();
            await copy.click();
            await page.waitForFunction((id) => document.getElementById(id).textContent === 'Gekopieerd', id);
            assert.equal(await width(), before);
            assert.equal(await copy.evaluate((button) => button.checkVisibility()), true);
            assert.equal(await page.getByRole('button', {name: 'Gekopieerd', exact: true}).count(), 1);
            await close(page);
        });
    }

    // The clipboard that refuses: the asynchronous one rejects or is not there, and the old copy
    // command copies nothing either.
    const refusals = [
        {name: 'a clipboard that rejects the text', init: () => {
            const refused = {writeText: () => Promise.reject(new DOMException('', 'NotAllowedError'))};
            Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => refused, configurable: true});
            Document.prototype.execCommand = () => false;
        }},
        {name: 'a browser without the asynchronous clipboard', init: () => {
            Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => undefined, configurable: true});
            Document.prototype.execCommand = () => false;
        }},
    ];
    const melding = 'Kopiëren lukte niet: het klembord is niet beschikbaar. Selecteer de code en kopieer hem zelf.';
    for (const {name, init} of refusals) {
        test(`${name} is said and shown by the code`, async () => {
            const page = await open({init});
            await page.locator('#BuAantGr').click();
            await openPanel(page);
            await page.locator('#KopieerCode').click();
            await page.waitForFunction((text) => document.getElementById('DeelcodeMelding').textContent === text,
                                       melding);
            assert.equal(await page.locator('#DeelcodeMelding').isVisible(), true);
            assert.equal(await said(page), melding);
            assert.equal(await page.locator('#KopieerCode').textContent(), 'Code kopiëren');
            // A new group: the message was about the code before it.
            await page.locator('#Trek10').click();
            assert.equal(await page.locator('#DeelcodeMelding').isVisible(), false);
            await close(page);
        });
    }

    test('the old copy command, where the asynchronous clipboard is missing, confirms the copy', async () => {
        const page = await open({init: () => {
            Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => undefined, configurable: true});
            window.gekopieerd = [];
            Document.prototype.execCommand = function (command) {
                window.gekopieerd.push(command);
                return true;
            };
        }});
        await page.locator('#BuAantGr').click();
        await openPanel(page);
        await page.locator('#KopieerCode').click();
        await page.waitForFunction(() => document.getElementById('KopieerCode').textContent === 'Gekopieerd');
        assert.deepEqual(await page.evaluate(() => window.gekopieerd), ['copy']);
        assert.equal(await page.locator('#DeelcodeMelding').isVisible(), false);
        await close(page);
    });
});

describe('the code where the student is', () => {
    // A phone upright and on its side: the narrow layout.
    const phones = [
        {name: 'phone upright 390x844', viewport: {width: 390, height: 844}},
        {name: 'phone on its side 844x390', viewport: {width: 844, height: 390}},
    ];
    for (const {name, viewport} of phones) {
        test(`${name}: under the results once a group is drawn, without the course panel`, async () => {
            const page = await open({viewport, init: shareSheet, argument: null});
            assert.equal(await page.evaluate(() => document.documentElement.dataset.schikking), 'smal');
            assert.equal(await shown(under(page, 'Deelcode')), false);

            await page.locator('#BuAantGr').click();
            assert.equal(await windowOpen(page, 'Form3'), false);
            assert.equal(await under(page, 'Deelcode').inputValue(), await code(page));
            assert.match(await code(page), /^25-1-/);
            // Under the results, before the sound option and the grids.
            const boxes = await page.evaluate(() => Object.fromEntries(
                ['uitslag', 'Form1.Deelcode', 'Form1.KopieerCode', 'Form1.Delen', 'Geluid', 'Gr'].map((id) => {
                    const element = document.getElementById(id);
                    element.scrollIntoView({block: 'center'});
                    const box = element.getBoundingClientRect();
                    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
                    return [id, {top: box.top + window.scrollY, bottom: box.bottom + window.scrollY,
                                 left: box.left, right: box.right, width: box.width, height: box.height,
                                 hit: Boolean(hit && element.contains(hit))}];
                })));
            assert.ok(boxes['Form1.Deelcode'].top >= boxes.uitslag.bottom, JSON.stringify(boxes));
            assert.ok(boxes['Form1.Delen'].bottom <= boxes.Geluid.top, JSON.stringify(boxes));
            assert.ok(boxes['Form1.Delen'].bottom <= boxes.Gr.top, JSON.stringify(boxes));
            for (const id of ['Form1.Deelcode', 'Form1.KopieerCode', 'Form1.Delen']) {
                const box = boxes[id];
                assert.ok(box.hit, `${id} does not answer a tap at its centre`);
                assert.ok(box.left >= 0 && box.right <= viewport.width, `${id} runs off the screen`);
                assert.ok(box.width >= 44 && box.height >= 44, `${id} is ${box.width} x ${box.height}`);
            }

            // Copied from there, it says so there.
            await under(page, 'KopieerCode').click();
            await page.waitForFunction(() => document.getElementById('Form1.KopieerCode').textContent === 'Gekopieerd');
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await code(page));
            await under(page, 'Delen').click();
            await page.waitForFunction(() => window.gedeeld.length === 1);
            assert.deepEqual(await page.evaluate(() => window.gedeeld),
                             [{text: `Mijn verjaardagsexperiment: ${await code(page)}`}]);

            // A new run has no code until its first group.
            await page.locator('#NieuweGroep1').click();
            assert.equal(await shown(under(page, 'Deelcode')), false);
            await close(page);
        });
    }

    test('on a laptop the code stays in the course panel', async () => {
        const page = await open({init: shareSheet, argument: null});
        await page.locator('#BuAantGr').click();
        assert.equal(await shown(under(page, 'Deelcode')), false);
        assert.equal(await shown(under(page, 'KopieerCode')), false);
        await openPanel(page);
        assert.equal(await page.locator('#Deelcode').isVisible(), true);
        assert.equal(await shown(under(page, 'Deelcode')), false);
        await close(page);
    });
});
