// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tests share: where the page and the native engine's expectations are, and how to
// read the page's grids and texts.
import {execFileSync} from 'node:child_process';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

import {after, before} from 'node:test';

import {browserName, fixedSeed, launch, openPage} from './browser.mjs';

function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set; run the tests through ctest`);
    return value;
}

export const pageUrl = pathToFileURL(required('VP_PAGE')).href;

// One browser for a suite's tests, started before the first and closed after the last. open()
// opens the page under test with its errors watched (openWatched).
export function suiteBrowser() {
    const suite = {browser: null, open: (options) => openWatched(suite.browser, options)};
    before(async () => {
        suite.browser = await launch();
    });
    after(async () => {
        await suite.browser?.close();
    });
    return suite;
}

// The page in its own context, so no test sees another's state, with the page's uncaught errors
// kept in page.errors for the test to check.
export async function openWatched(browser, options) {
    const page = await openPage(browser, pageUrl, options);
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    return page;
}

// The native engine's results for the page's fixed seed (web_expected, built by the same CMake).
export function expected(separator, size, draws, ...texts) {
    const output = execFileSync(required('VP_EXPECTED'),
                                [String(fixedSeed), separator, size, String(draws), ...texts],
                                {encoding: 'utf8', maxBuffer: 64 << 20});
    return JSON.parse(output);
}

// A grid on the page as rows of cell texts, the header row included; hidden header names, which
// only a screen reader reads, are left out as the engine's table does not have them.
export function readGrid(page, id) {
    return page.evaluate((gridId) => {
        const rows = document.querySelectorAll(`#${gridId} tr`);
        return Array.from(rows, (row) => Array.from(row.cells, (cell) => {
            const copy = cell.cloneNode(true);
            for (const hidden of copy.querySelectorAll('.alleen-voorlezen'))
                hidden.remove();
            return copy.textContent;
        }));
    }, id);
}

// Everything the main window shows about the experiment's state.
export async function readState(page) {
    return {
        knop: await page.locator('#BuAantGr').textContent(),
        gunstig: await page.locator('#Labgun').textContent(),
        procent: await page.locator('#Labproc').textContent(),
        kans: await page.locator('#Labkans').textContent(),
        vergrendeld: await page.locator('#EdAantal').isDisabled(),
        nadruk: await page.locator('#uitslag').evaluate((e) => e.classList.contains('nadruk')),
        groepTabel: await readGrid(page, 'Gr'),
        // What a screen reader reads as the draw button's description.
        samenvatting: await page.locator('#BuAantGrSamenvatting').textContent(),
    };
}

// The engine's state as readState gives it.
export function shown(state) {
    const {knop, gunstig, procent, kans, vergrendeld, nadruk, groepTabel, samenvatting} = state;
    return {knop, gunstig, procent, kans, vergrendeld, nadruk, groepTabel, samenvatting};
}

// Resolves once the page has painted what it scheduled: its own frame callbacks run first.
export function painted(page) {
    return page.evaluate(() => new Promise((resolve) => {
        requestAnimationFrame(() => requestAnimationFrame(resolve));
    }));
}

// How many pixels differ between two screenshots (PNG) of the same size, counted in the page.
export function differingPixels(page, png, otherPng) {
    return page.evaluate(async ([a, b]) => {
        const pixels = async (base64) => {
            const image = new Image();
            image.src = 'data:image/png;base64,' + base64;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            return context.getImageData(0, 0, image.width, image.height).data;
        };
        const [first, second] = [await pixels(a), await pixels(b)];
        if (first.length !== second.length)
            return Infinity;
        let differing = 0;
        for (let i = 0; i < first.length; i += 4) {
            if (first[i] !== second[i] || first[i + 1] !== second[i + 1] || first[i + 2] !== second[i + 2])
                ++differing;
        }
        return differing;
    }, [png.toString('base64'), otherPng.toString('base64')]);
}

// A plot as painted (the course plot Grafiek or the funnel Trechter), read back from its canvas
// after the page's frame, with the page's own mapping: the plot's area and the groups across it.
export async function readPlot(page, id) {
    await painted(page);
    const plot = await page.locator(`#${id}`).evaluate((canvas) => {
        const [left, top, width, height] = canvas.dataset.vlak.split(' ').map(Number);
        // The pixels as one base64 text: a list of a million numbers is slow to send over
        // WebDriver BiDi, which describes each number on its own.
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let bytes = '';
        for (let at = 0; at < data.length; at += 8192)
            bytes += String.fromCharCode(...data.subarray(at, at + 8192));
        return {
            area: {left, top, width, height},
            across: Number(canvas.dataset.over),
            logarithmic: canvas.dataset.log === '1',
            scale: canvas.width / canvas.clientWidth,
            pixels: btoa(bytes),
            columns: canvas.width,
        };
    });
    return {...plot, pixels: Buffer.from(plot.pixels, 'base64')};
}

// The dark pixels below the plot's area (read by readPlot): the ticks' columns (just under the
// axis) and the middle of every number under them (the first band of dark rows below the ticks),
// in canvas pixels; and how tall the numbers stand, in CSS pixels.
export function axisInk(plot) {
    const {area, scale, pixels, columns} = plot;
    const dark = (x, y) => {
        const at = (y * columns + x) * 4;
        return pixels[at] < 140 && pixels[at + 1] < 140 && pixels[at + 2] < 140;
    };
    const left = Math.floor((area.left - 8) * scale);
    const right = Math.min(columns - 1, Math.ceil((area.left + area.width + 30) * scale));
    const bottom = Math.ceil((area.top + area.height) * scale);
    const darkRow = (y) => {
        for (let x = left; x <= right; ++x)
            if (dark(x, y))
                return true;
        return false;
    };
    // Runs of columns with ink in rows from..to, as their middles; gaps of a few pixels part them.
    const middles = (from, to, gap) => {
        const found = [];
        let start = -1;
        let last = -1;
        for (let x = left; x <= right; ++x) {
            let ink = false;
            for (let y = from; y <= to && !ink; ++y)
                ink = dark(x, y);
            if (!ink)
                continue;
            if (start >= 0 && x - last > gap) {
                found.push((start + last) / 2);
                start = -1;
            }
            if (start < 0)
                start = x;
            last = x;
        }
        if (start >= 0)
            found.push((start + last) / 2);
        return found;
    };
    const tickRow = bottom + Math.round(2 * scale);
    // Left of the axis, the lowest percentage's number reaches down beside the ticks.
    const ticks = middles(tickRow, tickRow, 1).filter((x) => x >= (area.left - 1) * scale);
    let y = tickRow;
    while (darkRow(y))
        ++y;
    while (!darkRow(y))
        ++y;
    const top = y;
    while (darkRow(y))
        ++y;
    return {ticks, labels: middles(top, y - 1, Math.round(4 * scale)), numberHeight: (y - top) / scale};
}

// The canvas pixel at which the plot puts the point of that many groups and that percentage;
// round: from the plot's fractional position to a pixel.
export function plotPixel(plot, groups, percent, round) {
    const {area, across, scale, logarithmic} = plot;
    // On a logarithmic axis from 1 every power of ten takes the same length.
    const share = logarithmic ? Math.log10(Math.max(groups, 1)) / Math.log10(across) : groups / across;
    return {
        x: round((area.left + share * area.width) * scale),
        y: round((area.top + area.height - (percent / 100) * area.height) * scale),
    };
}

// The red, green and blue of the pixel at the point of that many groups and that percentage.
export function colourAt(plot, groups, percent) {
    const {x, y} = plotPixel(plot, groups, percent, Math.round);
    const at = (y * plot.columns + x) * 4;
    return Array.from(plot.pixels.subarray(at, at + 3));
}

// The person numbers in the group grid, in person order.
export async function personNumbers(page) {
    const grid = await readGrid(page, 'Gr');
    const numbers = [];
    for (const column of [0, 4])
        for (const row of grid.slice(1))
            if (row[column] !== '')
                numbers.push(Number(row[column]));
    return numbers;
}

// The texts of the grids' cells that their cell cuts off.
export function cutCells(page) {
    return page.evaluate(() => Array.from(document.querySelectorAll('.raster td, .raster th'),
                                          (cell) => (cell.scrollWidth > cell.clientWidth ? cell.textContent : null))
        .filter((text) => text !== null));
}

// From now on window.tones counts the tones the page starts.
export function countTones(page) {
    return page.evaluate(() => {
        window.tones = 0;
        const start = OscillatorNode.prototype.start;
        OscillatorNode.prototype.start = function (...args) {
            window.tones += 1;
            return start.apply(this, args);
        };
    });
}

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// What axe-core finds wrong in the page, or only in the element with that id: each rule broken,
// with the elements that break it.
export async function axeViolations(page, id) {
    if (!(await page.evaluate(() => 'axe' in window)))
        await page.addScriptTag({path: axePath});
    const results = await page.evaluate((root) => axe.run(root ? document.getElementById(root) : document), id);
    return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(', ')})`);
}

// Types a size into the main window's size field as a user does: what is there selected and
// erased, then the text key by key, so that each key applies as it comes.
export async function typeSize(page, text) {
    await page.locator('#EdAantal').selectText();
    await page.keyboard.press('Backspace');
    await page.locator('#EdAantal').pressSequentially(text);
}

// Whether the window (a dialog element: Form3, Form4, Form5, Foutmelding) with that id is open.
export const windowOpen = (page, id) => page.locator(`#${id}`).evaluate((d) => d.open);

// The id of the element that has the focus.
export const focused = (page) => page.evaluate(() => document.activeElement?.id);

// Waits until the element with that id has the focus: a dialog's close event gives it back after
// the key that closed it, and Firefox's field takes it a frame after its window (ModalWindow).
export const focusReturnsTo = (page, id) =>
    page.waitForFunction((expected) => document.activeElement?.id === expected, id);

// Firefox and WebKitGTK turn Shift+F10 into a context menu in their window layer, which WebDriver's
// keys pass by; with real keys (xdotool under Xvfb) Firefox opens the page's menu there as Chromium.
export const shiftF10 = {skip: browserName !== 'chromium' && `WebDriver's Shift+F10 makes no context menu in ${browserName}`};

export const range = (from, to) => Array.from({length: to - from + 1}, (_, i) => from + i);

// The contrast of two colours [r, g, b], from 1 to 21, by the relative luminance that WCAG
// defines.
export function contrast(a, b) {
    const luminance = (colour) => {
        const [r, g, b] = colour.map((channel) => {
            const c = channel / 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

// Every visible text of the page with its colour and the colour behind it (the first ancestor
// with a background colour, the formula's paper for its text), and the fields with their
// values: [{text, id, colour, background}], the colours as [r, g, b].
export function textColours(page) {
    return page.evaluate(() => {
        const rgb = (text) => {
            const parts = text.match(/[\d.]+/g)?.map(Number) ?? [0, 0, 0, 0];
            return {colour: parts.slice(0, 3), alpha: parts.length > 3 ? parts[3] : 1};
        };
        const behind = (element) => {
            for (let box = element; box; box = box.parentElement) {
                const {colour, alpha} = rgb(getComputedStyle(box).backgroundColor);
                if (alpha > 0.5)
                    return colour;
            }
            return rgb(getComputedStyle(document.documentElement).backgroundColor).colour;
        };
        const found = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (!node.data.trim() || element.closest('.alleen-voorlezen, noscript, script, style, #tekstproef') ||
                !element.checkVisibility({visibilityProperty: true}))
                continue;
            const inFormula = element.closest('svg');
            found.push({
                text: node.data.trim().slice(0, 40),
                id: element.id || element.closest('[id]')?.id,
                colour: rgb(getComputedStyle(element)[inFormula ? 'fill' : 'color']).colour,
                background: inFormula ? rgb(getComputedStyle(inFormula.querySelector('rect')).fill).colour
                                      : behind(element),
            });
        }
        for (const field of document.querySelectorAll('input[type=text], input:not([type]), textarea')) {
            if (field.value && field.checkVisibility({visibilityProperty: true}))
                found.push({text: field.value, id: field.id, colour: rgb(getComputedStyle(field).color).colour,
                            background: behind(field)});
        }
        return found;
    });
}

// What WebKitGTK's driver cannot give a page (webkit.mjs), each as a test's skip: a touch screen
// (GTK under Xvfb has none to emulate, and its WebDriver no touch input), and printing (its
// WebDriver has no Print command and cannot show the print rules on screen). A page narrower than
// MiniBrowser's window (447 pixels) it does give, in a frame of that size: narrow is false.
export const webkitLacks = {
    touch: browserName === 'webkit' && 'WebKitGTK under Xvfb has no touch screen to give a page',
    narrow: () => false,
    print: browserName === 'webkit' && 'WebKitGTK\'s WebDriver can neither print nor show the print rules',
};
