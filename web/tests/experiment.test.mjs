// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment on the page, driven as a user drives it and compared with the native engine's
// results for the same seed: sizes typed and stepped, draws, the refusal, reset, sound and INFO.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {browserName, fixedTime} from './browser.mjs';
import {countTones, expected, focused, focusReturnsTo, pageUrl, personNumbers, range, readGrid, readState, shown, suiteBrowser, typeSize,
        windowOpen} from './support.mjs';

const suite = suiteBrowser();

const open = suite.open;

describe('start', () => {
    test('shows the engine\'s texts, tables and state before the first draw', async () => {
        const engine = expected(',', '25', 0);
        const page = await open();

        assert.equal(await page.title(), engine.vasteTeksten.Form1);
        const fixed = await page.evaluate(() => Array.from(document.querySelectorAll('[data-tekst]'),
                                                            (e) => [e.dataset.tekst, e.textContent]));
        assert.ok(fixed.length >= 20);
        for (const [name, text] of fixed)
            assert.equal(text, engine.vasteTeksten[name], name);

        assert.equal(await page.locator('#EdAantal').inputValue(), '25');
        assert.deepEqual(await readState(page), shown(engine.aantalGezet));
        assert.deepEqual(await readGrid(page, 'GrKans'), engine.kansTabel);
        assert.equal(await page.locator('#GeluidUit').isChecked(), true);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('without JavaScript the tab still has the page\'s title', async () => {
        const engine = expected(',', '25', 0);
        const context = await suite.browser.newContext({javaScriptEnabled: false});
        const page = await context.newPage();
        await page.goto(pageUrl);
        assert.equal(await page.title(), engine.vasteTeksten.Form1);
        // The notice inside the window, in front and at a readable size.
        const notice = await page.evaluate(() => {
            const text = document.querySelector('noscript p');
            const box = text.getBoundingClientRect();
            const onTop = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
            return {text: text.textContent, size: parseFloat(getComputedStyle(text).fontSize), onTop: onTop === text,
                    inside: box.top >= 0 && box.left >= 0 && box.right <= innerWidth && box.bottom <= innerHeight};
        });
        assert.deepEqual(notice, {text: engine.vasteTeksten.GeenScript, size: 18, onTop: true, inside: true});
        await context.close();
    });

    // A slow laptop paints the window long before its engine runs: what the user does in between
    // counts, in order, once the engine is there.
    test('a size typed, two draws and Ctrl+G before the engine runs are done once it does', async () => {
        const engine = expected(',', '30', 2);
        const context = await suite.browser.newContext({locale: 'nl-NL', viewport: {width: 1366, height: 768}});
        const page = await context.newPage();
        page.errors = [];
        page.on('pageerror', (error) => page.errors.push(error.message));
        await page.clock.setFixedTime(fixedTime);
        // The page's packed scripts are held back, unpacked, until the test lets them go.
        await page.addInitScript(() => {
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
        await typeSize(page, '30');
        await page.locator('#BuAantGr').click();
        await page.locator('#BuAantGr').click();
        await page.keyboard.press('Control+g');
        assert.equal(await page.evaluate(() => document.getElementById('scherm').classList.contains('klaar')), false,
                     'the engine ran before the test let it');
        assert.equal(await page.locator('#BuAantGr').evaluate((e) => getComputedStyle(e).cursor), 'progress');

        await page.evaluate(() => window.letEngineStart());
        await page.locator('#scherm.klaar').waitFor();
        assert.equal(await page.locator('#EdAantal').inputValue(), '30');
        assert.deepEqual(await readState(page), shown(engine.trekkingen[1].toestand));
        assert.equal(await page.locator('#Form3').isVisible(), true);
        assert.notEqual(await page.locator('#BuAantGr').evaluate((e) => getComputedStyle(e).cursor), 'progress');
        assert.deepEqual(page.errors, []);
        await context.close();
    });
});

describe('draws against the engine', () => {
    // The separator follows the browser's language, in the probability table and every result.
    const cases = [
        {name: 'size 60 in Dutch', locale: 'nl-NL', separator: ',', size: '60', draws: 6},
        {name: 'size 23 in English', locale: 'en-US', separator: '.', size: '23', draws: 4},
        {name: 'size 7 typed by hand', locale: 'nl-BE', separator: ',', size: '7', draws: 3},
    ];
    for (const {name, locale, separator, size, draws} of cases) {
        test(name, async () => {
            const engine = expected(separator, size, draws);
            const page = await open({locale});
            assert.deepEqual(await readGrid(page, 'GrKans'), engine.kansTabel);

            await typeSize(page, size);
            assert.deepEqual(await readState(page), shown(engine.aantalGezet));
            for (const [draw, {toestand, aankondiging}] of engine.trekkingen.entries()) {
                await page.locator('#BuAantGr').click();
                assert.deepEqual(await readState(page), shown(toestand), `draw ${draw + 1}`);
                // The engine's own sentence, as the desktop program says it.
                assert.equal(await page.getByRole('status').textContent(), aankondiging);
            }

            // Reset keeps the size and the person numbers, clears the rest, and says so.
            await page.locator('#NieuweGroep1').click();
            assert.deepEqual(await readState(page), shown(engine.nieuw));
            assert.equal(await page.getByRole('status').textContent(), engine.nieuwAankondiging);
            assert.equal(await page.locator('#EdAantal').isEnabled(), true);
            assert.equal(await page.locator('#UpDown1Op').isEnabled(), true);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    // A screen reader reads a description that changes under the focus as well as the live
    // region's sentence: each draw was said twice, or the second cut the first short.
    test('with the focus on the draw button each draw is said once; its description is current when the focus comes back', async () => {
        const engine = expected(',', '25', 2);
        const page = await open();
        const button = page.locator('#BuAantGr');
        await button.focus();
        assert.equal(await button.getAttribute('aria-describedby'), 'BuAantGrSamenvatting');
        await page.keyboard.press('Space');
        await page.keyboard.press('Space');
        assert.equal(await page.getByRole('status').textContent(), engine.trekkingen[1].aankondiging);
        assert.equal(await button.getAttribute('aria-describedby'), null);
        await page.keyboard.press('Tab');
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focused(page), 'BuAantGr');
        assert.equal(await button.getAttribute('aria-describedby'), 'BuAantGrSamenvatting');
        assert.equal(await page.locator('#BuAantGrSamenvatting').textContent(), engine.trekkingen[1].toestand.samenvatting);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('results are navy and bold from the first draw on, even after reset', async () => {
        const page = await open();
        const look = () => page.locator('#Labkans').evaluate((e) => {
            const style = getComputedStyle(e);
            return {colour: style.color, weight: style.fontWeight};
        });
        const plain = await look();
        assert.notEqual(plain.colour, 'rgb(0, 0, 128)');
        await page.locator('#BuAantGr').click();
        assert.deepEqual(await look(), {colour: 'rgb(0, 0, 128)', weight: '700'});
        await page.locator('#NieuweGroep1').click();
        assert.deepEqual(await look(), {colour: 'rgb(0, 0, 128)', weight: '700'});
        await page.context().close();
    });
});

describe('group size', () => {
    // Each row: what the user does, then the person numbers the grid must list.
    const cases = [
        {name: 'up arrow key', steps: [['key', 'ArrowUp']], persons: 26},
        {name: 'down arrow key twice', steps: [['key', 'ArrowDown'], ['key', 'ArrowDown']], persons: 23},
        {name: 'up at 60 stays 60', steps: [['type', '60'], ['key', 'ArrowUp']], persons: 60},
        {name: 'down at 11 stays 11', steps: [['type', '11'], ['key', 'ArrowDown']], persons: 11},
        {name: 'up button', steps: [['click', '#UpDown1Op']], persons: 26},
        {name: 'down button at 11', steps: [['type', '11'], ['click', '#UpDown1Neer']], persons: 11},
        {name: 'typed 30 then up', steps: [['type', '30'], ['key', 'ArrowUp']], persons: 31},
        {name: 'typed 5 stays 5', steps: [['type', '5']], persons: 5},
        // As on the desktop: a step from a number outside 11 to 60 lands on the nearer end.
        {name: 'typed 5 then up gives 11', steps: [['type', '5'], ['key', 'ArrowUp']], persons: 11},
        // A number the grid has no room for gives way to the size in use, and the step goes on
        // from that.
        {name: 'typed 70 gives way to 25, then the down button gives 24',
         steps: [['fill', '70'], ['click', '#FoutOK'], ['click', '#UpDown1Neer']], persons: 24},
        {name: 'typed 0', steps: [['type', '0']], persons: 0},
        {name: 'emptied keeps the size', steps: [['type', '31'], ['key', 'Backspace'], ['key', 'Backspace']],
         persons: 3},
        {name: 'blanks around a number', steps: [['fill', ' 40 ']], persons: 40},
    ];
    for (const {name, steps, persons} of cases) {
        test(name, async () => {
            const page = await open();
            const field = page.locator('#EdAantal');
            for (const [kind, what] of steps) {
                if (kind === 'key')
                    await field.press(what);
                else if (kind === 'type')
                    await typeSize(page, what);
                else if (kind === 'fill')
                    await field.fill(what);
                else
                    await page.locator(what).click();
            }
            assert.deepEqual(await personNumbers(page), range(1, persons));
            assert.equal(await windowOpen(page, 'Foutmelding'), false);
            await page.context().close();
        });
    }

    test('typing 4 and then 0 applies 4 first and then 40', async () => {
        const page = await open();
        await page.locator('#EdAantal').selectText();
        await page.keyboard.press('Backspace');
        await page.keyboard.type('4');
        assert.deepEqual(await personNumbers(page), range(1, 4));
        await page.keyboard.type('0');
        assert.deepEqual(await personNumbers(page), range(1, 40));
        await page.context().close();
    });

    test('the field and its arrows are locked while a run is going', async () => {
        const page = await open();
        await page.locator('#BuAantGr').click();
        for (const id of ['#EdAantal', '#UpDown1Op', '#UpDown1Neer'])
            assert.equal(await page.locator(id).isDisabled(), true, id);
        await page.context().close();
    });
});

describe('refusal of a size text', () => {
    // The message's close event, which comes after the click on OK, selects the field's text again.
    const wholeFieldSelected = (page) => page.waitForFunction(() => {
        const field = document.getElementById('EdAantal');
        return field.selectionStart === 0 && field.selectionEnd === field.value.length;
    });

    // The last is a paste far longer than the engine's stack. A text that is no number stays to be
    // corrected; a number the grid has no room for gives way to the size in use, selected, so
    // that the next key replaces it.
    const texts = ['abc', '61', '-1', '12a', '<b>9</b>', '99999999999', '7'.repeat(100000)];
    const engine = expected(',', '25', 0, ...texts);
    for (const text of texts) {
        test(text.length > 20 ? `${text.length} sevens` : `'${text}'`, async () => {
            const page = await open();
            const before = await readGrid(page, 'Gr');
            await page.locator('#EdAantal').fill(text);

            const dialog = page.getByRole('alertdialog');
            await dialog.waitFor();
            assert.equal(await dialog.evaluate((d) => d.open && d.matches(':modal')), true);
            assert.equal(await page.locator('#FoutTitel').textContent(), engine.vasteTeksten.Titel);
            // Shown as typed: a text with markup stays text.
            assert.equal(await page.locator('#FoutTekst').textContent(), engine.meldingen[text]);
            assert.equal(await page.locator('#FoutTekst *').count(), 0);
            const field = engine.velden[text];
            assert.equal(await page.locator('#EdAantal').inputValue(), field);
            assert.deepEqual(await readGrid(page, 'Gr'), before);

            await page.getByRole('button', {name: 'OK'}).click();
            assert.equal(await dialog.isVisible(), false);
            await focusReturnsTo(page, 'EdAantal');
            assert.equal(await page.locator('#EdAantal').inputValue(), field);
            if (field !== text) {
                await wholeFieldSelected(page);
                assert.deepEqual(await page.locator('#EdAantal').evaluate((e) => [e.selectionStart, e.selectionEnd]),
                                 [0, field.length]);
            }
            // The window works on: a size typed next is taken.
            await typeSize(page, '12');
            assert.deepEqual(await personNumbers(page), range(1, 12));
            await page.context().close();
        });
    }

    test('61 typed over 25 takes 6 at its first key, then gives way to it, selected for the next key', async () => {
        const engine = expected(',', '25', 0, '61');
        const page = await open();
        await typeSize(page, '61');
        await page.getByRole('alertdialog').waitFor();
        assert.equal(await page.locator('#FoutTekst').textContent(), engine.meldingen['61']);
        await page.getByRole('button', {name: 'OK'}).click();
        await focusReturnsTo(page, 'EdAantal');
        await wholeFieldSelected(page);
        assert.equal(await page.locator('#EdAantal').inputValue(), '6');
        assert.deepEqual(await personNumbers(page), range(1, 6));
        await page.keyboard.type('4');
        assert.equal(await page.locator('#EdAantal').inputValue(), '4');
        assert.deepEqual(await personNumbers(page), range(1, 4));
        await page.context().close();
    });

    test('Escape closes the message as OK does', async () => {
        const page = await open();
        await page.locator('#EdAantal').fill('x');
        await page.getByRole('alertdialog').waitFor();
        await page.keyboard.press('Escape');
        assert.equal(await page.getByRole('alertdialog').isVisible(), false);
        assert.equal(await page.locator('#EdAantal').inputValue(), 'x');
        await page.context().close();
    });
});

describe('sound', () => {
    // Counts the tones the page starts, without playing them.
    async function openCountingTones(options) {
        const page = await open(options);
        await countTones(page);
        return page;
    }

    const draws = 8;
    const engine = expected(',', '25', draws);
    const favourable = engine.trekkingen.filter((t) => t.gunstigeGroep).length;
    for (const {option, tones} of [{option: 'aan', tones: favourable}, {option: 'uit', tones: 0}]) {
        test(`"${option}": ${tones} tones for ${favourable} favourable groups of ${draws}`, async () => {
            const page = await openCountingTones();
            await page.getByRole('radio', {name: option}).check();
            for (let i = 0; i < draws; ++i)
                await page.locator('#BuAantGr').click();
            assert.equal(await page.evaluate(() => window.tones), tones);
            await page.context().close();
        });
    }

    test('changing the option leaves the counters alone', async () => {
        const page = await openCountingTones();
        await page.locator('#BuAantGr').click();
        const state = await readState(page);
        await page.getByRole('radio', {name: 'aan'}).check();
        await page.getByRole('radio', {name: 'uit'}).check();
        assert.deepEqual(await readState(page), state);
        await page.context().close();
    });
});

describe('INFO', () => {
    test('the text takes what the user types and keeps it when hidden and shown again', async () => {
        const page = await open();
        await page.locator('#INFO1').click();
        await page.keyboard.press('Control+End');
        await page.keyboard.type(' Mijn aantekening.');
        await page.keyboard.press('Escape');
        await page.locator('#INFO1').click();
        assert.match(await page.locator('#Memo1').textContent(), / Mijn aantekening\.$/);
        assert.equal(await page.locator('#Memo1').getAttribute('role'), 'textbox');
        await page.context().close();
    });

    test('shows the eight paragraphs beside the experiment; Sluiten and Escape hide them', async () => {
        const engine = expected(',', '25', 0);
        const page = await open();
        const info = page.locator('#Form2');
        assert.equal(await info.isVisible(), false);

        await page.locator('#INFO1').click();
        assert.equal(await info.isVisible(), true);
        assert.equal(await page.locator('#Form2Titel').textContent(), engine.vasteTeksten.Form2);
        assert.deepEqual(await page.locator('#Memo1 p').allTextContents(), engine.uitleg);
        assert.equal(engine.uitleg.length, 8);
        // Not modal: the experiment stays usable.
        assert.equal(await info.evaluate((d) => d.matches(':modal')), false);

        // A second INFO shows the same window, not another.
        await page.locator('#INFO1').click();
        assert.equal(await page.locator('dialog[open]#Form2').count(), 1);
        assert.equal(await page.locator('#Memo1 p').count(), 8);

        for (const close of [() => page.locator('#Button1').click(),
                             () => page.locator('#S1').click(),
                             () => page.keyboard.press('Escape')]) {
            await page.locator('#INFO1').click();
            assert.equal(await info.isVisible(), true);
            await close();
            assert.equal(await info.isVisible(), false);
            assert.equal(await focused(page), 'INFO1');
        }
        await page.context().close();
    });
});

describe('keyboard', () => {
    test('the whole experiment runs from the keyboard, with a visible focus', async () => {
        const engine = expected(',', '26', 2);
        const page = await open();
        // A grid shows the focus on its frame.
        const outline = () => page.evaluate(() => getComputedStyle(document.activeElement.closest('.raster') ??
                                                                    document.activeElement).outlineStyle);

        // The window's controls in the desktop's Tab order: the size, the draw button, the sound
        // option, the group grid, the probability table.
        const order = [];
        for (let i = 0; i < 11; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focused(page));
            // WebKitGTK does not count WebDriver's keys as the keyboard for :focus-visible.
            if (browserName !== 'webkit')
                assert.notEqual(await outline(), 'none', order.at(-1));
        }
        assert.deepEqual(order, ['INFO1', 'NieuweGroep1', 'VerloopTonen', 'Klasresultaat', 'VerderOnderzoeken',
                                 'WerkbladAfdrukken', 'EdAantal', 'BuAantGr', 'GeluidUit', 'GrTabel',
                                 'GrKansTabel']);

        for (let i = 0; i < 4; ++i)
            await page.keyboard.press('Shift+Tab');
        assert.equal(await focused(page), 'EdAantal');
        await page.keyboard.press('ArrowUp');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await page.keyboard.press('Space');
        assert.deepEqual(await readState(page), shown(engine.trekkingen[1].toestand));
        await page.context().close();
    });
});

// The window shortcuts with the platform's command key: on a Mac Cmd (Meta) as well as Ctrl, as
// the page names them there; elsewhere Ctrl alone, Meta being the system's.
describe('window shortcuts by platform', () => {
    // The page as a Mac's browser gives it: its platform faked before the page's scripts run.
    async function openAsMac() {
        const page = await open();
        await page.addInitScript(() => {
            Object.defineProperty(Navigator.prototype, 'platform', {get: () => 'MacIntel', configurable: true});
            if ('userAgentData' in Navigator.prototype) {
                Object.defineProperty(Navigator.prototype, 'userAgentData', {
                    get: () => ({platform: 'macOS', mobile: false, brands: []}), configurable: true,
                });
            }
        });
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        return page;
    }
    const named = (page) => page.evaluate(() => Array.from(document.querySelectorAll('[aria-keyshortcuts]'),
                                                            (e) => e.getAttribute('aria-keyshortcuts')));

    for (const {name, key} of [{name: 'Cmd', key: 'Meta'}, {name: 'Ctrl', key: 'Control'}]) {
        test(`on a Mac, ${name} opens each window and reads what was pasted; the shortcuts are named with Meta`, async () => {
            const page = await openAsMac();
            const names = await named(page);
            assert.ok(names.length >= 5 && names.every((keys) => /^(Meta\+\w+|F1)$/.test(keys)), names.join(' '));

            await page.locator('#EdAantal').focus();
            await page.keyboard.press(`${key}+g`);
            assert.equal(await focused(page), 'Grafiek');
            await page.locator('#Deelcode').focus();
            await page.keyboard.press(`${key}+k`);
            await focusReturnsTo(page, 'Codes');
            assert.equal(await focused(page), 'Codes');
            await page.locator('#Codes').fill('onleesbaar');
            await page.keyboard.press(`${key}+Enter`);
            assert.notEqual(await page.locator('#Samenvatting').textContent(), '');
            await page.keyboard.press(`${key}+e`);
            assert.equal(await focused(page), 'Vraag');
            await page.locator('#Jaar').selectOption('Eigen verdeling');
            await page.locator('#Verdeling').fill('onleesbaar');
            await page.keyboard.press(`${key}+Enter`);
            assert.notEqual(await page.locator('#Melding').textContent(), '');
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    // WebKitGTK types a letter pressed with WebDriver's Meta into the field; a Linux desktop takes
    // Super with a letter for itself.
    test('elsewhere Meta opens no window, and the shortcuts are named with Control',
         {skip: browserName === 'webkit' && 'WebKitGTK types a letter pressed with WebDriver\'s Meta'}, async () => {
        const page = await open();
        const names = await named(page);
        assert.ok(names.length >= 5 && names.every((keys) => /^(Control\+\w+|F1)$/.test(keys)), names.join(' '));
        await page.locator('#EdAantal').focus();
        for (const letter of ['g', 'k', 'e'])
            await page.keyboard.press(`Meta+${letter}`);
        assert.equal(await focused(page), 'EdAantal');
        assert.deepEqual(await page.evaluate(() => ['Form3', 'Form4', 'Form5'].filter((id) => document.getElementById(id).open)), []);
        await page.context().close();
    });
});

describe('the grids from the keyboard', () => {
    test('both grids are Tab stops, and the arrow keys move the probability table\'s current cell', async () => {
        const page = await open();
        const stops = [];
        await page.locator('#EdAantal').focus();
        for (let i = 0; i < 8; ++i) {
            await page.keyboard.press('Tab');
            stops.push(await focused(page));
        }
        assert.ok(stops.includes('GrTabel') && stops.includes('GrKansTabel'), stops.join(' '));

        const table = page.locator('#GrKansTabel');
        await table.focus();
        // The one current cell, which the grid names as its active descendant for a screen reader.
        const current = () => table.evaluate((t) => {
            const cells = t.querySelectorAll('td.huidig');
            return [cells[0]?.textContent, cells.length === 1 &&
                    t.getAttribute('aria-activedescendant') === cells[0].id];
        });
        assert.deepEqual(await current(), ['11', true]);
        for (const key of ['ArrowDown', 'ArrowDown', 'ArrowRight'])
            await page.keyboard.press(key);
        assert.deepEqual(await current(), ['19,4 %', true]);
        await page.keyboard.press('Control+End');
        assert.deepEqual(await current(), ['99,4 %', true]);
        await page.keyboard.press('Home');
        assert.deepEqual(await current(), ['35', true]);
        await page.context().close();
    });
});

describe('the formula', () => {
    // As a student reads it: P(n) = 1 − V(n,365) / 365^n met V(n,365) = 365! / (365 − n)!, its
    // variables in italics, the scripts raised and lowered beside their V, each fraction's
    // numerator over its bar and its denominator under it.
    test('reads as P(n) = 1 − V / 365^n, its fractions, scripts and italics where they belong', async () => {
        const page = await open();
        const {pieces, bars} = await page.locator('#Image1').evaluate((svg) => {
            const found = [];
            const walker = document.createTreeWalker(svg, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                if (node.textContent.trim() === '')
                    continue;
                const range = document.createRange();
                range.selectNodeContents(node);
                const box = range.getBoundingClientRect();
                const style = getComputedStyle(node.parentElement);
                found.push({text: node.textContent.trim(), italic: style.fontStyle === 'italic',
                            size: parseFloat(style.fontSize), left: box.left, right: box.right,
                            top: box.top, bottom: box.bottom, middle: (box.top + box.bottom) / 2});
            }
            const lines = Array.from(svg.querySelectorAll('line'), (line) => {
                const box = line.getBoundingClientRect();
                return {left: box.left, right: box.right, y: (box.top + box.bottom) / 2};
            });
            return {pieces: found, bars: lines};
        });
        assert.deepEqual(pieces.map(({text, italic}) => (italic ? `<i>${text}</i>` : text)),
                         ['<i>P</i>', '(', '<i>n</i>', ') = 1 −', '<i>V</i>', '<i>n</i>', '365', '365', '<i>n</i>',
                          'met', '<i>V</i>', '<i>n</i>', '365', '=', '365!', '(365 −', '<i>n</i>', ')!']);
        const piece = (i) => pieces[i];
        // The first line on one baseline, left to right; "met" between the lines.
        for (const i of [1, 2, 3]) {
            assert.ok(Math.abs(piece(i).bottom - piece(0).bottom) < 2, piece(i).text);
            assert.ok(piece(i).left >= piece(i - 1).right - 1, piece(i).text);
        }
        assert.ok(piece(9).top > piece(3).bottom && piece(9).bottom < piece(10).top);
        // V's scripts: n raised, 365 lowered, in one column after V, smaller than V.
        for (const v of [4, 10]) {
            const [above, below] = [piece(v + 1), piece(v + 2)];
            assert.ok(above.middle < piece(v).middle && below.middle > piece(v).middle, `scripts of V ${v}`);
            assert.ok(Math.abs(above.left - below.left) < 1 && above.left >= piece(v).right - 1);
            assert.ok(above.size < piece(v).size && below.size < piece(v).size);
        }
        // 365 to the power n.
        assert.ok(piece(8).middle < piece(7).middle && piece(8).left >= piece(7).right - 1);
        // Two fraction bars: V(n,365) over 365^n after "1 −", 365! over (365 − n)! after "=".
        assert.equal(bars.length, 2);
        const fraction = (bar, over, under) => {
            for (const i of over)
                assert.ok(piece(i).bottom <= bar.y + 1 && piece(i).left >= bar.left - 1 && piece(i).right <= bar.right + 1,
                          `${piece(i).text} over the bar`);
            for (const i of under)
                assert.ok(piece(i).top >= bar.y - 1 && piece(i).left >= bar.left - 1 && piece(i).right <= bar.right + 1,
                          `${piece(i).text} under the bar`);
        };
        fraction(bars[0], [4, 5, 6], [7, 8]);
        assert.ok(bars[0].left >= piece(3).right - 1 && bars[0].y < piece(0).bottom && bars[0].y > piece(0).top);
        fraction(bars[1], [14], [15, 16, 17]);
        assert.ok(bars[1].left >= piece(13).right - 1);
        await page.context().close();
    });
});
