// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the browsers of students' older iPads and iPhones (Safari from 15 on), played here by
// taking away, before the page's scripts run, each browser part that such a Safari lacks: where the
// page has a way round it, it starts and works; where it cannot do without it, it says so in the
// window, in the engine's words.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {fixedTime} from './browser.mjs';
import {expected, focused, pageUrl, readState, shown, suiteBrowser} from './support.mjs';

const suite = suiteBrowser();

// The page with the browser parts taken away (remove runs before any of the page's scripts; it
// says which parts were there to take), and its uncaught errors kept.
async function openWithout(remove) {
    const context = await suite.browser.newContext({locale: 'nl-NL', viewport: {width: 1366, height: 768}});
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.clock.setFixedTime(fixedTime);
    await page.addInitScript(remove);
    await page.goto(pageUrl);
    return page;
}

// Each takes its parts away and tells in window.weggenomen which it found to take.
const workarounds = [
    {
        name: 'without DecompressionStream (Safari before 16.4): unpacked by the page itself',
        remove: () => {
            window.weggenomen = ['DecompressionStream'].filter((name) => name in window);
            delete window.DecompressionStream;
        },
    },
    {
        name: 'without Uint8Array.fromBase64 (Safari before 18.2)',
        remove: () => {
            window.weggenomen = 'fromBase64' in Uint8Array ? ['fromBase64'] : [];
            delete Uint8Array.fromBase64;
        },
    },
    {
        name: 'without Element.checkVisibility (Safari before 17.4): a closed window gives the focus back',
        remove: () => {
            window.weggenomen = 'checkVisibility' in Element.prototype ? ['checkVisibility'] : [];
            delete Element.prototype.checkVisibility;
        },
    },
    {
        name: 'without the selector :modal (Safari before 15.6): Ctrl+G still opens the course',
        remove: () => {
            window.weggenomen = ['selector :modal'];
            // As such a Safari reads a selector with it: as no selector at all.
            for (const kind of [Document, Element]) {
                for (const method of ['querySelector', 'querySelectorAll', 'matches', 'closest']) {
                    const own = kind.prototype[method];
                    if (!own)
                        continue;
                    kind.prototype[method] = function (selector, ...rest) {
                        if (/:modal\b/.test(selector))
                            throw new DOMException(`'${selector}' is not a valid selector.`, 'SyntaxError');
                        return own.call(this, selector, ...rest);
                    };
                }
            }
        },
    },
    {
        name: 'without all three, as Safari 15.4 to 16.3 is',
        remove: () => {
            window.weggenomen = ['DecompressionStream'].filter((name) => name in window);
            if ('fromBase64' in Uint8Array)
                window.weggenomen.push('fromBase64');
            if ('checkVisibility' in Element.prototype)
                window.weggenomen.push('checkVisibility');
            delete window.DecompressionStream;
            delete Uint8Array.fromBase64;
            delete Element.prototype.checkVisibility;
        },
    },
];

describe('a browser part missing that the page does without', () => {
    for (const {name, remove} of workarounds) {
        test(name, async () => {
            const engine = expected(',', '25', 2);
            const page = await openWithout(remove);
            await page.locator('#scherm.klaar').waitFor();
            // The part was there to take away, and is gone from the page's own view.
            const taken = await page.evaluate(() => window.weggenomen);
            assert.ok(taken.length > 0, 'the browser had none of the parts to take away');

            // It draws as the engine does.
            for (const {toestand} of engine.trekkingen) {
                await page.locator('#BuAantGr').click();
                assert.deepEqual(await readState(page), shown(toestand));
            }
            // Its windows open and close, and give the focus back where it was (the size field is
            // locked after a draw).
            await page.locator('#BuAantGr').focus();
            await page.keyboard.press('Control+g');
            await page.locator('#Form3').waitFor();
            await page.locator('#Form3Sluiten').click();
            assert.equal(await page.locator('#Form3').isVisible(), false);
            assert.equal(await focused(page), 'BuAantGr', 'Form3');
            for (const [key, window] of [['Control+k', 'Form4'], ['Control+e', 'Form5']]) {
                await page.locator('#BuAantGr').focus();
                await page.keyboard.press(key);
                await page.locator(`#${window}`).waitFor();
                await page.keyboard.press('Escape');
                await page.waitForFunction((id) => !document.getElementById(id).open, window);
                assert.equal(await focused(page), 'BuAantGr', window);
            }
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

// The engine's WebAssembly compiled in a browser that lacks one of its features (Safari 15.0 and
// 15.1 have no WebAssembly exceptions): the browser refuses the module.
function refuseTheModule() {
    window.weggenomen = ['WebAssembly.Module'];
    WebAssembly.Module = function Module() {
        throw new WebAssembly.CompileError('WebAssembly.Module doesn\'t parse at byte 7: invalid opcode 6');
    };
}

const missing = [
    {
        name: 'without WebAssembly (an iPhone\'s or iPad\'s lockdown mode)',
        remove: () => {
            window.weggenomen = 'WebAssembly' in window ? ['WebAssembly'] : [];
            delete window.WebAssembly;
        },
    },
    {
        name: 'without dialogs (Safari before 15.4)',
        remove: () => {
            window.weggenomen = 'HTMLDialogElement' in window ? ['HTMLDialogElement'] : [];
            delete window.HTMLDialogElement;
        },
    },
    {name: 'with a WebAssembly that refuses the engine (Safari before 15.2)', remove: refuseTheModule},
];

describe('a browser part missing that the page cannot do without', () => {
    for (const {name, remove} of missing) {
        test(`${name}: the window says so`, async () => {
            const engine = expected(',', '25', 0);
            const page = await openWithout(remove);
            await page.locator('#TeOud').waitFor();
            assert.equal((await page.evaluate(() => window.weggenomen)).length, 1);
            // The notice inside the window, in front and at a readable size, as the one without
            // scripts.
            const notice = await page.evaluate(() => {
                const text = document.getElementById('TeOud');
                const box = text.getBoundingClientRect();
                const onTop = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
                return {text: text.textContent, size: parseFloat(getComputedStyle(text).fontSize), onTop: onTop === text,
                        inside: box.top >= 0 && box.left >= 0 && box.right <= innerWidth && box.bottom <= innerHeight};
            });
            assert.deepEqual(notice, {text: engine.vasteTeksten.TeOud, size: 18, onTop: true, inside: true});
            // A tap on the window does not make it look as if it were still starting.
            await page.locator('#BuAantGr').click();
            assert.notEqual(await page.locator('#BuAantGr').evaluate((e) => getComputedStyle(e).cursor), 'progress');
            assert.equal(await page.locator('#scherm').evaluate((e) => e.classList.contains('klaar')), false);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('with every part there, the notice stays hidden', async () => {
        const page = await openWithout(() => {});
        await page.locator('#scherm.klaar').waitFor();
        assert.equal(await page.locator('#TeOud').isVisible(), false);
        await page.context().close();
    });
});
