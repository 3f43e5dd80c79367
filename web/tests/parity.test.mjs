// SPDX-License-Identifier: GPL-3.0-or-later
// The shared scripts (tests/parity/scripts.txt) played on the page, step by step as a user plays
// them, against what the engine's window controllers alone show after each step (parity_expected,
// which also writes each step out with its share codes): the size field and whether it takes
// input, the draw button, the results, the group grid, the open message or question, the sentences
// that reached the live regions during the step, the tones started, and, once their windows are
// open, the share code and the clipboard, the class window's summary, its notice of a failed save,
// both tables and the funnel's sizes and description, and the window for the questions after the
// lesson: its choices and fields, which of its controls are enabled and which parts shown, its
// message, summary, results, latest group, class grid and plot description. The desktop program
// plays the same scripts (tests/windows/parity_test.cpp).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {describe, test} from 'node:test';

import {browserName} from './browser.mjs';
import {painted, suiteBrowser} from './support.mjs';

function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set; run the tests through ctest`);
    return value;
}

const {scripts} = JSON.parse(execFileSync(required('VP_PARITY_EXPECTED'), [required('VP_PARITY_SCRIPTS')],
                                          {encoding: 'utf8', maxBuffer: 64 << 20}));

const suite = suiteBrowser();

// A step as parity_expected writes it: what, the control, and the rest (a text in the scripts'
// notation, \n a line feed and \\ a backslash).
function parse(step) {
    const [, what, control, rest] = /^(\S+) ?(\S*) ?(.*)$/s.exec(step);
    return {what, control, rest, text: rest.replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c))};
}

const keys = {Up: 'ArrowUp', Down: 'ArrowDown', Delete: 'Delete'};

// Form5's fields, which take their text when Return ends the typing.
const takenOnReturn = ['Personen', 'Dagen'];

// From now on the page keeps, in window.parity, the sentences its live regions take (a
// MutationObserver on every role=status, role=alert and aria-live element; a sentence said again
// carries a no-break space at its end so that it is a change, which is left out here) and the
// tones it starts; and its clipboard is empty.
function watch(page) {
    return page.evaluate(async () => {
        window.parity = {said: [], tones: 0};
        const regions = document.querySelectorAll('[role=status], [role=alert], [aria-live]:not([aria-live=off])');
        const observer = new MutationObserver((records) => {
            const changed = new Set();
            for (const record of records) {
                for (const region of regions) {
                    if (region.contains(record.target))
                        changed.add(region);
                }
            }
            for (const region of changed) {
                const sentence = region.textContent.replace(/\u00a0$/, '');
                if (sentence !== '')
                    window.parity.said.push(sentence);
            }
        });
        for (const region of regions)
            observer.observe(region, {childList: true, characterData: true, subtree: true});
        const start = OscillatorNode.prototype.start;
        OscillatorNode.prototype.start = function (...args) {
            window.parity.tones += 1;
            return start.apply(this, args);
        };
        await navigator.clipboard.writeText('');
    });
}

// Types one character into the size field as a key. While the message about the text so far is
// open, the field behind it takes no keys from the keyboard (a modal dialog makes the rest of the
// page inert): the character goes into the field as the desktop's test types it there, with the
// field's own input event. Counted, for the test's report.
let typedBehindMessage = 0;
async function typeCharacter(page, id, character) {
    const free = await page.evaluate((field) => !document.querySelector('dialog:modal') &&
                                                document.activeElement?.id === field, id);
    if (free) {
        await page.keyboard.type(character);
        return;
    }
    typedBehindMessage += 1;
    await page.evaluate(([field, typed]) => {
        const input = document.getElementById(field);
        input.setRangeText(typed, input.selectionStart, input.selectionEnd, 'end');
        input.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText', data: typed}));
    }, [id, character]);
}

async function play(page, step) {
    const {what, control, rest, text} = parse(step);
    // By id: a control that another window has too carries its window's name first (Form5.Trek100).
    const at = page.locator(`[id="${control}"]`);
    switch (what) {
    case 'type':
        await at.selectText();
        for (const character of text)
            await typeCharacter(page, control, character);
        if (takenOnReturn.includes(control))
            await page.keyboard.press('Enter');
        return;
    case 'paste':
        await at.fill(text);
        return;
    case 'key':
        await at.press(keys[rest]);
        return;
    case 'click':
        await at.click();
        return;
    case 'open':
        await page.keyboard.press({Form3: 'Control+g', Form4: 'Control+k', Form5: 'Control+e'}[control]);
        return;
    case 'answer':
        await page.locator('#KlasMelding').getByRole('button', {name: `${control} ${rest}`.trim(), exact: true})
            .click();
        return;
    case 'dismiss':
        await page.locator(await page.evaluate(() => (document.getElementById('Foutmelding').open ? '#FoutOK'
                                                                                                 : '#KlasMeldingJa')))
            .click();
        return;
    case 'select': {
        const rows = rest.split(',').map(Number);
        for (const [i, row] of rows.entries())
            await page.locator(`#${control} tbody tr`).nth(row).click({modifiers: i > 0 ? ['Control'] : []});
        return;
    }
    case 'choose':
        await at.selectOption(rest);
        return;
    case 'rename': {
        // The row made the current one, F2, the name typed over, Return.
        const [row, ...name] = text.split(' ');
        await page.locator(`#${control} tbody tr`).nth(Number(row)).click();
        await page.keyboard.press('F2');
        await page.keyboard.press('Control+a');
        await page.keyboard.type(name.join(' '));
        await page.keyboard.press('Enter');
        return;
    }
    default:
        throw new Error(`a step the page cannot play: ${step}`);
    }
}

// The step has had its effect: the class window's replays are done (its tables are busy until
// then), a question's answer has been carried out, and the page has painted.
async function settled(page) {
    await page.waitForFunction(() => !document.querySelector('[aria-busy="true"]'));
    await painted(page);
}

// What every control shows, by the names parity_expected gives them.
function read(page) {
    return page.evaluate(() => {
        const element = (id) => document.getElementById(id);
        const text = (id) => element(id).textContent;
        const table = (id) => Array.from(element(id).rows, (row) => Array.from(row.cells, (cell) => {
            const copy = cell.cloneNode(true);
            for (const hidden of copy.querySelectorAll('.alleen-voorlezen'))
                hidden.remove();
            return copy.textContent;
        }));
        const question = element('KlasMelding');
        const asks = question.open && !element('KlasMeldingNee').hidden;
        const field = element('EdAantal');
        const funnel = element('TrechterAantal');
        const shown = (id) => element(id).checkVisibility();
        // Form5's controls that its questions enable, and its parts by what they hold.
        const controls = ['Jaar', 'Dagen', 'Verdeling', 'VerdelingLezen', 'Personen', 'Zelfde', 'Trek1',
                          'Form5.Trek100', 'Trek10000', 'Opnieuw', 'Verjaardagen', 'VerjaardagenLezen'];
        const parts = {Verdeling: 'VerdelingDeel', Verjaardagen: 'VerjaardagenDeel',
                       Onderzoeksgrafiek: 'Onderzoeksgrafiek', Klasgroep: 'KlasgroepVak'};
        const chosen = (id) => element(id).selectedOptions[0]?.text ?? '';
        const results = {};
        for (const name of ['Groepen', 'Gunstig', 'Procent', 'Theorie', 'Helft']) {
            results[name + 'Label'] = text(name + 'Label');
            results[name] = text(name);
        }
        return {
            ...results,
            Vraag: chosen('Vraag'),
            Jaar: chosen('Jaar'),
            Zelfde: chosen('Zelfde'),
            Dagen: element('Dagen').value,
            Personen: element('Personen').value,
            aan: controls.filter((id) => !element(id).disabled).map((id) => id.replace('Form5.', '')),
            getoond: Object.keys(parts).filter((part) => shown(parts[part])),
            Samenvatting5: text('Form5.Samenvatting'),
            Melding: text('Melding'),
            LaatsteGroep: text('LaatsteGroep'),
            Klasgroep: table('Klasgroep'),
            Onderzoeksgrafiek: text('OnderzoeksgrafiekBeschrijving'),
            EdAantal: field.value,
            EdAantalAan: !field.disabled,
            BuAantGr: text('BuAantGr'),
            Labgun: text('Labgun'),
            Labproc: text('Labproc'),
            Labkans: text('Labkans'),
            Gr: table('GrTabel'),
            melding: element('Foutmelding').open ? text('FoutTekst')
                     : question.open && !asks ? text('KlasMeldingTekst') : '',
            vraag: asks ? text('KlasMeldingTekst') : '',
            piepen: window.parity.tones,
            aankondigingen: window.parity.said,
            Deelcode: element('Deelcode').value,
            Klassen: Array.from(element('Klas').options, (option) => option.text),
            Klas: chosen('Klas'),
            KlasNaam: element('KlasNaam').value,
            Samenvatting: text('Samenvatting'),
            Opslagmelding: text('Opslagmelding'),
            Klastabel: table('Klastabel'),
            Totaaltabel: table('Totaaltabel'),
            TrechterAantallen: Array.from(funnel.options, (option) => option.text),
            TrechterAantal: funnel.value,
            TrechterBeschrijving: text('TrechterBeschrijving'),
        };
    });
}

// The clipboard's text once it holds the expected one (the page writes it asynchronously), or,
// where it does not come, what it holds.
async function clipboard(page, expected) {
    try {
        await page.waitForFunction((text) => navigator.clipboard.readText().then((t) => t === text), expected);
    } catch {
        // read below, for the assertion's message
    }
    return page.evaluate(() => navigator.clipboard.readText());
}

// What the page says after a step: Firefox and Chromium say a choice's new item themselves, and
// the window leaves the item out of the sentence it says there ("366 dagen. ...", "Klas 1: 3 codes").
function heard(expect, step) {
    const item = browserName !== 'webkit' && step.match(/^choose \S+ (.+)$/)?.[1];
    if (!item || !expect.aankondigingen)
        return expect;
    const begint = (zin) => ['. ', ': '].some((na) => zin.startsWith(item + na));
    const zonder = (zin) => (begint(zin) ? zin.slice(item.length + 2) : zin);
    return {...expect, aankondigingen: expect.aankondigingen.map(zonder)};
}

describe(`the shared scripts in ${browserName}`, () => {
    for (const {name, steps} of scripts) {
        test(name, async (t) => {
            typedBehindMessage = 0;
            const page = await suite.open();
            await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
            await watch(page);
            for (const {step, expect} of steps) {
                await page.evaluate(() => {
                    window.parity.said = [];
                    window.parity.tones = 0;
                });
                await play(page, step);
                await settled(page);
                const all = await read(page);
                if ('klembord' in expect)
                    all.klembord = await clipboard(page, expect.klembord);
                const shown = Object.fromEntries(Object.keys(expect).map((key) => [key, all[key]]));
                assert.deepEqual(shown, heard(expect, step), step);
            }
            assert.deepEqual(page.errors, []);
            await page.context().close();
            if (typedBehindMessage > 0)
                t.diagnostic(`${typedBehindMessage} characters went into the size field behind an open message`);
        });
    }
});
