// SPDX-License-Identifier: GPL-3.0-or-later
// The run's share code and the teacher's Klasresultaat window: codes made on the page and by the
// desktop program's engine check out in the other edition, pasted codes give the engine's tables
// and statuses, long replays leave the page responsive, the list survives a reload and a damaged
// list is set aside, and the window is usable from the keyboard and clean for axe.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, describe, test} from 'node:test';

import {fixedSeed} from './browser.mjs';
import {axeViolations, axisInk, colourAt, focused, focusReturnsTo, pageUrl, readPlot, shiftF10, suiteBrowser, webkitLacks} from './support.mjs';

const suite = suiteBrowser();

const open = suite.open;

function native(...args) {
    const output = execFileSync(process.env.VP_CLASS_EXPECTED, args, {encoding: 'utf8'});
    return JSON.parse(output);
}


// The field is emptied a frame after Ctrl+Return, where Orca would take it for a cut.
const emptied = (page) => page.waitForFunction(() => document.getElementById('Codes').value === '');

// Klastabel's columns, by what they hold.
const [naam, code, gunstig, status] = [0, 1, 4, 6];

// The table as rows of cell texts, the header row first.
const readTable = (page, id) => page.locator(`#${id}`).evaluate((table) =>
    Array.from(table.rows, (row) => Array.from(row.cells, (cell) => cell.textContent)));

// Draws the runs on the page: for each [size, groups] the size set, the groups drawn in batches of
// 1000 from the course panel, the code read, and a reset. The course panel stays open.
async function makeCodes(page, runs) {
    if (!(await page.locator('#Form3').evaluate((d) => d.open)))
        await page.keyboard.press('Control+g');
    const codes = [];
    for (const [size, groups] of runs) {
        await page.locator('#EdAantal').fill(String(size));
        for (let drawn = 0; drawn < groups; drawn += 1000)
            await page.locator('#Trek1000').click();
        codes.push(await page.locator('#Deelcode').inputValue());
        await page.locator('#NieuweGroep1').click();
    }
    return codes;
}

// Opens the teacher's window and adds the text as a teacher pastes it; waits until every row is
// checked.
async function paste(page, text) {
    if (!(await page.locator('#Form4').evaluate((d) => d.open)))
        await page.keyboard.press('Control+k');
    await page.locator('#Codes').fill(text);
    await page.keyboard.press('Control+Enter');
    await checked(page);
}

// The window's tables are busy while codes are being replayed.
async function checked(page) {
    await page.waitForFunction(() => !document.querySelector('#Form4 [aria-busy="true"]'));
}

const key = 'verjaardagsprobleem.klascodes';
// The key a list is set aside under, at the tests' fixed time.
const asideKey = `${key}.onleesbaar-20260314T123456`;
const keptAside = (page) => page.evaluate((prefix) => Object.keys(localStorage)
    .filter((k) => k.startsWith(prefix)).map((k) => [k, localStorage.getItem(k)]), `${key}.onleesbaar-`);
const kept = (page) => page.evaluate((k) => localStorage.getItem(k), key);

describe('the course panel\'s share code', () => {
    test('empty before the first group, the native engine\'s code after draws, in the plot\'s description', async () => {
        const page = await open();
        await page.keyboard.press('Control+g');
        assert.equal(await page.locator('#Deelcode').inputValue(), '');
        assert.equal(await page.locator('#Deelcode').getAttribute('readonly'), '');
        assert.equal(await page.getByRole('textbox', {name: 'Deelcode:'}).count(), 1);
        assert.equal(await page.getByRole('button', {name: 'Code kopiëren'}).count(), 1);

        await page.locator('#EdAantal').fill('23');
        await page.locator('#BuAantGr').click();
        const [afterOne] = native('runs', String(fixedSeed), '23', '1');
        assert.equal(await page.locator('#Deelcode').inputValue(), afterOne);
        await page.locator('#Trek1000').click();
        const [afterBatch] = native('runs', String(fixedSeed), '23', '1001');
        const code = await page.locator('#Deelcode').inputValue();
        assert.equal(code, afterBatch);
        assert.match(await page.locator('#GrafiekBeschrijving').textContent(),
                     new RegExp(`; deelcode ${code}$`));

        await page.locator('#NieuweGroep1').click();
        assert.equal(await page.locator('#Deelcode').inputValue(), '');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('Code kopiëren puts the code on the clipboard', async () => {
        const page = await open();
        await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
        const code = (await makeCodes(page, [[30, 1000]]))[0];
        await page.locator('#Trek10').click();
        const shown = await page.locator('#Deelcode').inputValue();
        assert.notEqual(shown, code);
        await page.locator('#KopieerCode').click();
        await page.waitForFunction((expected) => navigator.clipboard.readText()
            .then((text) => text === expected), shown);
        await page.context().close();
    });
});

describe('codes across the editions', () => {
    test('codes made on the page check out in the desktop engine, with the same tables', async () => {
        const page = await open();
        const runs = [[23, 1000], [23, 2000], [40, 1000]];
        const codes = await makeCodes(page, runs);
        // The page's draws are the native engine's for the same clock.
        assert.deepEqual(codes, native('runs', String(fixedSeed), ...runs.flat().map(String)));

        const chat = `Anna (10:02): ${codes[0]}\nBram 10:05 mijn code is ${codes[1]}!\n` +
                     `Cas: ${codes[2].toLowerCase()}\nDirk: ${codes[0]}`;
        const desktop = native('class', ',', chat);
        assert.deepEqual(desktop.klasTabel.slice(1).map((row) => row[status]),
                         ['geteld', 'geteld', 'geteld', 'dubbel']);

        await paste(page, chat);
        // The main window's last sentence is not said again when this window closes.
        assert.equal(await page.locator('#Aankondiging').textContent(), '');
        assert.deepEqual(await readTable(page, 'Klastabel'), desktop.klasTabel);
        assert.deepEqual(await readTable(page, 'Totaaltabel'), desktop.totaalTabel);
        // Two runs of 23 summed: 3000 groups.
        assert.deepEqual((await readTable(page, 'Totaaltabel'))[1].slice(0, 3), ['23', '2', '3.000']);
        assert.equal(await page.locator('#Samenvatting').textContent(), desktop.samenvatting);
        await emptied(page);
        assert.equal(await page.locator('#Codes').inputValue(), '');
        // The funnel shows the size with the most groups, described by the engine.
        assert.equal(await page.locator('#TrechterAantal').inputValue(), '23');
        assert.equal(await page.locator('#TrechterBeschrijving').textContent(), desktop.trechter['23']);
        // The pooled result is painted as a black mark where the plot's mapping puts it, the run
        // of 1000 groups as a blue point.
        const funnel = await readPlot(page, 'Trechter');
        const pooled = desktop.totaalTabel[1];
        // A count of 1000 or more stands with the separator between its thousands.
        assert.deepEqual(colourAt(funnel, 3000, Number(pooled[3].replaceAll('.', '')) / 30), [0, 0, 0]);
        assert.deepEqual(colourAt(funnel, 1000, Number(desktop.klasTabel[1][gunstig]) / 10), [0, 114, 178]);
        await page.locator('#TrechterAantal').selectOption('40');
        assert.equal(await page.locator('#TrechterBeschrijving').textContent(), desktop.trechter['40']);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('codes made by the desktop engine check out on the page', async () => {
        const desktopCodes = native('runs', '31415926', '25', '1000', '25', '500', '60', '3000');
        const page = await open();
        await paste(page, desktopCodes.join(' '));
        const rows = (await readTable(page, 'Klastabel')).slice(1);
        assert.deepEqual(rows.map((row) => [row[code], row[status]]),
                         desktopCodes.map((code) => [code, 'geteld']));
        assert.deepEqual(await readTable(page, 'Totaaltabel'),
                         native('class', ',', desktopCodes.join(' ')).totaalTabel);
        await page.context().close();
    });
});

// Shown to a class on a projector of 1024 x 768, or looked at on a phone, the funnel's numbers keep
// the page's reading size (14 px type, whose digits stand 10 px tall), each under its own tick,
// and the plot keeps its height.
describe('the funnel on a projector and on a phone', () => {
    const screens = [
        {name: 'a projector of 1024 x 768', viewport: {width: 1024, height: 768}, device: {}},
        {name: 'a phone of 360 x 740', viewport: {width: 360, height: 740}, device: {deviceScaleFactor: 2, hasTouch: true}},
    ];
    for (const {name, viewport, device} of screens) {
        test(`on ${name} the funnel's numbers are at reading size, each at its tick, the plot high enough`,
             {skip: device.hasTouch && webkitLacks.touch}, async () => {
            const codes = native('runs', '31415926', '23', '1000', '23', '400', '23', '3000');
            const page = await open({viewport, device});
            await paste(page, codes.join('\n'));
            const funnel = await readPlot(page, 'Trechter');
            const {ticks, labels, numberHeight} = axisInk(funnel);
            assert.ok(numberHeight >= 9.5, `numbers ${numberHeight} px tall`);
            // The larger text leaves the plot itself room to show the runs apart.
            assert.ok(funnel.area.height >= 150, `a plot ${funnel.area.height} px high`);
            assert.ok(ticks.length >= 3, `${ticks.length} ticks`);
            assert.equal(labels.length, ticks.length, `numbers at ${labels} for ticks at ${ticks}`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

describe('statuses', () => {
    test('geteld, vervangen, dubbel, onleesbaar, klopt niet and te groot, as the engine gives them', async () => {
        const twice = native('replayed', '23', '100', '777', '0');
        const good = native('replayed', '23', '1000', '123456', '0');
        const wrongCount = native('replayed', '23', '1000', '654321', '1');
        const tooLong = native('code', '23', '20000000', '10000000', '123456');
        // The same run shared again after more groups: the longer share counts.
        const longer = native('replayed', '23', '1500', '123456', '0');
        // One character changed: the check refuses it.
        const misread = good.slice(0, -1) + (good.endsWith('A') ? 'B' : 'A');
        const text = [good, good, misread, wrongCount, tooLong, longer, twice, twice].join('\n');
        const desktop = native('class', ',', text);

        const page = await open();
        await paste(page, text);
        const statuses = (await readTable(page, 'Klastabel')).slice(1).map((row) => row[status]);
        assert.deepEqual(statuses, desktop.klasTabel.slice(1).map((row) => row[status]));
        assert.deepEqual(statuses, ['vervangen', 'vervangen', 'onleesbaar', 'klopt niet', 'te groot', 'geteld',
                                    'geteld', 'dubbel']);
        assert.deepEqual(await readTable(page, 'Totaaltabel'), desktop.totaalTabel);
        assert.equal(await page.locator('#Samenvatting').textContent(), desktop.samenvatting);
        await page.context().close();
    });

    test('a long replay leaves the page responsive; its row says "wordt nagerekend" until done', async () => {
        const long = native('replayed', '23', '10000000', '2718', '0');
        const page = await open();
        await page.keyboard.press('Control+k');
        await page.locator('#Codes').fill(long);
        // A task of the page's own that runs again whenever the page is free, and counts its turns
        // while the row and the summary say the run is being replayed.
        await page.evaluate(() => {
            window.turnsWhileReplaying = 0;
            const tick = () => {
                if (document.getElementById('Klastabel').textContent.includes('wordt nagerekend') &&
                    document.getElementById('Samenvatting').textContent.includes('wordt nagerekend'))
                    window.turnsWhileReplaying += 1;
                setTimeout(tick, 0);
            };
            tick();
        });
        await page.keyboard.press('Control+Enter');
        await checked(page);
        assert.equal((await readTable(page, 'Klastabel'))[1][status], 'geteld');
        assert.ok(await page.evaluate(() => window.turnsWhileReplaying) >= 3,
                  'the page did not get a turn while the run was replayed');
        // Said again once all of it is checked.
        assert.equal(await page.locator('#Samenvatting').textContent(), '1 code geteld');
        assert.equal(await page.locator('#KlasAankondiging').textContent(), '1 code geteld');
        await page.context().close();
    });

    test('while many codes are replayed, the tables are shown anew only a few times a second', async () => {
        // 200 runs of 20,000 groups, checked in many slices of the page's time.
        const codes = native('runs', '7', ...Array.from({length: 200}, () => ['23', '20000']).flat());
        const page = await open();
        await page.keyboard.press('Control+k');
        await page.locator('#Codes').fill(codes.join('\n'));
        await page.evaluate(() => {
            window.replay = {turns: 0, shown: 0};
            const busy = () => document.querySelector('#Form4 [aria-busy="true"]');
            const tick = () => {
                if (busy())
                    window.replay.turns += 1;
                setTimeout(tick, 0);
            };
            tick();
            new MutationObserver(() => {
                if (busy())
                    window.replay.shown += 1;
            }).observe(document.querySelector('#Klastabel tbody'), {childList: true, subtree: true,
                                                                    characterData: true});
        });
        await page.keyboard.press('Control+Enter');
        await checked(page);
        const {turns, shown} = await page.evaluate(() => window.replay);
        // How many slices there are depends on the machine's speed; whatever their number, the
        // tables are not shown anew after each one.
        assert.ok(shown <= Math.max(1, turns / 2), `shown ${shown} times in ${turns} slices`);
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => row[status]),
                         Array(200).fill('geteld'));
        await page.context().close();
    });
});

describe('editing the list', () => {
    test('Delete removes the selected rows; Alles wissen asks first', async () => {
        const codes = native('runs', '99', '20', '100', '21', '100', '22', '100', '24', '100');
        const page = await open();
        await paste(page, codes.join(' '));
        const table = page.locator('#Klastabel');
        await table.focus();
        // The first row is current; Shift+Down selects two.
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Shift+ArrowDown');
        assert.equal(await table.locator('tr[aria-selected="true"]').count(), 2);
        await page.keyboard.press('Delete');
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => row[code]),
                         [codes[0], codes[3]]);
        assert.equal(await page.locator('#Samenvatting').textContent(), '2 codes verwijderd');
        assert.equal(await focused(page), 'Klastabel');

        // A click selects, Ctrl+click adds; Delete removes both.
        await table.locator('tbody tr').nth(0).click();
        await table.locator('tbody tr').nth(1).click({modifiers: ['Control']});
        await page.keyboard.press('Delete');
        assert.equal(await table.locator('tbody tr').count(), 0);

        await paste(page, codes.join(' '));
        await page.locator('#AllesWissen').click();
        const question = page.getByRole('alertdialog');
        assert.match(await question.textContent(), /Alle 4 codes van de lijst wissen\?/);
        // The safe answer has the focus: Enter keeps the list.
        await page.keyboard.press('Enter');
        assert.equal(await table.locator('tbody tr').count(), 4);
        // What was said before the question is not said again as the window comes back.
        assert.equal(await page.locator('#KlasAankondiging').textContent(), '');
        await page.locator('#AllesWissen').click();
        // The answer is read when the question has closed, after the click.
        await page.getByRole('button', {name: 'Wissen', exact: true}).click();
        await page.waitForFunction(() => document.querySelectorAll('#Klastabel tbody tr').length === 0);
        assert.equal(await page.locator('#Totaaltabel tbody tr').count(), 0);
        assert.equal(await page.locator('#Samenvatting').textContent(), 'Alle codes gewist');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('Ctrl+C copies the focused table as tab-separated text', async () => {
        const codes = native('runs', '5', '23', '100', '30', '100');
        const page = await open();
        await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
        await paste(page, codes.join(' '));
        await page.locator('#Totaaltabel').focus();
        await page.keyboard.press('Control+c');
        const expected = native('class', ',', codes.join(' ')).totaalTabel
            .map((row) => row.join('\t') + '\n').join('');
        await page.waitForFunction((text) => navigator.clipboard.readText().then((t) => t === text),
                                   expected);
        await page.context().close();
    });
});

describe('the kept list', () => {
    test('survives a reload', async () => {
        const codes = native('runs', '42', '23', '300', '23', '200');
        const page = await open();
        await paste(page, codes.join('\n'));
        const before = await readTable(page, 'Klastabel');
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        await page.keyboard.press('Control+k');
        await checked(page);
        assert.deepEqual(await readTable(page, 'Klastabel'), before);
        assert.equal(await page.getByRole('alertdialog').count(), 0);
        await page.context().close();
    });

    // A kept text the page cannot read: no list of this program at all is moved aside whole and
    // the list starts empty; a damaged list is read as far as it goes and its original copied
    // aside. Either way the teacher is told once, in the engine's words, and new codes are kept.
    const damages = [
        {name: 'a text that is no list is moved aside, and the list starts empty',
         text: '\u0089PNG\r\n\u001a\n\u0000\u0000', notice: 'opzijGezet', moved: true, rows: 0},
        {name: 'a damaged list is read as far as it goes, its original copied aside',
         text: `Verjaardagsprobleem klascodes 1\n${native('runs', '3', '23', '10')[0]}\n23-1000-5`,
         notice: 'hersteld', moved: false, rows: 1},
    ];
    for (const {name, text, notice, moved, rows} of damages) {
        test(name, async () => {
            const told = native('notices', asideKey, '0');
            const page = await open();
            await page.evaluate(([k, t]) => localStorage.setItem(k, t), [key, text]);
            await page.reload();
            await page.locator('#scherm.klaar').waitFor();
            await page.keyboard.press('Control+k');
            const message = page.getByRole('alertdialog');
            await message.waitFor();
            assert.equal(await page.locator('#KlasMeldingTekst').textContent(), told[notice]);
            assert.equal(await page.locator('#KlasMeldingJa').textContent(), 'OK');
            assert.deepEqual(await keptAside(page), [[asideKey, text]]);
            // Moved, the list is gone; copied, it is written anew in its repaired form once
            // its codes are replayed.
            if (moved)
                assert.equal(await kept(page), null);
            await page.keyboard.press('Enter');
            await focusReturnsTo(page, 'Codes');
            await checked(page);
            assert.equal(await page.locator('#Klastabel tbody tr').count(), rows);

            // Closed and opened again: nothing more to tell.
            await page.keyboard.press('Escape');
            await page.keyboard.press('Control+k');
            assert.equal(await message.count(), 0);
            // New codes are kept again, the list in its current form.
            await paste(page, native('runs', '1', '23', '10')[0]);
            assert.match(await kept(page), /^Verjaardagsprobleem klascodes 3\n/);
            assert.equal((await kept(page)).split('\n').filter((line) => /^23-10-/.test(line)).length,
                         rows + 1);
            assert.equal(await page.locator('#Opslagmelding').textContent(), '');
            await page.context().close();
        });
    }

    test('a full storage is said once and shown until a save works again', async () => {
        const told = native('notices', asideKey, '0');
        const [first, second, third] = native('runs', '4', '23', '10', '23', '20', '23', '30');
        const page = await open();
        await paste(page, first);
        // The storage filled to its last few bytes, as a browser's quota leaves it.
        await page.evaluate(() => {
            let filler = 0;
            for (let size = 1 << 22; size >= 1; size >>= 1) {
                for (;;) {
                    try {
                        localStorage.setItem(`vulsel-${filler}`, 'x'.repeat(size));
                        filler += 1;
                    } catch (e) {
                        break;
                    }
                }
            }
        });
        await paste(page, second);
        assert.equal(await page.locator('#Opslagmelding').textContent(), told.vol);
        assert.equal(await page.locator('#KlasAankondiging').textContent(), `1 code geteld. ${told.vol}`);
        assert.equal(await page.locator('#Samenvatting').textContent(), '1 code geteld');
        assert.doesNotMatch(await kept(page), new RegExp(second));
        // Room again: the next change is kept, with what could not be kept before.
        await page.evaluate(() => {
            for (const k of Object.keys(localStorage).filter((k) => k.startsWith('vulsel-')))
                localStorage.removeItem(k);
        });
        await paste(page, third);
        assert.equal(await page.locator('#Opslagmelding').textContent(), '');
        assert.equal(await page.locator('#KlasAankondiging').textContent(), `1 code geteld. ${told.weerBewaard}`);
        for (const code of [first, second, third])
            assert.match(await kept(page), new RegExp(code));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('a storage the browser refuses is said when the window opens, and at every save', async () => {
        const told = native('notices', asideKey, '0');
        const page = await open();
        // As a browser that keeps nothing for pages from disk refuses it.
        await page.evaluate(() => Object.defineProperty(window, 'localStorage', {
            configurable: true,
            get() {
                throw new DOMException('The operation is insecure.', 'SecurityError');
            },
        }));
        await page.keyboard.press('Control+k');
        await page.getByRole('alertdialog').waitFor();
        assert.equal(await page.locator('#KlasMeldingTekst').textContent(), told.geweigerd);
        await page.keyboard.press('Enter');
        await focusReturnsTo(page, 'Codes');
        const codes = native('runs', '5', '23', '10', '24', '10');
        await paste(page, codes.join(' '));
        // Counted all the same; every save says it failed.
        assert.equal(await page.locator('#Klastabel tbody tr').count(), 2);
        assert.equal(await page.locator('#Opslagmelding').textContent(), told.nietBeschikbaar);
        await page.locator('#Klastabel tbody tr').nth(0).click();
        await page.keyboard.press('Delete');
        assert.equal(await page.locator('#Opslagmelding').textContent(), told.nietBeschikbaar);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('codes added in another tab come in, and are said', async () => {
        const codes = native('runs', '6', '23', '10', '24', '10', '25', '10');
        const told = native('notices', asideKey, '2');
        const page = await open();
        const other = await page.context().newPage();
        await other.goto(pageUrl);
        await other.locator('#scherm.klaar').waitFor();
        await paste(page, codes[0]);
        await paste(other, codes.slice(1).join(' '));
        // The other tab read the first code when its window opened, and wrote all three.
        assert.equal(await other.locator('#Klastabel tbody tr').count(), 3);
        await page.waitForFunction(() => document.querySelectorAll('#Klastabel tbody tr').length === 3);
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => row[code]), codes);
        assert.equal(await page.locator('#KlasAankondiging').textContent(), told.elders);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

describe('names and classes', () => {
    test('each code shows who sent it; F2 corrects a name, Escape keeps it as it was; names are kept', async () => {
        const codes = native('runs', '13', '23', '100', '23', '200', '30', '100');
        const chat = `[10:02] Anouk: ${codes[0]}\nBram de Vries 10:03\n${codes[1]}\n${codes[2]}`;
        const desktop = native('class', ',', chat);
        const page = await open();
        await paste(page, chat);
        const table = await readTable(page, 'Klastabel');
        assert.deepEqual(table, desktop.klasTabel);
        assert.deepEqual(table.map((row) => row[naam]), ['naam', 'Anouk', 'Bram de Vries', '']);

        // F2 on the current row opens its name; Return keeps what is typed.
        await page.locator('#Klastabel').focus();
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('F2');
        // A field named as its column, in the name's cell.
        const field = page.locator('#Klastabel td input');
        assert.equal(await field.evaluate((input) => input.getAttribute('aria-label')), 'naam');
        assert.equal(await field.inputValue(), 'Bram de Vries');
        await page.keyboard.press('Control+a');
        await page.keyboard.type('Bram');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'Klastabel');
        assert.equal((await readTable(page, 'Klastabel'))[2][naam], 'Bram');
        assert.equal(await page.locator('#KlasAankondiging').textContent(), 'Naam: Bram');
        assert.match(await kept(page), new RegExp(`${codes[1]}\\t\\d+\\tBram\\n`));
        // The arrows and Delete stay in the field while it is open; Escape leaves the name.
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('F2');
        await page.keyboard.type('Cas');
        await page.keyboard.press('Delete');
        await page.keyboard.press('ArrowUp');
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#Form4').evaluate((d) => d.open), true);
        assert.equal((await readTable(page, 'Klastabel')).length, 4);
        assert.equal((await readTable(page, 'Klastabel'))[3][naam], '');
        // A double click on a name opens it too.
        await page.locator('#Klastabel tbody tr').nth(2).locator('td').nth(naam).dblclick();
        await page.keyboard.type('Cas');
        await page.keyboard.press('Enter');
        assert.equal((await readTable(page, 'Klastabel'))[3][naam], 'Cas');

        // The row is named with its name first, as the engine reads it.
        assert.match(await page.locator('#Klastabel tbody tr').nth(0).evaluate((row) => row.getAttribute('aria-label')),
                     /^Anouk, 23 streepje /);
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        await page.keyboard.press('Control+k');
        await checked(page);
        assert.deepEqual((await readTable(page, 'Klastabel')).map((row) => row[naam]),
                         ['naam', 'Anouk', 'Bram', 'Cas']);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('the one list of before becomes the first class; each class added keeps its own list, the last used shown', async () => {
        const [oud, nieuw] = native('runs', '14', '23', '100', '30', '200');
        const page = await open();
        const before = `Verjaardagsprobleem klascodes 2\n${oud}\n`;
        await page.evaluate(([k, t]) => localStorage.setItem(k, t), [key, before]);
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        await page.keyboard.press('Control+k');
        await checked(page);
        const choice = page.locator('#Klas');
        const options = () => page.locator('#Klas option').allTextContents();
        assert.deepEqual(await options(), ['Klas 1']);
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => row[code]), [oud]);

        await page.locator('#KlasNaam').fill('4A');
        await page.keyboard.press('Enter');
        assert.deepEqual(await options(), ['Klas 1', '4A']);
        assert.equal(await choice.evaluate((c) => c.selectedOptions[0].text), '4A');
        assert.equal(await page.locator('#KlasNaam').inputValue(), '');
        assert.equal(await page.locator('#Samenvatting').textContent(), '4A toegevoegd, met een lege lijst');
        assert.equal(await page.locator('#Klastabel tbody tr').count(), 0);
        assert.equal(await page.locator('#Totaaltabel tbody tr').count(), 0);
        await paste(page, `Eva: ${nieuw}`);
        assert.match(await page.evaluate((k) => localStorage.getItem(k), `${key}.2`),
                     new RegExp(`${nieuw}\\t\\d+\\tEva`));
        assert.match(await kept(page), new RegExp(oud));
        assert.doesNotMatch(await kept(page), new RegExp(nieuw));
        assert.equal(await page.locator('#TrechterAantal').inputValue(), '30');

        await choice.selectOption({label: 'Klas 1'});
        assert.equal(await page.locator('#Samenvatting').textContent(), 'Klas 1: 1 code');
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => row[code]), [oud]);
        assert.equal(await page.locator('#TrechterAantal').inputValue(), '23');
        await choice.selectOption({label: '4A'});
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        await page.keyboard.press('Control+k');
        await checked(page);
        assert.deepEqual(await options(), ['Klas 1', '4A']);
        assert.equal(await choice.evaluate((c) => c.selectedOptions[0].text), '4A');
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => [row[naam], row[code]]),
                         [['Eva', nieuw]]);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('the chosen class is renamed with its list, kept; an empty or a taken name is refused and said', async () => {
        const [oud] = native('runs', '14', '23', '100');
        const page = await open();
        await page.evaluate(([k, t]) => localStorage.setItem(k, t),
                            [key, `Verjaardagsprobleem klascodes 2\n${oud}\n`]);
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        await page.keyboard.press('Control+k');
        await checked(page);
        const options = () => page.locator('#Klas option').allTextContents();
        const said = () => page.locator('#KlasAankondiging').textContent();
        await page.locator('#KlasNaam').fill('4A');
        await page.locator('#NieuweKlas').click();
        await page.locator('#Klas').selectOption({label: 'Klas 1'});
        for (const [typed, zin] of [[' ', 'Typ eerst de nieuwe naam van de klas'],
                                    ['4a', 'Er is al een klas 4A; kies een andere naam']]) {
            await page.locator('#KlasNaam').fill(typed);
            await page.locator('#KlasNaamWijzigen').click();
            assert.equal(await said(), zin);
            assert.equal(await page.locator('#Samenvatting').textContent(), zin);
            assert.equal(await page.locator('#KlasNaam').inputValue(), typed);
            assert.deepEqual(await options(), ['Klas 1', '4A']);
        }
        await page.locator('#KlasNaam').fill('3B');
        await page.locator('#KlasNaamWijzigen').click();
        assert.equal(await said(), 'Klas 1 heet nu 3B');
        assert.deepEqual(await options(), ['3B', '4A']);
        assert.equal(await page.locator('#Klas').evaluate((c) => c.selectedOptions[0].text), '3B');
        assert.equal(await page.locator('#KlasNaam').inputValue(), '');
        assert.match(await page.evaluate(() => localStorage.getItem('verjaardagsprobleem.klassen')),
                     /^1\t3B$/m);
        await page.reload();
        await page.locator('#scherm.klaar').waitFor();
        await page.keyboard.press('Control+k');
        await checked(page);
        assert.deepEqual(await options(), ['3B', '4A']);
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => row[code]), [oud]);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
});

describe('keyboard and screen reader', () => {
    // The field is emptied read-only for a moment, so that a screen reader does not take the
    // emptying for a cut: the next key still goes into it, and the next paste.
    test('after Ctrl+Enter the emptied field takes the next key at once, and the next chat', async () => {
        const codes = native('runs', '7', '23', '100', '23', '200');
        const page = await open();
        await paste(page, codes[0]);
        await emptied(page);
        assert.equal(await page.locator('#Codes').inputValue(), '');
        assert.equal(await focused(page), 'Codes');
        await page.keyboard.type('x');
        assert.equal(await page.locator('#Codes').inputValue(), 'x');
        await paste(page, codes[1]);
        assert.equal((await readTable(page, 'Klastabel')).length, 3);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('Ctrl+K and the bar item open it; Escape brings the focus back', async () => {
        const page = await open();
        await page.locator('#BuAantGr').focus();
        await page.keyboard.press('Control+k');
        assert.equal(await page.locator('#Form4').evaluate((d) => d.matches(':modal')), true);
        // Firefox's field takes the focus a frame after the window (ModalWindow's focus).
        await focusReturnsTo(page, 'Codes');
        assert.equal(await focused(page), 'Codes');
        await page.keyboard.press('Escape');
        await focusReturnsTo(page, 'BuAantGr');

        await page.locator('#Klasresultaat').click();
        await focusReturnsTo(page, 'Codes');
        assert.equal(await focused(page), 'Codes');
        await page.keyboard.press('Escape');
        await focusReturnsTo(page, 'Klasresultaat');
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    // The context menu's second item, from the keyboard and by mouse; the focus goes back where it
    // was, or after a click on the window's area, which takes the focus, to the bar's item.
    const menuWays = [
        {name: 'Shift+F10, Down and Enter', back: 'BuAantGr', options: shiftF10, open: async (page) => {
            await page.keyboard.press('Shift+F10');
            await page.keyboard.press('ArrowDown');
            assert.equal(await focused(page), 'KlasMenuItem');
            await page.keyboard.press('Enter');
        }},
        {name: 'a right click and the item', back: 'Klasresultaat', open: async (page) => {
            await page.locator('#Label9').click({button: 'right'});
            await page.getByRole('menuitem', {name: 'Klasresultaat'}).click();
        }},
    ];
    for (const {name, back, options = {}, open: way} of menuWays) {
        test(`the context menu opens it: ${name}; Escape brings the focus back`, options, async () => {
            const page = await open();
            await page.locator('#BuAantGr').focus();
            await way(page);
            await focusReturnsTo(page, 'Codes');
            assert.equal(await focused(page), 'Codes');
            await page.keyboard.press('Escape');
            await focusReturnsTo(page, back);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }

    test('Ctrl+Return adds the pasted codes wherever the focus is in the window', async () => {
        const codes = native('runs', '12', '23', '100', '30', '100');
        const page = await open();
        await paste(page, codes[0]);
        for (const [id, code] of [['Klastabel', codes[1]], ['TrechterAantal', codes[0]]]) {
            await page.locator('#Codes').fill(code);
            await page.locator(`#${id}`).focus();
            await page.keyboard.press('Control+Enter');
            await checked(page);
            await emptied(page);
            assert.equal(await page.locator('#Codes').inputValue(), '', id);
        }
        assert.deepEqual((await readTable(page, 'Klastabel')).slice(1).map((row) => [row[code], row[status]]),
                         [[codes[0], 'geteld'], [codes[1], 'geteld'], [codes[0], 'dubbel']]);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    // A screen reader reads the current row by its name: in Firefox a row without one was only
    // "niet geselecteerd", and Delete then removed a code never heard.
    test('every row of both tables is named by its cells as the engine reads them, code and status included', async () => {
        const codes = native('runs', '11', '23', '100', '30', '100', '23', '50');
        const text = [...codes, codes[0], '23-1-1-AAAAA-AAAAA'].join(' ');
        const page = await open();
        await paste(page, text);
        const {klasTabel, klasVoorlezen, totaalVoorlezen} = native('class', ',', text);
        const rowName = (cells) => cells.filter(Boolean).join(', ');
        for (const [r, cells] of klasVoorlezen.entries()) {
            const name = rowName(cells);
            assert.ok(name.endsWith(klasTabel[r + 1][status]), name);
            assert.equal(await page.getByRole('row', {name, exact: true}).count(), 1, name);
        }
        for (const cells of totaalVoorlezen)
            assert.equal(await page.getByRole('row', {name: rowName(cells), exact: true}).count(), 1, rowName(cells));

        // Totaaltabel in focus mode: a grid whose current row the arrows move, from the first.
        const current = () => page.locator('#Totaaltabel').evaluate((table) =>
            document.getElementById(table.getAttribute('aria-activedescendant'))?.getAttribute('aria-label'));
        await page.locator('#Totaaltabel').focus();
        assert.equal(await page.getByRole('grid', {name: 'Samen, per groepsgrootte:'}).count(), 1);
        assert.equal(await current(), rowName(totaalVoorlezen[0]));
        await page.keyboard.press('ArrowDown');
        assert.equal(await current(), rowName(totaalVoorlezen[1]));
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    test('axe-core finds no violations in the window, filled and empty', async () => {
        const page = await open();
        await page.keyboard.press('Control+k');
        assert.deepEqual(await axeViolations(page, 'Form4'), []);
        await paste(page, [...native('runs', '8', '23', '100', '30', '100'), '23-1-1-AAAAA-AAAAA'].join(' '));
        await page.locator('#Klastabel').focus();
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await axeViolations(page, 'Form4'), []);
        await page.locator('#AllesWissen').click();
        assert.deepEqual(await axeViolations(page, 'KlasMelding'), []);
        await page.context().close();
    });
});
