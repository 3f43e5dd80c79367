// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets from the page: an axe-core scan of every state the page can be
// in, and the accessibility tree Chromium builds (what a screen reader reads), and the layout on
// the screens the classes use: scaled as a whole, nothing overlapping or cut.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {browserName, openPage} from './browser.mjs';
import {axeViolations, cutCells, expected, pageUrl, suiteBrowser} from './support.mjs';

const suite = suiteBrowser();

// Waits, within the driver's bound, until the control with this id has the focus.
const focusOn = (page, id) => page.waitForFunction((expected) => document.activeElement?.id === expected, id);

describe('axe-core finds no violations', () => {
    // Each state the page can show, reached as a user reaches it.
    const states = [
        {name: 'at start', reach: async () => {}},
        {name: 'after draws at size 60', reach: async (page) => {
            await page.locator('#EdAantal').fill('60');
            for (let i = 0; i < 3; ++i)
                await page.locator('#BuAantGr').click();
        }},
        {name: 'after reset', reach: async (page) => {
            await page.locator('#BuAantGr').click();
            await page.locator('#NieuweGroep1').click();
        }},
        {name: 'with the information window', reach: async (page) => {
            await page.locator('#INFO1').click();
        }},
        {name: 'with the refusal message', reach: async (page) => {
            await page.locator('#EdAantal').fill('abc');
            await page.getByRole('alertdialog').waitFor();
        }},
        {name: 'with the course panel after 1000 groups', reach: async (page) => {
            await page.keyboard.press('Control+g');
            await page.locator('#Trek1000').click();
        }},
        {name: 'with the context menu', reach: async (page) => {
            await page.locator('#Label8').click({button: 'right'});
            await page.getByRole('menuitem', {name: 'Verloop tonen'}).waitFor();
        }},
    ];
    for (const {name, reach} of states) {
        test(name, async () => {
            const page = await openPage(suite.browser, pageUrl);
            await reach(page);
            assert.deepEqual(await axeViolations(page), []);
            await page.context().close();
        });
    }
});

describe('accessibility tree', () => {
    test('controls have their labels and tables their headers', async () => {
        const fixed = expected(',', '25', 0).vasteTeksten;
        const page = await openPage(suite.browser, pageUrl);

        const field = page.getByRole('spinbutton', {name: fixed.Label1});
        assert.equal(await field.count(), 1);
        assert.equal(await field.getAttribute('aria-valuemin'), '11');
        assert.equal(await field.getAttribute('aria-valuemax'), '60');
        assert.equal(await page.getByRole('group', {name: fixed.Geluid}).getByRole('radio').count(), 2);
        assert.equal(await page.getByRole('button', {name: 'Aantal groepen = 0'}).count(), 1);

        // The probability table is a grid with a current cell; the engine names both grids. WebKit
        // names a table that has a caption by its caption, before its aria-label.
        const table = browserName === 'webkit' ? page.getByRole('grid').nth(0)
                                               : page.getByRole('grid', {name: 'Kans P(n) per aantal personen', exact: true});
        assert.deepEqual(await table.getByRole('columnheader').allTextContents(),
                         ['aantal', 'kans', 'aantal', 'kans']);
        assert.equal(await page.getByRole('table', {name: 'Groep: personen, verjaardagen en gelijke verjaardagen'})
            .evaluate((e) => e.id), 'GrTabel');
        assert.equal(await page.getByRole('img', {name: 'Formule', exact: true}).getAttribute('id'), 'Image1');
        assert.deepEqual((await page.locator('#Gr').getByRole('columnheader').allTextContents()),
                         ['persoon', 'datum', 'gelijk', 'persoon', 'datum', 'gelijk']);

        // The plot is a graphic named by the engine.
        await page.keyboard.press('Control+g');
        assert.equal(await page.getByRole('img', {name: fixed.Grafiek}).evaluate((e) => e.id), 'Grafiek');
        await page.context().close();
    });

    // The desktop's Tab order: the size field (whose spin control is the field's own arrow keys),
    // the draw button, the sound, then the group grid and the probability table; Shift+Tab back.
    test('the main window\'s Tab order is the desktop\'s', async () => {
        const page = await openPage(suite.browser, pageUrl);
        const order = ['EdAantal', 'BuAantGr', 'GeluidUit', 'GrTabel', 'GrKansTabel'];
        await page.locator('#EdAantal').focus();
        const visited = async (key) => {
            const ids = [];
            for (let i = 1; i < order.length; ++i) {
                await page.keyboard.press(key);
                ids.push(await page.evaluate(() => document.activeElement.id));
            }
            return ids;
        };
        assert.deepEqual(await visited('Tab'), order.slice(1));
        assert.deepEqual(await visited('Shift+Tab'), order.slice(0, -1).reverse());
        await page.context().close();
    });

    // Firefox reads a live region's change only while its text node is still there: each draw,
    // even the same sentence twice, changes the text of the one node the region keeps, once.
    test('each draw is one change of the live region\'s one text node', async () => {
        const engine = expected(',', '25', 6);
        const page = await openPage(suite.browser, pageUrl);
        await page.locator('#BuAantGr').click();
        await page.evaluate(() => {
            const region = document.getElementById('Aankondiging');
            window.liveRegionNode = region.firstChild;
            window.liveRegionChanges = [];
            new MutationObserver((changes) => window.liveRegionChanges.push(
                ...changes.map((change) => change.type))).observe(region, {
                childList: true, characterData: true, subtree: true});
        });
        // Firefox reports the group grid's changes of a draw in the document's order: a live
        // region before the grid has its sentence followed by them, and Orca drops it.
        assert.equal(await page.evaluate(() => document.getElementById('GrTabel').compareDocumentPosition(
            document.getElementById('Aankondiging')) & Node.DOCUMENT_POSITION_FOLLOWING), 4);
        for (let draw = 1; draw < 6; ++draw) {
            await page.locator('#BuAantGr').press('Enter');
            assert.deepEqual(await page.evaluate(() => {
                const region = document.getElementById('Aankondiging');
                const changes = window.liveRegionChanges.splice(0);
                return {changes, same: region.firstChild === window.liveRegionNode,
                        nodes: region.childNodes.length, text: region.textContent.trim()};
            }), {changes: ['characterData'], same: true, nodes: 1, text: engine.trekkingen[draw].aankondiging});
        }
        await page.context().close();
    });

    // A window's shortcut typed in a text field opens its window, ready for the keyboard: the
    // browser's own use of the key (Firefox's Ctrl+E and Ctrl+K search the web) gives way.
    test('each shortcut from a text field brings its window forward with the focus in it', async () => {
        const page = await openPage(suite.browser, pageUrl);
        const steps = [
            {field: '#EdAantal', key: 'Control+g', focus: 'Grafiek'},
            {field: '#Deelcode', key: 'Control+e', focus: 'Vraag'},
            {field: '#Personen', key: 'Control+k', focus: 'Codes'},
        ];
        for (const {field, key, focus} of steps) {
            await page.locator(field).focus();
            await page.keyboard.press(key);
            // Firefox's text field takes the focus a frame after its window (ModalWindow's focus).
            await focusOn(page, focus);
            assert.equal(await page.evaluate(() => document.activeElement.id), focus, `${key} from ${field}`);
        }
        await page.context().close();
    });

    // As on the desktop, each window's shortcut works from every control of every window. One
    // window over the page at a time: a window opened from another takes its place, and the last
    // one closed gives the focus back where it was in the page before the first.
    test('every window shortcut works from every control of every window', async () => {
        const page = await openPage(suite.browser, pageUrl);
        const windows = {g: {window: 'Form3', focus: 'Grafiek'}, k: {window: 'Form4', focus: 'Codes'},
                         e: {window: 'Form5', focus: 'Vraag'}};
        const controls = [
            {window: null, control: 'EdAantal'}, {window: null, control: 'BuAantGr'},
            {window: 'g', control: 'Deelcode'}, {window: 'g', control: 'Trek10'},
            {window: 'k', control: 'Codes'}, {window: 'k', control: 'Klastabel'},
            {window: 'k', control: 'Totaaltabel'}, {window: 'k', control: 'Form4Sluiten'},
            {window: 'e', control: 'Vraag'}, {window: 'e', control: 'Personen'},
            {window: 'e', control: 'Trek1'}, {window: 'e', control: 'Onderzoeksgrafiek'},
        ];
        const state = () => page.evaluate(() => ({
            focus: document.activeElement?.id,
            open: ['Form3', 'Form4', 'Form5'].filter((id) => document.getElementById(id).open),
        }));
        for (const {window, control} of controls) {
            for (const [letter, target] of Object.entries(windows)) {
                if (window)
                    await page.keyboard.press(`Control+${window}`);
                else if ((await state()).open.some((id) => id !== 'Form3'))
                    await page.keyboard.press('Escape');
                await page.locator(`#${control}`).focus();
                assert.equal(await page.evaluate(() => document.activeElement.id), control);
                await page.keyboard.press(`Control+${letter}`);
                await focusOn(page, target.focus);
                const {focus, open} = await state();
                assert.equal(focus, target.focus, `Ctrl+${letter} from ${control}`);
                assert.ok(open.includes(target.window), `Ctrl+${letter} from ${control}: ${open}`);
                assert.deepEqual(open.filter((id) => id === 'Form4' || id === 'Form5'),
                                 target.window === 'Form3' ? [] : [target.window], `Ctrl+${letter} from ${control}`);
            }
        }
        // Back where it was in the page: from the size field through the two modal windows.
        await page.keyboard.press('Escape');
        await page.locator('#EdAantal').focus();
        await page.keyboard.press('Control+k');
        await page.keyboard.press('Control+e');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.activeElement?.id === 'EdAantal');
        assert.deepEqual(await state(), {focus: 'EdAantal', open: ['Form3']});
        await page.context().close();
    });

    // Form5: a choice stepped with the arrow keys says its new item, then the theory, once (the
    // item by Firefox and Chromium themselves, by the window's sentence in WebKit); the
    // class's grid is read from its first row on entry, its dates and markers in words.
    test('Form5 says a choice\'s item and reads the class\'s grid in words', async () => {
        const page = await openPage(suite.browser, pageUrl);
        await page.keyboard.press('Control+e');
        await page.locator('#Jaar').focus();
        await page.evaluate(() => {
            const region = document.getElementById('Form5.Aankondiging');
            window.form5Changes = 0;
            new MutationObserver((changes) => { window.form5Changes += changes.length; }).observe(
                region, {childList: true, characterData: true, subtree: true});
        });
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => window.form5Changes > 0);
        // Firefox and Chromium say the new item themselves, WebKit only what the window says.
        assert.match(await page.locator('#Form5\\.Aankondiging').textContent(),
                     browserName !== 'webkit' ? /^Exacte kans: \d+,\d+ %\. /
                                               : /^366 dagen\. Exacte kans: \d+,\d+ %\. /);
        assert.equal(await page.evaluate(() => window.form5Changes), 1);

        // Personen is named by what it counts: the others beside me, for my birthday.
        await page.locator('#Vraag').selectOption('Iemand op mijn verjaardag');
        assert.equal(await page.locator('#Personen').evaluate((field) => field.getAttribute('aria-label')),
                     'Aantal anderen');
        assert.equal(await page.locator('#PersonenLabel').textContent(), 'Aantal anderen (1 tot 1.000):');
        await page.locator('#Vraag').selectOption('Onze klas');
        assert.equal(await page.locator('#Personen').evaluate((field) => field.getAttribute('aria-label')),
                     'Aantal personen');
        await page.locator('#Verjaardagen').fill('12 maart\n5 juni\n12 maart');
        await page.locator('#VerjaardagenLezen').click();
        const grid = page.locator('#Klasgroep');
        await grid.locator('tbody tr').nth(2).waitFor();
        assert.deepEqual(await grid.evaluate((table) => Array.from(table.tBodies[0].rows,
                                                                    (row) => row.getAttribute('aria-label'))),
                         ['1, 12 maart, gelijke verjaardag 1', '2, 5 juni', '3, 12 maart, gelijke verjaardag 1']);
        await grid.focus();
        assert.equal(await grid.evaluate((table) => table.getAttribute('aria-activedescendant')),
                     await grid.evaluate((table) => table.tBodies[0].rows[0].id));
        await page.context().close();
    });

    // A window opened by its shortcut is heard by its name, then its focused control, once.
    // Firefox takes the page out of its tree and puts a screen reader on the window's first text,
    // so there the title is left out and the window's body is a group named by the title;
    // Chromium names the window itself. Chromium reads a choice out wherever the focus is as it
    // first comes into view: the choices without the focus join the tree a moment later.
    test('a window opened by its shortcut is named once, and only its focused choice is read', async () => {
        const page = await openPage(suite.browser, pageUrl);
        await page.locator('#EdAantal').focus();
        await page.keyboard.press('Control+e');
        const named = () => page.evaluate(() => {
            const focus = document.activeElement;
            const names = [];
            for (let box = focus.parentElement.closest('dialog, [aria-labelledby]'); box;
                 box = box.parentElement?.closest('dialog, [aria-labelledby]') ?? null) {
                const title = document.getElementById(box.getAttribute('aria-labelledby'));
                names.push({name: title.textContent, titleHidden: title.closest('[aria-hidden=true]') !== null});
            }
            const quiet = ['Vraag', 'Jaar', 'Zelfde'].filter(
                (id) => document.getElementById(id).getAttribute('aria-hidden') === 'true');
            return {focus: focus.id, names, quiet};
        });
        const window = browserName === 'firefox'
            ? [{name: 'Verder onderzoeken', titleHidden: true}, {name: 'Verder onderzoeken', titleHidden: true}]
            : [{name: 'Verder onderzoeken', titleHidden: false}];
        assert.deepEqual(await named(page), {focus: 'Vraag', names: window,
                                             quiet: browserName === 'firefox' ? [] : ['Jaar', 'Zelfde']});
        await page.waitForFunction(() => !document.getElementById('Zelfde').hasAttribute('aria-hidden'));
        assert.deepEqual((await named(page)).quiet, []);
        if (browserName === 'chromium') {
            const cdp = await page.context().newCDPSession(page);
            const {nodes} = await cdp.send('Accessibility.getFullAXTree');
            assert.deepEqual(nodes.filter((node) => node.role?.value === 'combobox' && !node.ignored)
                .map((node) => node.name.value), ['Vraag', 'Jaar', 'Minstens zoveel personen op dezelfde dag']);
        }
        await page.context().close();
    });

    // Ctrl+K says Klasresultaat's name, then its field. Firefox, which takes the page out of its
    // tree, would set Orca on the field without a word: the focus goes to the window's body, a
    // group named by its title, and once a frame is drawn to the field. Chromium says the window's
    // name as the focus goes straight to the field. (The dialog gives its first control the focus
    // as it opens, in the same task as the key.)
    test('Ctrl+K takes the focus through the window\'s name to its field', async () => {
        const page = await openPage(suite.browser, pageUrl);
        await page.evaluate(() => {
            window.focusMoves = [];
            document.addEventListener('focusin', ({target}) => {
                const title = document.getElementById(target.getAttribute('aria-labelledby') ?? '');
                window.focusMoves.push(target.getAttribute('role') === 'group'
                    ? `group ${title?.textContent}` : target.id);
            });
        });
        await page.keyboard.press('Control+k');
        await page.waitForFunction(() => document.activeElement?.id === 'Codes');
        assert.deepEqual(await page.evaluate(() => window.focusMoves),
                         browserName === 'firefox' ? ['Form4Sluiten', 'group Klasresultaat', 'Codes']
                                                   : ['Form4Sluiten', 'Codes']);
        await page.context().close();
    });

    // The first Ctrl+Return in Klasresultaat says what it counted, once, and nothing else: the
    // funnel's choice, which gets its sizes then, is out of Chromium's tree meanwhile, which would
    // have read it out.
    test('the first codes added are said once, without the funnel\'s choice', async () => {
        const page = await openPage(suite.browser, pageUrl);
        await page.keyboard.press('Control+k');
        await page.locator('#Codes').fill('[14:03] Anna: 30-6-3-AAPPX-YKNPH\n[14:04] Bram: 25-2-0-HHDFN-ZTCMJ');
        await page.evaluate(() => {
            window.sentences = [];
            const region = document.getElementById('KlasAankondiging');
            new MutationObserver(() => window.sentences.push(region.textContent)).observe(
                region, {childList: true, characterData: true, subtree: true});
            // The field's text now and at every frame, until it is empty.
            const field = document.getElementById('Codes');
            window.fieldTexts = [field.value];
            const sample = () => {
                if (window.fieldTexts.at(-1) !== field.value)
                    window.fieldTexts.push(field.value);
                if (field.value !== '')
                    requestAnimationFrame(sample);
            };
            requestAnimationFrame(sample);
        });
        await page.keyboard.press('Control+Enter');
        assert.equal(await page.locator('#TrechterAantal').evaluate((choice) => choice.getAttribute('aria-hidden')),
                     browserName === 'firefox' ? null : 'true');
        await page.waitForFunction(() => !document.getElementById('TrechterAantal').hasAttribute('aria-hidden'));
        assert.deepEqual(await page.evaluate(() => window.sentences), ['2 codes geteld']);
        // Orca takes the pasted text gone from the field at once for a cut ("Selectie is naar het
        // klembord geknipt"): an invisible mark takes its place for a frame.
        await page.waitForFunction(() => window.fieldTexts.at(-1) === '');
        assert.deepEqual((await page.evaluate(() => window.fieldTexts)).slice(1), ['\u2060', '']);
        await page.context().close();
    });

    // Klas stepped with the arrow keys says the class, then its codes, once: the class by Firefox
    // and Chromium themselves, by the window's sentence in WebKit.
    test('Klas says the class chosen, then its codes, once', async () => {
        const page = await openPage(suite.browser, pageUrl);
        await page.keyboard.press('Control+k');
        await page.locator('#KlasNaam').fill('4A');
        await page.locator('#NieuweKlas').click();
        await page.locator('#Klas').focus();
        await page.evaluate(() => {
            window.sentences = [];
            const region = document.getElementById('KlasAankondiging');
            new MutationObserver(() => window.sentences.push(region.textContent)).observe(
                region, {childList: true, characterData: true, subtree: true});
        });
        await page.keyboard.press('ArrowUp');
        await page.waitForFunction(() => window.sentences.length > 0);
        assert.equal(await page.locator('#Klas').evaluate((choice) => choice.selectedOptions[0].text), 'Klas 1');
        assert.deepEqual(await page.evaluate(() => window.sentences),
                         [browserName !== 'webkit' ? 'nog geen codes' : 'Klas 1: nog geen codes']);
        assert.equal(await page.locator('#Samenvatting').textContent(), 'Klas 1: nog geen codes');
        await page.context().close();
    });

    // Firefox's tree has no WebDriver command that reads it whole.
    test('the results are a live region, the plot a described graphic', {skip: browserName !== 'chromium' &&
            'reads Chromium\'s accessibility tree'}, async () => {
        const engine = expected(',', '25', 1);
        const page = await openPage(suite.browser, pageUrl);
        const fixed = engine.vasteTeksten;

        // The live region and the draw button as Chromium gives them to a screen reader: the
        // engine's sentences, the same as the desktop program's. While the button keeps the focus
        // the draw is said by the live region alone; its description is back once the focus
        // leaves.
        const cdp = await page.context().newCDPSession(page);
        await page.locator('#BuAantGr').click();
        const {nodes} = await cdp.send('Accessibility.getFullAXTree');
        const statuses = nodes.filter((node) => node.role?.value === 'status');
        assert.equal(statuses.length, 1);
        const properties = Object.fromEntries((statuses[0].properties ?? []).map((p) => [p.name, p.value.value]));
        assert.equal(properties.live, 'polite');
        assert.equal(properties.atomic, true);
        const [{aankondiging, toestand}] = engine.trekkingen;
        assert.equal(await page.getByRole('status').innerText(), aankondiging);
        const drawButton = (tree) => tree.find((node) => node.role?.value === 'button' &&
                                                         node.name?.value === toestand.knop);
        assert.ok(!drawButton(nodes).description?.value, drawButton(nodes).description?.value);

        // The probability table's current cell, as the arrow keys move it: the focused grid's
        // active descendant is that cell, read with its text under its column header.
        await page.locator('#GrKansTabel').focus();
        for (const key of ['ArrowDown', 'ArrowDown', 'ArrowRight'])
            await page.keyboard.press(key);
        const {nodes: grid} = await cdp.send('Accessibility.getFullAXTree');
        assert.equal(drawButton(grid).description?.value, toestand.samenvatting);
        const focused = grid.find((node) => node.properties?.some((p) => p.name === 'focused' && p.value.value) &&
                                            node.role?.value === 'grid');
        const active = focused.properties.find((p) => p.name === 'activedescendant').value.relatedNodes[0];
        const cell = grid.find((node) => node.backendDOMNodeId === active.backendDOMNodeId);
        assert.deepEqual([cell.role.value, cell.name.value], ['gridcell', '19,4 %']);
        const column = await page.locator('#GrKansTabel').evaluate((t) => {
            const td = document.getElementById(t.getAttribute('aria-activedescendant'));
            return t.tHead.rows[0].cells[td.cellIndex].textContent;
        });
        assert.equal(column, 'kans');

        // The plot is a graphic named by the engine and described by where the run stands.
        await page.keyboard.press('Control+g');
        await page.locator('#Trek10').click();
        const plot = page.getByRole('img', {name: fixed.Grafiek});
        assert.equal(await plot.evaluate((e) => e === document.querySelector('#Grafiek')), true);
        const {nodes: after} = await cdp.send('Accessibility.getFullAXTree');
        const image = after.find((node) => node.role?.value === 'image' && node.name?.value === fixed.Grafiek);
        assert.equal(image.description?.value, expected(',', '25', 11).trekkingen[10].toestand.verloopTekstMetCode);
        await page.context().close();
    });
});

describe('grids', () => {
    // Each cell with its grid line is 41 pixels wide and 17 or 16 high, as on the desktop, so
    // the table fills its framed control but for one pixel each way.
    const grids = [
        {id: 'Gr', control: [290, 530], pitch: [41, 17], columns: 7, rows: 31},
        {id: 'GrKans', control: [208, 419], pitch: [41, 16], columns: 5, rows: 26},
    ];
    for (const {id, control, pitch, columns, rows} of grids) {
        test(`${id}: ${columns} x ${rows} cells of ${pitch.join(' x ')} fill ${control.join(' x ')}`, async () => {
            const page = await openPage(suite.browser, pageUrl);
            const geometry = await page.locator(`#${id}`).evaluate((grid) => {
                const table = grid.querySelector('table');
                return {
                    control: [grid.offsetWidth, grid.offsetHeight],
                    inside: [grid.clientWidth, grid.clientHeight],
                    table: [table.offsetWidth, table.offsetHeight],
                    rows: Array.from(table.rows, (row) => row.cells.length),
                    pitches: [...new Set(Array.from(table.querySelectorAll('th, td'),
                                                    (cell) => `${cell.offsetWidth} x ${cell.offsetHeight}`))],
                };
            });
            assert.deepEqual(geometry.control, control);
            assert.deepEqual(geometry.rows, Array(rows).fill(columns));
            assert.deepEqual(geometry.pitches, [pitch.join(' x ')]);
            assert.deepEqual(geometry.table, [columns * pitch[0], rows * pitch[1]]);
            for (const axis of [0, 1]) {
                const spare = geometry.inside[axis] - geometry.table[axis];
                assert.ok(spare >= 0 && spare <= 1, `${spare} pixels to spare`);
            }
            await page.context().close();
        });
    }
});

describe('layout', () => {
    // The boxes that must neither overlap one another nor leave the viewport.
    const controls = ['Label1', 'Label2', 'EdAantal', 'UpDown1', 'Label8', 'Label9', 'BuAantGr',
                      'LbAantgelijk', 'Labgun', 'Lbproc', 'Labproc', 'Lbresul', 'Labkans', 'Geluid',
                      'Label12', 'Label13', 'Label10', 'Label11', 'Image1', 'Gr', 'GrKans', 'Label6',
                      'Label7'];
    const screens = [
        {name: 'laptop 1366x768', width: 1366, height: 768},
        {name: 'laptop window 1366x657', width: 1366, height: 657},
        {name: 'projector 1920x1080', width: 1920, height: 1080},
        {name: 'projector 1024x768', width: 1024, height: 768},
        {name: 'tablet upright 768x1024', width: 768, height: 1024},
        {name: 'tablet 1280x800', width: 1280, height: 800},
    ];
    for (const {name, width, height} of screens) {
        test(name, async () => {
            const page = await openPage(suite.browser, pageUrl, {viewport: {width, height}});
            // The widest results: a size-60 run makes "100,0 %" likely, and this seed does.
            await page.locator('#EdAantal').fill('60');
            for (let i = 0; i < 3; ++i)
                await page.locator('#BuAantGr').click();
            assert.equal(await page.locator('#Labproc').textContent(), '100,0 %');

            const checkBoxes = async (ids) => {
                const boxes = await page.evaluate((list) => list.map((id) => {
                    const r = document.getElementById(id).getBoundingClientRect();
                    return {id, left: r.left, top: r.top, right: r.right, bottom: r.bottom};
                }), ids);
                const window = await page.locator('#scherm').boundingBox();
                // Scaled to fill the viewport one way or the other, or at the largest scale.
                const largest = await page.evaluate(() => getComputedStyle(document.documentElement)
                    .getPropertyValue('--schaal') === '1.5');
                assert.ok(largest || Math.abs(window.width - width) < 1 || Math.abs(window.height - height) < 1,
                          JSON.stringify(window));
                for (const box of boxes) {
                    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width + 0.5 &&
                              box.bottom <= height + 0.5, `${box.id} leaves the screen`);
                }
                for (const [i, a] of boxes.entries()) {
                    for (const b of boxes.slice(i + 1)) {
                        const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
                                        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
                        assert.ok(!overlap, `${a.id} overlaps ${b.id}`);
                    }
                }
            };
            await checkBoxes([...controls, 'VerloopTonen', 'Klasresultaat']);
            // No text of either grid is cut by its cell.
            assert.deepEqual(await cutCells(page), []);

            // The information window stays on the screen too.
            await page.locator('#INFO1').click();
            const info = await page.locator('#Form2').boundingBox();
            assert.ok(info.x >= 0 && info.y >= 0 && info.x + info.width <= width + 0.5 &&
                      info.y + info.height <= height + 0.5, JSON.stringify(info));
            await page.keyboard.press('Escape');

            // The course panel stands beside or under the window, whole, and covers nothing; or,
            // where both would get smaller than the desktop's own size, over the window, which
            // keeps its size.
            const before = await page.locator('#Label1').boundingBox();
            await page.keyboard.press('Control+g');
            if (await page.evaluate(() => document.documentElement.dataset.schikking) === 'over') {
                assert.deepEqual(await page.locator('#Label1').boundingBox(), before);
                assert.deepEqual(await page.locator('#Form3').boundingBox(), await page.locator('#scherm').boundingBox());
            } else {
                await checkBoxes([...controls, 'Form3']);
            }
            await checkBoxes(['Form3Titel', 'Form3Sluiten', 'Grafiek', 'Deelcode', 'KopieerCode', 'Trek10',
                              'Trek100', 'Trek1000']);
            await page.context().close();
        });
    }
});
