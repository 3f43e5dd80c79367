// SPDX-License-Identifier: GPL-3.0-or-later
// The window for the questions after the lesson ("Verder onderzoeken", Form5) on the page: it opens
// as on the desktop and gives the focus back, each question's theory and a batch's counts are what
// the desktop program's engine gives for the same steps and seed (its window controllers alone, by
// parity_expected), long batches leave the page responding, refused input changes nothing, the
// histogram comes close to the exact mean and is painted in the plot's colours, and axe finds
// nothing wrong.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, test} from 'node:test';

import {browserName} from './browser.mjs';
import {axeViolations, focused, painted, readPlot, shiftF10, suiteBrowser, webkitLacks, windowOpen} from './support.mjs';

const suite = suiteBrowser();

// What the engine's controllers show after each of the steps, in the notation of
// tests/parity/scripts.txt, played from a fresh program seeded as the page is: the expectation of
// the last step.
function native(steps) {
    const folder = mkdtempSync(join(tmpdir(), 'onderzoek-'));
    try {
        const file = join(folder, 'scripts.txt');
        writeFileSync(file, ['script steps', 'open Form5', ...steps, ''].join('\n'));
        const output = execFileSync(process.env.VP_PARITY_EXPECTED, [file], {encoding: 'utf8', maxBuffer: 64 << 20});
        return JSON.parse(output).scripts[0].steps.at(-1).expect;
    } finally {
        rmSync(folder, {recursive: true});
    }
}

// Opens the page and the window.
async function openForm5() {
    const page = await suite.open();
    await page.keyboard.press('Control+e');
    await page.locator('#Form5[open]').waitFor();
    return page;
}

// The steps as a user takes them on the page (the notation of native()); each waits until a batch
// is drawn.
// What the window's live region says after a step: Firefox and Chromium say a choice's new item
// themselves, and the window leaves the item out of its sentence there.
function said(expected, step) {
    const item = step.match(/^choose \S+ (.+)$/)?.[1];
    const sentence = expected.aankondigingen.at(-1);
    return browserName !== 'webkit' && item && sentence.startsWith(item + '. ')
        ? sentence.slice(item.length + 2) : sentence;
}

async function play(page, steps) {
    for (const step of steps) {
        const [, what, control, rest] = /^(\S+) (\S+) ?(.*)$/s.exec(step);
        const at = page.locator(`[id="${control}"]`);
        const text = rest.replace(/\\n/g, '\n');
        if (what === 'choose') {
            await at.selectOption(text);
        } else if (what === 'type') {
            await at.selectText();
            await page.keyboard.type(text);
            await page.keyboard.press('Enter');
        } else if (what === 'paste') {
            await at.fill(text);
        } else if (what === 'click') {
            await at.click();
        }
        await drawn(page);
    }
}

const drawn = (page) => page.waitForFunction(() => !document.querySelector('#Form5 [aria-busy="true"]'));

// What the window shows, by the names of the native expectation.
function read(page) {
    return page.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent;
        const shown = {Melding: text('Melding'), LaatsteGroep: text('LaatsteGroep'),
                       Onderzoeksgrafiek: text('OnderzoeksgrafiekBeschrijving'),
                       Samenvatting5: text('Form5.Samenvatting'),
                       Dagen: document.getElementById('Dagen').value,
                       Personen: document.getElementById('Personen').value,
                       Jaar: document.getElementById('Jaar').selectedOptions[0].text,
                       Klasgroep: Array.from(document.getElementById('Klasgroep').rows,
                                             (row) => Array.from(row.cells, (cell) => cell.textContent))};
        for (const name of ['Groepen', 'Gunstig', 'Procent', 'Theorie', 'Helft']) {
            shown[name + 'Label'] = text(name + 'Label');
            shown[name] = text(name);
        }
        return shown;
    });
}

const pick = (object, keys) => Object.fromEntries(keys.map((key) => [key, object[key]]));

// A dialog's close event, which gives the focus back, comes after the key that closed it.
const focusReturnsTo = (page, id) =>
    page.waitForFunction((expected) => document.activeElement?.id === expected, id);

describe('opening and closing', () => {
    test('Ctrl+E and the bar item open it; Escape brings the focus back', async () => {
        const page = await suite.open();
        await page.locator('#BuAantGr').focus();
        await page.keyboard.press('Control+e');
        assert.equal(await page.locator('#Form5').evaluate((d) => d.matches(':modal')), true);
        assert.equal(await focused(page), 'Vraag');
        assert.equal(await page.locator('#Form5Titel').textContent(), 'Verder onderzoeken');
        await page.keyboard.press('Escape');
        await focusReturnsTo(page, 'BuAantGr');
        assert.equal(await windowOpen(page, 'Form5'), false);

        await page.locator('#VerderOnderzoeken').click();
        assert.equal(await focused(page), 'Vraag');
        await page.keyboard.press('Escape');
        await focusReturnsTo(page, 'VerderOnderzoeken');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    // The context menu's third item, from the keyboard and by mouse; the focus goes back where it
    // was, or after a click on the window's area, which takes the focus, to the bar's item.
    const menuWays = [
        {name: 'Shift+F10, End and Enter', back: 'BuAantGr', options: shiftF10, open: async (page) => {
            await page.keyboard.press('Shift+F10');
            await page.keyboard.press('End');
            assert.equal(await focused(page), 'OnderzoekMenuItem');
            await page.keyboard.press('Enter');
        }},
        {name: 'a right click and the item', back: 'VerderOnderzoeken', open: async (page) => {
            await page.locator('#Label9').click({button: 'right'});
            await page.getByRole('menuitem', {name: 'Verder onderzoeken'}).click();
        }},
    ];
    for (const {name, back, options = {}, open: way} of menuWays) {
        test(`the context menu opens it: ${name}; Escape brings the focus back`, options, async () => {
            const page = await suite.open();
            await page.locator('#BuAantGr').focus();
            await way(page);
            assert.equal(await focused(page), 'Vraag');
            await page.keyboard.press('Escape');
            await focusReturnsTo(page, back);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

describe('the controller\'s controls and parts on the page', () => {
    // Every name of the controller's tables (Besturingen, Delen) has its element, which follows the
    // controller for every question and year: a control added to the table without its element on
    // the page fails here. A second engine in the page gives what the controller answers.
    test('every control and part of the controller is there and follows it, for every question and year',
        async () => {
            const page = await suite.open();
            // A name of the tables without its element stops the window as it is made, with an
            // error that names it.
            const fout = new Promise((resolve) => page.on('pageerror', resolve));
            await page.keyboard.press('Control+e');
            await Promise.race([page.locator('#Form5[open]').waitFor(), fout]);
            assert.deepEqual(page.errors, []);
            const afwijkingen = await page.evaluate(async () => {
                const [, wasmBinary] = await globalThis.verjaardagsEngineBlocks;
                const engine = await globalThis.VerjaardagsEngine({wasmBinary});
                const element = (id) => document.getElementById(id);
                const kies = (id, index) => {
                    element(id).selectedIndex = index;
                    element(id).dispatchEvent(new Event('change'));
                };
                const gevonden = [];
                const vragen = engine.Onderzoekvenster.VraagItems().length;
                const jaren = engine.Onderzoekvenster.JaarItems().length;
                for (let vraag = 0; vraag < vragen; ++vraag) {
                    for (let jaar = 0; jaar < jaren; ++jaar) {
                        const onderzoek = new engine.Onderzoekvenster(',');
                        kies('Vraag', 0);
                        onderzoek.VraagChange(0);
                        kies('Jaar', jaar);
                        onderzoek.JaarChange(jaar);
                        kies('Vraag', vraag);
                        onderzoek.VraagChange(vraag);
                        const waar = `question ${vraag}, year ${jaar}`;
                        for (const naam of engine.Onderzoekvenster.Besturingen()) {
                            const besturing = element(`Form5.${naam}`) ?? element(naam);
                            if (!besturing)
                                gevonden.push(`${waar}: no element ${naam}`);
                            else if (besturing.disabled !== !onderzoek.Ingeschakeld(naam))
                                gevonden.push(`${waar}: ${naam} disabled ${besturing.disabled}`);
                        }
                        for (const naam of engine.Onderzoekvenster.Delen()) {
                            const deel = element('Form5').querySelector(`[data-deel="${naam}"]`);
                            if (!deel)
                                gevonden.push(`${waar}: no part ${naam}`);
                            else if (deel.hidden !== !onderzoek.Zichtbaar(naam))
                                gevonden.push(`${waar}: ${naam} hidden ${deel.hidden}`);
                        }
                        onderzoek.delete();
                    }
                }
                return gevonden;
            });
            assert.deepEqual(afwijkingen, []);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
});

describe('the controller\'s texts and counts', () => {
    // One setting per question, and what the window says of its theory.
    const settings = [
        {name: 'three on one day in a group of 88', steps: ['choose Zelfde drie', 'type Personen 88']},
        {name: 'someone on my birthday among 253, in a year of 366 days',
         steps: ['choose Vraag Iemand op mijn verjaardag', 'choose Jaar 366 dagen', 'type Personen 253']},
        {name: 'the first shared day of a year of 12 months',
         steps: ['choose Vraag Eerste gedeelde verjaardag', 'choose Jaar 12 maanden']},
        {name: 'our class of four, two on 5 June',
         steps: ['choose Vraag Onze klas', 'paste Verjaardagen 5 juni\\n1/1\\n31 december\\n05-06',
                 'click VerjaardagenLezen']},
    ];
    for (const {name, steps} of settings) {
        test(`the theory: ${name}`, async () => {
            const page = await openForm5();
            await play(page, steps);
            const expected = native(steps);
            const keys = ['TheorieLabel', 'Theorie', 'HelftLabel', 'Helft', 'LaatsteGroep', 'Onderzoeksgrafiek'];
            assert.deepEqual(pick(await read(page), keys), pick(expected, keys));
            assert.notEqual(expected.Theorie + expected.Helft, '');
            // What a screen reader was told of it.
            assert.equal((await page.locator('[id="Form5.Aankondiging"]').textContent()).replace(/\u00a0$/, ''),
                         said(expected, steps.at(-1)));
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('batches move the counts as the desktop\'s engine does', async () => {
        const page = await openForm5();
        const steps = ['type Personen 1000', 'click Trek1', 'click Form5.Trek100'];
        await play(page, steps);
        const keys = ['Groepen', 'Gunstig', 'Procent', 'LaatsteGroep', 'Onderzoeksgrafiek'];
        assert.deepEqual(pick(await read(page), keys), pick(native(steps), keys));
        assert.equal(await page.locator('#Groepen').textContent(), '101');
        steps.push('click Trek10000');
        await play(page, steps.slice(-1));
        const expected = native(steps);
        assert.deepEqual(pick(await read(page), keys), pick(expected, keys));
        assert.equal(await page.locator('#Groepen').textContent(), '10.101');
        assert.equal((await page.locator('[id="Form5.Aankondiging"]').textContent()).replace(/\u00a0$/, ''),
                     expected.aankondigingen.at(-1));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('a long batch leaves the page responding, and draws what it draws at once', async (t) => {
        // The longest: 10.000 times the first day that five share in a year of 10.000 days.
        const page = await openForm5();
        const steps = ['choose Vraag Eerste gedeelde verjaardag', 'choose Jaar Zelf kiezen', 'type Dagen 10000',
                       'choose Zelfde vijf'];
        await play(page, steps);
        // A task of the page's own that runs again whenever the page is free, and counts its turns
        // while the window is busy drawing.
        await page.evaluate(() => {
            window.turnsWhileDrawing = 0;
            const tick = () => {
                if (document.querySelector('#Form5 [aria-busy="true"]'))
                    window.turnsWhileDrawing += 1;
                setTimeout(tick, 0);
            };
            tick();
        });
        const begin = Date.now();
        await page.locator('#Trek10000').click();
        await drawn(page);
        t.diagnostic(`drawn in ${Date.now() - begin} ms`);
        assert.ok(await page.evaluate(() => window.turnsWhileDrawing) >= 3,
                  'the page did not get a turn while the batch was drawn');
        steps.push('click Trek10000');
        const expected = native(steps);
        const keys = ['Groepen', 'Gunstig', 'LaatsteGroep', 'Onderzoeksgrafiek'];
        assert.deepEqual(pick(await read(page), keys), pick(expected, keys));
        assert.equal((await page.locator('[id="Form5.Aankondiging"]').textContent()).replace(/\u00a0$/, ''),
                     expected.aankondigingen.at(-1));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('the histogram\'s mean comes close to the exact 24,6 persons', async () => {
        const page = await openForm5();
        await play(page, ['choose Vraag Eerste gedeelde verjaardag', ...Array(10).fill('click Trek10000')]);
        const {Gunstig: gemiddeld, GunstigLabel: bijschrift} = await read(page);
        assert.equal(bijschrift, 'Gemiddeld aantal personen:');
        // 100.000 runs of a spread of about 12.2: the mean shown, to one decimal, is within 0.2 of
        // 24.62 but for about one seed in ten thousand (the page's seed is fixed).
        assert.ok(Math.abs(Number(gemiddeld.replace(/\./g, '').replace(',', '.')) - 24.62) < 0.2, gemiddeld);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    const refusals = [
        {name: 'a distribution with a negative count', before: ['choose Jaar Eigen verdeling'],
         step: 'paste Verdeling 412\\n398\\n-3', button: 'click VerdelingLezen'},
        {name: 'a class with 31 February', before: ['choose Vraag Onze klas',
                                                    'paste Verjaardagen 5 juni\\n1/1', 'click VerjaardagenLezen'],
         step: 'paste Verjaardagen 5 juni\\n5 jun, 05-06\\n31 februari', button: 'click VerjaardagenLezen'},
        {name: 'a number of days out of range', before: ['choose Jaar Zelf kiezen', 'click Trek1'],
         step: 'type Dagen 1', button: null},
    ];
    for (const {name, before, step, button} of refusals) {
        test(`refused: ${name} gives the controller's message and changes nothing`, async () => {
            const page = await openForm5();
            await play(page, before);
            const was = await read(page);
            const steps = [...before, step, ...(button ? [button] : [])];
            await play(page, [step, ...(button ? [button] : [])]);
            const now = await read(page);
            const expected = native(steps);
            assert.notEqual(expected.Melding, '');
            assert.equal(now.Melding, expected.Melding);
            // All but the message and the refused text in its field stay as they were.
            for (const key of Object.keys(now).filter((k) => !['Melding', 'Dagen'].includes(k)))
                assert.deepEqual(now[key], was[key], key);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

describe('each setting as a student takes it', () => {
    // A number typed is taken when Enter is pressed or Tab leaves its field, a choice as soon as
    // the arrow keys move it; the window then shows and says what the controller does for the same
    // steps.
    const settings = [
        {name: 'Personen for a pair', before: [], control: 'Personen', text: '40'},
        {name: 'Personen grouped by a point', before: ['choose Jaar 366 dagen'], control: 'Personen',
         text: '1.000'},
        {name: 'Personen for my birthday', before: ['choose Vraag Iemand op mijn verjaardag', 'choose Jaar 12 maanden'],
         control: 'Personen', text: '5'},
        {name: 'Dagen for a pair', before: ['choose Jaar Zelf kiezen'], control: 'Dagen', text: '30'},
        {name: 'Dagen for my birthday', before: ['choose Vraag Iemand op mijn verjaardag', 'choose Jaar Zelf kiezen'],
         control: 'Dagen', text: '10 000'},
        {name: 'Dagen for the first shared day', before: ['choose Vraag Eerste gedeelde verjaardag', 'choose Jaar Zelf kiezen'],
         control: 'Dagen', text: '7'},
        {name: 'Personen refused', before: [], control: 'Personen', text: '0'},
        {name: 'Dagen refused', before: ['choose Vraag Eerste gedeelde verjaardag', 'choose Jaar Zelf kiezen'],
         control: 'Dagen', text: '1'},
        {name: 'Zelfde for a group', before: [], control: 'Zelfde', text: 'vier'},
        {name: 'Zelfde for the first shared day', before: ['choose Vraag Eerste gedeelde verjaardag', 'choose Jaar 12 maanden'],
         control: 'Zelfde', text: 'drie'},
    ];
    const keys = ['Personen', 'Dagen', 'TheorieLabel', 'Theorie', 'Helft', 'Melding'];
    for (const {name, before, control, text} of settings) {
        const choice = control === 'Zelfde';
        for (const tab of [false, true]) {
            const way = choice ? (tab ? 'arrow keys and Tab' : 'arrow keys') : (tab ? 'Tab' : 'Enter');
            test(`${name}, by ${way}`, async () => {
                const page = await openForm5();
                await play(page, before);
                const was = pick(await read(page), [...keys, 'Zelfde']);
                const at = page.locator(`[id="${control}"]`);
                if (choice) {
                    await at.focus();
                    const wanted = await at.evaluate((select, item) => Array.from(select.options, (o) => o.text).indexOf(item), text);
                    assert.ok(wanted >= 0, text);
                    while (await at.evaluate((select) => select.selectedIndex) < wanted) {
                        await page.keyboard.press('ArrowDown');
                        await drawn(page);
                    }
                } else {
                    await at.selectText();
                    await page.keyboard.type(text);
                    // Nothing is taken while typing.
                    assert.equal(await page.locator('#Theorie').textContent(), was.Theorie);
                    if (!tab)
                        await page.keyboard.press('Enter');
                }
                if (tab)
                    await page.keyboard.press('Tab');
                await drawn(page);
                assert.equal(await focused(page) === control, !tab);
                const step = choice ? `choose Zelfde ${text}` : `type ${control} ${text}`;
                const expected = native([...before, step]);
                const now = await read(page);
                assert.deepEqual(pick(now, keys), pick(expected, keys));
                assert.notDeepEqual(pick(now, keys), pick(was, keys));
                assert.equal((await page.locator('[id="Form5.Aankondiging"]').textContent()).replace(/\u00a0$/, ''),
                             said(expected, step));
                assert.deepEqual(page.errors, []);
                await page.context().close();
            });
        }
    }
});

describe('pasted texts as a student reads them in', () => {
    // Read by their button or by Ctrl+Enter in their field, and then shown as the controller shows
    // them.
    const births = Array.from({length: 365}, (_, day) => String(400 + ((day + 1) % 9))).join('\\n');
    const pastes = [
        {name: 'a distribution', before: ['choose Jaar Eigen verdeling'], area: 'Verdeling', text: births},
        {name: 'the class\'s birthdays', before: ['choose Vraag Onze klas'], area: 'Verjaardagen',
         text: '5 juni\\n31 juli\\n1/8, 31-07'},
        {name: 'a refused class', before: ['choose Vraag Onze klas'], area: 'Verjaardagen', text: '5 juni\\n31 juni'},
    ];
    const keys = ['Groepen', 'Gunstig', 'Theorie', 'Helft', 'Samenvatting5', 'LaatsteGroep', 'Melding', 'Klasgroep'];
    for (const {name, before, area, text} of pastes) {
        for (const byKeys of [false, true]) {
            test(`${name}, by ${byKeys ? 'Ctrl+Enter' : 'its button'}`, async () => {
                const page = await openForm5();
                const steps = [...before, `paste ${area} ${text}`];
                await play(page, steps);
                if (byKeys) {
                    await page.locator(`[id="${area}"]`).focus();
                    await page.keyboard.press('Control+Enter');
                    await drawn(page);
                } else {
                    await play(page, [`click ${area}Lezen`]);
                }
                const expected = native([...steps, `click ${area}Lezen`]);
                const now = await read(page);
                assert.deepEqual(pick(now, keys), pick(expected, keys));
                assert.ok(now.Samenvatting5 + now.LaatsteGroep + now.Melding !== '');
                assert.equal(await page.locator(`[id="${area}"]`).inputValue(), text.replace(/\\n/g, '\n'));
                assert.equal((await page.locator('[id="Form5.Aankondiging"]').textContent()).replace(/\u00a0$/, ''),
                             expected.aankondigingen.at(-1));
                assert.deepEqual(page.errors, []);
                await page.context().close();
            });
        }
    }
});

describe('our class in every month', () => {
    // The first and the last day of each month as a class writes them, each under its own month in
    // the grid, as the controller names them.
    const months = [
        ['januari', 'jan', 1, 31, 'jan'], ['februari', 'feb', 2, 29, 'feb'], ['maart', 'mrt', 3, 31, 'maa'],
        ['april', 'apr', 4, 30, 'apr'], ['mei', 'mei', 5, 31, 'mei'], ['juni', 'jun', 6, 30, 'jun'],
        ['juli', 'jul', 7, 31, 'jul'], ['augustus', 'aug', 8, 31, 'aug'], ['september', 'sept', 9, 30, 'sep'],
        ['oktober', 'okt', 10, 31, 'okt'], ['november', 'nov', 11, 30, 'nov'], ['december', 'dec', 12, 31, 'dec'],
    ];
    test('every month\'s first and last day, in every written form, stand under their own month', async () => {
        const page = await openForm5();
        await play(page, ['choose Vraag Onze klas']);
        for (const [name, short, number, last, label] of months) {
            const mm = String(number).padStart(2, '0');
            const pasted = [`1 ${name}`, `${last} ${short}`, `${last}-${mm}`, `1/${number}`, `2012-${mm}-${last}`,
                            `1 ${short.toUpperCase()}.`, `${last}.${number}`];
            const first = `1 ${label}`;
            const end = `${last} ${label}`;
            const steps = ['choose Vraag Onze klas', `paste Verjaardagen ${pasted.join('\\n')}`, 'click VerjaardagenLezen'];
            await play(page, steps.slice(1));
            const {Klasgroep: grid, Melding: melding} = await read(page);
            assert.equal(melding, '', name);
            assert.deepEqual(grid.slice(1).map((row) => row[1]), [first, end, end, first, end, first, end], name);
            assert.deepEqual(grid, native(steps).Klasgroep, name);
        }
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

describe('the plot and the keyboard', () => {
    test('the histogram\'s bars are painted in the curve\'s colour, the exact distribution in the chance\'s',
         async () => {
        const page = await openForm5();
        await play(page, ['choose Vraag Eerste gedeelde verjaardag', 'click Trek10000']);
        await page.waitForFunction(() => document.getElementById('Onderzoeksgrafiek').dataset.soort === 'histogram');
        const plot = await readPlot(page, 'Onderzoeksgrafiek');
        const colours = {curve: [0, 114, 178], chance: [213, 94, 0]};
        const {area, scale, pixels, columns} = plot;
        const counted = (colour, rows) => {
            let found = 0;
            for (const row of rows) {
                for (let x = Math.ceil(area.left * scale); x < (area.left + area.width) * scale; ++x) {
                    const at = (row * columns + x) * 4;
                    if (colour.every((value, i) => Math.abs(pixels[at + i] - value) < 8))
                        ++found;
                }
            }
            return found;
        };
        // Just above the axis, the bars of the numbers that came out stand side by side across much
        // of the plot.
        const bottom = Math.floor((area.top + area.height) * scale) - 3;
        const across = area.width * scale;
        assert.ok(counted(colours.curve, [bottom]) > across / 3, 'bars in the curve colour');
        const rows = Array.from({length: Math.floor(area.height * scale)}, (_, i) => Math.ceil(area.top * scale) + i);
        assert.ok(counted(colours.chance, rows) > across / 4, 'the exact distribution in the chance colour');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    // The plot's pixels as read by readPlot, and which of them are near a colour.
    const colourOf = {curve: [0, 114, 178], chance: [213, 94, 0], band: [248, 221, 200]};
    const shows = ({pixels, columns}, x, y, colour, within = 40) => {
        const at = (y * columns + x) * 4;
        return colour.every((value, i) => Math.abs(pixels[at + i] - value) < within);
    };
    const inside = ({area, scale}) => ({
        left: Math.ceil(area.left * scale), right: Math.floor((area.left + area.width) * scale) - 1,
        top: Math.ceil(area.top * scale), bottom: Math.floor((area.top + area.height) * scale) - 1,
    });

    // In WebKitGTK 78 columns of the line have no pixel of its own colour: not yet looked into.
    test('the histogram\'s exact distribution is one line with a mark at each point',
         {skip: browserName === 'webkit' && 'WebKitGTK draws the line with columns of no pixel in its colour'}, async () => {
        const page = await openForm5();
        await play(page, ['choose Vraag Eerste gedeelde verjaardag', 'click Trek10000']);
        await page.waitForFunction(() => document.getElementById('Onderzoeksgrafiek').dataset.soort === 'histogram');
        const plot = await readPlot(page, 'Onderzoeksgrafiek');
        const {left, right, top, bottom} = inside(plot);
        // Per column of the area, how many of its pixels are in the chance's colour.
        // The tail runs along the axis, under its ink; the columns compared stand clear of it.
        const tall = [];
        const clear = [];
        for (let x = left; x <= right; ++x) {
            let count = 0;
            let highest = bottom;
            for (let y = top; y < bottom - 2; ++y) {
                if (shows(plot, x, y, colourOf.chance)) {
                    count += 1;
                    highest = Math.min(highest, y);
                }
            }
            tall.push(count);
            clear.push(highest < bottom - 8 * plot.scale);
        }
        const first = clear.indexOf(true);
        const last = clear.lastIndexOf(true);
        assert.ok(last - first > (right - left) / 3, `the exact distribution spans ${first} to ${last}`);
        // The line leaves no column out between its first point and its last.
        const gaps = tall.slice(first, last + 1).filter((count) => count === 0).length;
        assert.equal(gaps, 0, `${gaps} columns without the line`);
        // Where the line runs nearly level, each mark stands out as a column at least twice as tall
        // as the line some way to either side of it.
        const away = Math.round(6 * plot.scale);
        let marks = 0;
        for (let i = first + away; i <= last - away; ++i) {
            const bump = tall[i] >= 2 * Math.max(tall[i - away], tall[i + away]) &&
                         tall[i] >= tall[i - 1] && tall[i] > tall[i + 1];
            marks += bump ? 1 : 0;
        }
        assert.ok(marks >= 5, `${marks} marks found`);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('the course stands in its band around the exact chance\'s line', async () => {
        const page = await openForm5();
        await play(page, ['click Form5.Trek100']);
        await page.waitForFunction(() => document.getElementById('Onderzoeksgrafiek').dataset.soort === 'verloop');
        const plot = await readPlot(page, 'Onderzoeksgrafiek');
        const {left, right, top, bottom} = inside(plot);
        const across = right - left + 1;
        const inRow = (y, colour, within) => {
            let count = 0;
            for (let x = left; x <= right; ++x)
                count += shows(plot, x, y, colour, within) ? 1 : 0;
            return count;
        };
        // The exact chance's line across nearly all of the area, at 50,73 %.
        let line = top;
        for (let y = top; y <= bottom; ++y) {
            if (inRow(y, colourOf.chance, 40) > inRow(line, colourOf.chance, 40))
                line = y;
        }
        assert.ok(inRow(line, colourOf.chance, 40) > 0.8 * across, 'the exact chance\'s line');
        const percent = 100 * (bottom - line) / (bottom - top);
        assert.ok(Math.abs(percent - 50.73) < 2, `the line at ${percent} %`);
        // Just above and below it, the band fills the rows but where the course crosses; near the
        // top, far outside the band of 100 groups, the paper shows.
        const step = Math.round(4 * plot.scale);
        for (const y of [line - 2 * step, line - step, line + step, line + 2 * step])
            assert.ok(inRow(y, colourOf.band, 12) > 0.7 * across, `the band in row ${y}`);
        assert.ok(inRow(top + step, colourOf.band, 12) < 0.3 * across, 'the band near the top');
        // The course of the 100 groups in the curve's colour.
        let course = 0;
        for (let y = top; y <= bottom; ++y)
            course += inRow(y, colourOf.curve, 40);
        assert.ok(course > across / 2, `${course} pixels of the course`);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('axe-core finds no violations in the window, for each question', async () => {
        const page = await openForm5();
        assert.deepEqual(await axeViolations(page, 'Form5'), []);
        await play(page, ['choose Jaar Eigen verdeling', 'paste Verdeling 1\\n2', 'click VerdelingLezen']);
        assert.deepEqual(await axeViolations(page, 'Form5'), []);
        await play(page, ['choose Vraag Onze klas', 'paste Verjaardagen 5 juni\\n05-06', 'click VerjaardagenLezen']);
        await painted(page);
        assert.deepEqual(await axeViolations(page, 'Form5'), []);
        await page.context().close();
    });

    test('it reflows on a phone 320 pixels wide, every choice whole, the plot described by the controller\'s sentence',
         {skip: webkitLacks.narrow(320)}, async () => {
        const page = await suite.open({viewport: {width: 320, height: 640}});
        await page.keyboard.press('Control+e');
        await page.locator('#Form5[open]').waitFor();
        await play(page, ['click Trek10000']);
        // Nothing reaches past the window, and the window's area scrolls only downwards.
        const widths = await page.evaluate(() => {
            const vlak = document.querySelector('#Form5 .onderzoekvlak');
            return {
                viewport: window.innerWidth,
                window: document.getElementById('Form5').getBoundingClientRect().right,
                area: vlak.getBoundingClientRect().right,
                widest: Math.max(...Array.from(vlak.querySelectorAll('*'),
                                               (element) => element.getBoundingClientRect().right)),
                across: vlak.scrollWidth - vlak.clientWidth,
            };
        });
        assert.ok(widths.window <= widths.viewport && widths.widest <= widths.area && widths.across <= 0,
                  JSON.stringify(widths));
        // Each choice has room for its longest option beside its arrow, or the whole width of the
        // window's settings to show as much of it as a phone can.
        const cut = await page.evaluate(() => {
            const context = document.createElement('canvas').getContext('2d');
            const across = document.querySelector('#Form5 .instellingen').clientWidth;
            return Array.from(document.querySelectorAll('#Form5 select'), (select) => {
                const style = getComputedStyle(select);
                context.font = `${style.fontSize} ${style.fontFamily}`;
                const widest = Math.max(...Array.from(select.options, (option) => context.measureText(option.text).width));
                return {id: select.id, widest: Math.ceil(widest), room: select.clientWidth - 28,
                        fullWidth: select.offsetWidth >= across - 1};
            }).filter(({widest, room, fullWidth}) => widest > room && !fullWidth);
        });
        assert.deepEqual(cut, []);
        assert.equal(await page.locator('#Onderzoeksgrafiek').getAttribute('aria-describedby'),
                     'OnderzoeksgrafiekBeschrijving');
        assert.equal(await page.locator('#OnderzoeksgrafiekBeschrijving').textContent(),
                     native(['click Trek10000']).Onderzoeksgrafiek);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});
