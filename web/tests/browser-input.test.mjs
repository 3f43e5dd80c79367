// SPDX-License-Identifier: GPL-3.0-or-later
// What the page is handed by the browser and cannot choose: a paste of any length into the fields
// of the window for the questions after the lesson (Form5), which take no more than their reader
// reads and refuse the rest at once with the desktop's message, the page unchanged; and a browser
// language that is no tag (WebKitGTK under LANG=C gives "C"), with which the page starts all the
// same, writes Dutch and does what the user did while it was starting.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {browserName, fixedTime} from './browser.mjs';
import {expected, pageUrl, readState, shown, suiteBrowser, typeSize} from './support.mjs';

const suite = suiteBrowser();

// The longest text the fields take (Onderzoekvenster::kMaxGeplakt), in characters.
const maxGeplakt = 1_000_000;

// What the engine's controllers alone show after the steps (tests/parity/scripts.txt's notation),
// as the desktop program shows it: the expectation of the last step.
function native(steps) {
    const folder = mkdtempSync(join(tmpdir(), 'browser-input-'));
    try {
        const file = join(folder, 'scripts.txt');
        writeFileSync(file, ['script steps', 'open Form5', ...steps, ''].join('\n'));
        const output = execFileSync(process.env.VP_PARITY_EXPECTED, [file], {encoding: 'utf8', maxBuffer: 64 << 20});
        return JSON.parse(output).scripts[0].steps.at(-1).expect;
    } finally {
        rmSync(folder, {recursive: true});
    }
}

// The resident memory of the browser's processes that hold pages, in megabytes by process id:
// Chromium's renderers after a full garbage collection, as it names them; Firefox's whole process
// tree (its content processes are its children), which has no collection to ask for.
async function pageMemory(page) {
    const resident = (pid) => Number(/^VmRSS:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0) / 1024;
    const memory = new Map();
    if (browserName === 'chromium') {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('HeapProfiler.collectGarbage');
        await cdp.detach();
        const system = await suite.browser.newBrowserCDPSession();
        const {processInfo} = await system.send('SystemInfo.getProcessInfo');
        await system.detach();
        for (const {id} of processInfo.filter((p) => p.type === 'renderer'))
            memory.set(id, resident(id));
        return memory;
    }
    const parents = new Map();
    for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
            parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
        } catch {
            // gone meanwhile
        }
    }
    const tree = new Set([page.puppeteer.browser().process().pid]);
    for (let grown = true; grown;) {
        grown = false;
        for (const [pid, parent] of parents) {
            if (tree.has(parent) && !tree.has(pid)) {
                tree.add(pid);
                grown = true;
            }
        }
    }
    for (const pid of tree)
        memory.set(pid, resident(pid));
    return memory;
}

// How much the processes that were there before and after grew: a browser starts processes of its
// own in between (Firefox keeps a few ready for pages to come), which hold none of this page.
function growth(before, after) {
    let megabytes = 0;
    for (const [pid, then] of before)
        megabytes += after.has(pid) ? after.get(pid) - then : 0;
    return megabytes;
}

// The page with Form5 open and the field shown (Verdeling for "Eigen verdeling", Verjaardagen for
// "Onze klas"), holding a text typed into it.
const fields = [
    {veld: 'Verdeling', kies: ['Jaar', 'Eigen verdeling'], getypt: '400', lees: 'VerdelingLezen'},
    {veld: 'Verjaardagen', kies: ['Vraag', 'Onze klas'], getypt: '5 juni', lees: 'VerjaardagenLezen'},
];

async function openField({veld, kies: [keuze, item], getypt}) {
    const page = await suite.open();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.keyboard.press('Control+e');
    await page.locator('#Form5[open]').waitFor();
    await page.locator(`#${keuze}`).selectOption(item);
    await page.locator(`#${veld}`).focus();
    await page.keyboard.type(getypt);
    return page;
}

// How long a refusal takes, in milliseconds, in window.weigering: from the moment the page is
// handed the text (its first beforeinput) to Melding showing a text (getoond), and from the key
// (Ctrl+V, or one that types) to that and to the frame after it (vanToets, getekend). Between
// the key and the page's being handed the text lies the browser's own reading of the clipboard:
// for 10 MB some 50 ms in Chromium on an idle machine, several times that on a busy one.
function timeRefusal(page) {
    return page.evaluate(() => {
        window.weigering = null;
        let toets = null;
        let gegeven = null;
        window.addEventListener('keydown', () => {
            toets = performance.now();
        }, {capture: true, once: true});
        window.addEventListener('beforeinput', () => {
            gegeven = performance.now();
        }, {capture: true, once: true});
        new MutationObserver((changes, observer) => {
            observer.disconnect();
            const nu = performance.now();
            requestAnimationFrame(() => {
                window.weigering = {getoond: nu - gegeven, vanToets: nu - toets, getekend: performance.now() - toets};
            });
        }).observe(document.getElementById('Melding'), {childList: true, characterData: true, subtree: true});
    });
}

const melding = (page) => page.locator('#Melding').textContent();

describe('a text longer than a field takes', () => {
    for (const field of fields) {
        const {veld, kies: [keuze, item], getypt, lees} = field;
        test(`a paste of 10 MB into ${veld} is refused at once with the desktop's message; the field and the memory stay as they were`, async () => {
            const message = native([`choose ${keuze} ${item}`, `paste ${veld} ${'7'.repeat(maxGeplakt + 1)}`,
                                    `click ${lees}`]).Melding;
            assert.match(message, /^De tekst is te lang/);
            const page = await openField(field);
            await page.evaluate(() => navigator.clipboard.writeText('7'.repeat(10_000_000)));
            const before = await pageMemory(page);
            await timeRefusal(page);

            await page.keyboard.press('Control+v');
            await page.waitForFunction(() => window.weigering !== null);
            assert.equal(await melding(page), message);
            const {getoond, vanToets, getekend} = await page.evaluate(() => window.weigering);
            assert.ok(getoond < 100, `refused after ${getoond.toFixed(0)} ms`);
            assert.equal(await page.locator(`#${veld}`).inputValue(), getypt);
            await page.waitForFunction((said) => document.getElementById('Form5.Aankondiging').textContent === said,
                                       message);
            const grown = growth(before, await pageMemory(page));
            console.log(`${browserName}: refused ${getoond.toFixed(1)} ms after the page had the text, ` +
                        `${vanToets.toFixed(1)} ms after the key, painted ${getekend.toFixed(1)} ms after it, ` +
                        `memory ${grown >= 0 ? '+' : ''}${grown.toFixed(1)} MB`);
            // A 10 MB text laid out in the field took gigabytes; a few tens of megabytes are the
            // browser's own movement (Firefox's garbage is not collected first).
            assert.ok(grown < 50, `the page's memory grew by ${grown.toFixed(0)} MB`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('a key that would take a full field past its characters is refused with the same message', async () => {
        const field = fields[1];
        const page = await openField(field);
        // A million characters in lines, as a paste that just fits leaves the field.
        const vol = await page.evaluate(({max, id}) => {
            const veld = document.getElementById(id);
            veld.value = ('7'.repeat(99) + '\n').repeat(max / 100);
            veld.setSelectionRange(veld.value.length, veld.value.length);
            return veld.value;
        }, {max: maxGeplakt, id: field.veld});
        assert.equal(vol.length, maxGeplakt);
        await timeRefusal(page);
        await page.keyboard.press('x');
        await page.waitForFunction(() => window.weigering !== null);
        assert.equal(await melding(page), native([`choose Vraag Onze klas`, `paste Verjaardagen ${'7'.repeat(maxGeplakt + 1)}`,
                                                  'click VerjaardagenLezen']).Melding);
        assert.equal(await page.locator('#Verjaardagen').evaluate((e) => e.value.length), maxGeplakt);
        // Taking a character away makes room for one.
        await page.keyboard.press('Backspace');
        await page.keyboard.press('x');
        assert.equal(await page.locator('#Verjaardagen').evaluate((e) => e.value.at(-1)), 'x');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    // The field and the reader count the same characters: a text the field took is never too long
    // for the reader, however many bytes its accents take.
    test('600,000 accented letters, 1.2 MB, go into the field and are read, as on the desktop', async () => {
        const lines = 10_000;
        const regel = 'é'.repeat(60);
        const page = await openField(fields[1]);
        await page.locator('#Verjaardagen').fill('');
        await page.evaluate(({regel, lines}) => navigator.clipboard.writeText((regel + '\n').repeat(lines)),
                            {regel, lines});
        await page.keyboard.press('Control+v');
        await page.waitForFunction((length) => document.getElementById('Verjaardagen').value.length === length,
                                   lines * (regel.length + 1));
        assert.equal(await melding(page), '');
        await page.locator('#VerjaardagenLezen').click();
        const expectation = native(['choose Vraag Onze klas',
                                    `paste Verjaardagen ${`${regel}\\n`.repeat(lines)}`, 'click VerjaardagenLezen']);
        assert.doesNotMatch(expectation.Melding, /te lang/);
        assert.equal(await melding(page), expectation.Melding);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

describe('a browser language that is no tag', () => {
    // The browser says "C" from before the page's first script; the engine is held back until the
    // test lets it start, so that what the user does first is done on a page still starting.
    test('the page starts, writes the Dutch decimal comma and date, and does what was done before it ran', async () => {
        const engine = expected(',', '30', 2);
        const context = await suite.browser.newContext({locale: 'nl-NL', viewport: {width: 1366, height: 768}});
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.clock.setFixedTime(fixedTime);
        await page.addInitScript(() => {
            Object.defineProperty(Navigator.prototype, 'language', {get: () => 'C', configurable: true});
            Object.defineProperty(Navigator.prototype, 'languages', {get: () => ['C'], configurable: true});
            const arrayBuffer = Response.prototype.arrayBuffer;
            const held = new Promise((resolve) => {
                window.letEngineStart = resolve;
            });
            Response.prototype.arrayBuffer = function (...args) {
                return held.then(() => arrayBuffer.apply(this, args));
            };
        });
        await page.goto(pageUrl);
        await page.waitForFunction(() => typeof window.letEngineStart === 'function' &&
                                          document.getElementById('BuAantGr') !== null);
        assert.equal(await page.evaluate(() => navigator.language), 'C');
        await typeSize(page, '30');
        await page.locator('#BuAantGr').click();
        await page.locator('#BuAantGr').click();
        await page.keyboard.press('Control+g');
        assert.equal(await page.evaluate(() => document.getElementById('scherm').classList.contains('klaar')), false,
                     'the engine ran before the test let it');

        await page.evaluate(() => window.letEngineStart());
        await page.locator('#scherm.klaar').waitFor();
        assert.equal(await page.locator('#EdAantal').inputValue(), '30');
        assert.deepEqual(await readState(page), shown(engine.trekkingen[1].toestand));
        assert.equal(await page.locator('#Form3').isVisible(), true);
        assert.notEqual(await page.locator('#BuAantGr').evaluate((e) => getComputedStyle(e).cursor), 'progress');
        assert.equal(await page.locator('#Afdrukdatum').textContent(),
                     await page.evaluate(() => new Date().toLocaleDateString('nl', {dateStyle: 'long'})));
        assert.deepEqual(errors, []);
        await context.close();
    });
});
