// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's speed in headless Chromium: its size, its first paint after opening the file, and
// the cost of a draw click at n = 60 until that draw is painted. Run by hand from the source tree,
// after tools/test (or npm ci in web/ and a build with Emscripten):
//     node bench/web_bench.mjs build/test-gcc/web/verjaardagsprobleem.html [opens] [clicks] [BEFORE.html]
// With BEFORE.html (an earlier build of the page), that page is opened in turn with this one, so
// that a change's first paint is compared under the same load.
// Targets: page at most 250 KB, first paint within 2.2 times a one-line page's in the same run, a
// click handled and painted in 4 ms. A few more opens are traced: where the renderer's main thread
// spends its time before the first paint, by Chromium's own event names.
// These are wall times: they grow with whatever else the machine runs, so note its load average.
import {mkdtempSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {loadavg, tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {launch} from '../web/tests/browser.mjs';

const [file, opens = '20', clicks = '300', before] = process.argv.slice(2);
if (!file) {
    console.error('usage: node bench/web_bench.mjs PAGE.html [opens] [clicks] [BEFORE.html]');
    process.exit(2);
}
const url = pathToFileURL(file).href;
const beforeUrl = before && pathToFileURL(before).href;

// Two floors, opened in turn with the page so that all see the same load: a page with one line
// of text, and the page's own window as it stands after start, saved without its scripts (what
// laying out and painting the window costs by itself).
const floorFolder = mkdtempSync(join(tmpdir(), 'web_bench_'));
const bareFile = join(floorFolder, 'bare.html');
writeFileSync(bareFile, '<!DOCTYPE html><html lang="nl"><meta charset="utf-8"><title>x</title>' +
                        '<p>Aantal personen (n) in de groep :</p></html>');
const bareUrl = pathToFileURL(bareFile).href;
const staticFile = join(floorFolder, 'static.html');

function summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return `median ${at(0.5).toFixed(2)}, p95 ${at(0.95).toFixed(2)}, max ${sorted.at(-1).toFixed(2)} ms`;
}

const browser = await launch();

// Opening the file: times on the page's own clock from the start of the navigation. The window is
// built into the file, so the first contentful paint shows the whole window; the engine starts
// after it (ready: once the engine has confirmed the window, on the page only).
async function open(address, {engine = false} = {}) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(address);
    const times = await page.evaluate((engine) => new Promise((resolve) => {
        const read = () => {
            const paint = performance.getEntriesByName('first-contentful-paint')[0];
            const ready = performance.getEntriesByName('verjaardagsprobleem-klaar')[0];
            if (!paint || (engine && !ready))
                return requestAnimationFrame(read);
            resolve({paint: paint.startTime, ready: ready?.startTime});
        };
        read();
    }), engine);
    await context.close();
    return times;
}
{
    const page = await browser.newPage();
    await page.goto(url);
    await page.locator('#scherm.klaar').waitFor();
    writeFileSync(staticFile, await page.evaluate(() => {
        for (const script of document.querySelectorAll('script'))
            script.remove();
        return '<!DOCTYPE html>' + document.documentElement.outerHTML;
    }));
    await page.close();
}
const staticUrl = pathToFileURL(staticFile).href;

// The renderer's main thread from the start of the navigation to the first contentful paint, in
// one traced open: each trace event's own time (its duration less its children's), summed by name.
const traceCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute',
                         'v8.wasm', 'blink.user_timing', 'loading', 'navigation'];
async function traceOpen(address) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await browser.startTracing(page, {categories: traceCategories});
    await page.goto(address);
    await page.evaluate(() => new Promise((resolve) => {
        const read = () => (performance.getEntriesByName('first-contentful-paint').length ? resolve()
                                                                                          : requestAnimationFrame(read));
        read();
    }));
    const {traceEvents} = JSON.parse((await browser.stopTracing()).toString());
    await context.close();

    const paint = traceEvents.find((e) => e.name === 'firstContentfulPaint');
    const start = traceEvents.find((e) => e.name === 'navigationStart' && e.pid === paint.pid &&
                                          e.args?.data?.isLoadingMainFrame);
    const main = traceEvents.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.pid === paint.pid &&
                                         e.args.name === 'CrRendererMain');
    const events = traceEvents.filter((e) => e.ph === 'X' && e.pid === paint.pid && e.tid === main.tid &&
                                             e.ts >= (start ?? paint).ts - 50000 && e.ts < paint.ts)
        .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const own = new Map();
    const stack = [];
    for (const event of events) {
        while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= event.ts)
            stack.pop();
        const end = Math.min(event.ts + (event.dur ?? 0), paint.ts);
        const time = (end - event.ts) / 1000;
        own.set(event.name, (own.get(event.name) ?? 0) + time);
        if (stack.length)
            own.set(stack.at(-1).name, own.get(stack.at(-1).name) - time);
        stack.push(event);
    }
    own.set('(first contentful paint)', (paint.ts - (start ?? paint).ts) / 1000);
    return own;
}
const traced = {page: [], window: [], bare: []};
for (let i = 0; i < 5; ++i) {
    traced.page.push(await traceOpen(url));
    traced.window.push(await traceOpen(staticUrl));
    traced.bare.push(await traceOpen(bareUrl));
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function breakdown(runs) {
    const names = new Set(runs.flatMap((run) => [...run.keys()]));
    return [...names].map((name) => [name, median(runs.map((run) => run.get(name) ?? 0))])
        .filter(([, time]) => time >= 2).sort((a, b) => b[1] - a[1]).slice(0, 14);
}
const firstPaint = [];
const ready = [];
const bareFirstPaint = [];
const staticFirstPaint = [];
const beforeFirstPaint = [];
const beforeReady = [];
for (let i = 0; i < Number(opens); ++i) {
    const times = await open(url, {engine: true});
    firstPaint.push(times.paint);
    ready.push(times.ready);
    bareFirstPaint.push((await open(bareUrl)).paint);
    staticFirstPaint.push((await open(staticUrl)).paint);
    if (beforeUrl) {
        const earlier = await open(beforeUrl, {engine: true});
        beforeFirstPaint.push(earlier.paint);
        beforeReady.push(earlier.ready);
    }
}
rmSync(floorFolder, {recursive: true});

// A draw click at n = 60, with real mouse clicks through the browser's input. Wall time: the
// click's dispatch (the engine's draw and the page's update, from a listener before the page's to
// one after it) plus the next frame's rendering (style, layout and paint, from the frame's start to
// the task after it); the wait for the frame to start is not the page's.
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(url);
await page.locator('#scherm.klaar').waitFor();
await page.locator('#EdAantal').fill('60');
await page.evaluate(() => {
    window.benchClicks = [];
    let start = 0;
    window.addEventListener('click', () => {
        start = performance.now();
    }, {capture: true});
    window.addEventListener('click', () => {
        const handled = performance.now() - start;
        requestAnimationFrame(() => {
            const frame = performance.now();
            setTimeout(() => window.benchClicks.push({handled, painted: performance.now() - frame}));
        });
    });
});
const button = await page.locator('#BuAantGr').boundingBox();
const x = button.x + button.width / 2;
const y = button.y + button.height / 2;
for (let i = 0; i < Number(clicks); ++i) {
    await page.mouse.click(x, y);
    await page.waitForFunction((n) => window.benchClicks.length > n, i, {polling: 'raf'});
}
const measured = await page.evaluate(() => window.benchClicks);
const groups = await page.locator('#BuAantGr').textContent();
await browser.close();

console.log(`page: ${statSync(file).size} bytes; load average ${loadavg().map((l) => l.toFixed(1)).join(' ')}`);
console.log(`opening the file (${opens} times), from the start of navigation:`);
console.log(`  first contentful paint, wall   ${summary(firstPaint)}`);
console.log(`  engine ready, texts in, wall   ${summary(ready)}`);
console.log(`  the window without its scripts ${summary(staticFirstPaint)}`);
console.log(`  a bare page with one line      ${summary(bareFirstPaint)}`);
console.log(`  first paint / bare page's       ${(median(firstPaint) / median(bareFirstPaint)).toFixed(2)} (medians)`);
if (beforeUrl) {
    console.log(`the earlier page, opened in turn (${statSync(before).size} bytes):`);
    console.log(`  first contentful paint, wall   ${summary(beforeFirstPaint)}`);
    console.log(`  engine ready, texts in, wall   ${summary(beforeReady)}`);
    console.log(`  first paint / bare page's       ${(median(beforeFirstPaint) / median(bareFirstPaint)).toFixed(2)} (medians)`);
}
for (const [what, runs] of [['the page', traced.page], ['the window without its scripts', traced.window],
                            ['the bare page', traced.bare]]) {
    console.log(`traced, ${what}: main thread before the first paint, own time, median of ${runs.length} (ms):`);
    for (const [name, time] of breakdown(runs))
        console.log(`  ${name.padEnd(30)} ${time.toFixed(1)}`);
}
console.log(`draw click at n = 60 (${measured.length} clicks, ${groups}):`);
console.log(`  handled, wall                  ${summary(measured.map((m) => m.handled))}`);
console.log(`  rendered, wall                 ${summary(measured.map((m) => m.painted))}`);
console.log(`  handled and rendered, wall     ${summary(measured.map((m) => m.handled + m.painted))}`);
