// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's speed in headless Chromium: its size, its first paint after opening the file, its
// engine's start against a floor page's, the cost of a draw click at n = 60 until that draw is
// painted, the course window's 1000 groups, and Verder onderzoeken's 10.000 groepen drawn in time
// slices against the same work at once. Run by hand from the source tree, after tools/test (or npm
// ci in web/ and a build with Emscripten):
//     node bench/web_bench.mjs build/test-gcc/web/verjaardagsprobleem.html [opens] [clicks] [BEFORE.html]
// With BEFORE.html (an earlier build of the page), that page is opened in turn with this one, so
// that a change's first paint and start are compared under the same load. With 0 clicks, only the
// opening of the file is measured.
// Targets: page at most 250 KB, first paint within 2.2 times a one-line page's in the same run, the
// engine ready within 2 times a one-line page's that unpacks and compiles the same engine and calls
// it once (the engine floor), at full speed and with the processor four times slower (Chromium's
// own throttling, as on a slow school laptop), a click handled and painted in 4 ms, 10.000 groepen
// within 1.5 times the same work at once and no task of it longer than 50 ms. A few more opens are
// traced: where the renderer's main thread spends its time before the first paint, and at four
// times slower before the engine is ready, by Chromium's own event names and the page's marks.
// These are wall times: they grow with whatever else the machine runs, so note its load average.
import {mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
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
// The engine floor: a page with one line of text and the page's own packed engine blocks, which
// it unpacks (as packed-block.js does, by the browser's own decoders), runs and compiles, and
// calls once; then it sets the mark the page sets once its engine is ready.
const engineFloorFile = join(floorFolder, 'engine-floor.html');
{
    const html = readFileSync(file, 'utf8');
    const block = (id) => html.match(new RegExp(`<script type="application/octet-stream" id="${id}">[^<]*</script>`))[0];
    writeFileSync(engineFloorFile,
                  '<!DOCTYPE html><html lang="nl"><meta charset="utf-8"><title>x</title>' +
                  '<p>Aantal personen (n) in de groep :</p>' + block('engineWasm') + block('engineScript') +
                  `<script>(async () => {
    const unpack = (id) => {
        const text = document.getElementById(id).textContent.trim();
        const packed = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(text)
            : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
        const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
        return new Response(stream).arrayBuffer();
    };
    const [script, wasmBinary] = await Promise.all(['engineScript', 'engineWasm'].map(unpack));
    const element = document.createElement('script');
    element.textContent = new TextDecoder().decode(script);
    document.body.append(element);
    const engine = await globalThis.VerjaardagsEngine({wasmBinary});
    document.title = engine.VasteTekst('Form1');
    performance.mark('verjaardagsprobleem-klaar');
})();</script></html>`);
}
const engineFloorUrl = pathToFileURL(engineFloorFile).href;

function summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return `median ${at(0.5).toFixed(2)}, p95 ${at(0.95).toFixed(2)}, max ${sorted.at(-1).toFixed(2)} ms`;
}

const browser = await launch();

// Opening the file: times on the page's own clock from the start of the navigation. The window is
// built into the file, so the first contentful paint shows the whole window; the engine starts
// after it (ready: once the engine has confirmed the window, on the page only).
// slower: Chromium's processor throttling, set before the navigation.
async function open(address, {engine = false, slower = 1} = {}) {
    const context = await browser.newContext();
    const page = await context.newPage();
    if (slower !== 1)
        await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', {rate: slower});
    await page.goto(address);
    const times = await page.evaluate((engine) => new Promise((resolve) => {
        const read = () => {
            const paint = performance.getEntriesByName('first-contentful-paint')[0];
            const ready = performance.getEntriesByName('verjaardagsprobleem-klaar')[0];
            if (!paint || (engine && !ready))
                return requestAnimationFrame(read);
            const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
            resolve({paint: paint.startTime, ready: ready?.startTime, marks});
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

// The renderer's main thread from the start of the navigation to the first contentful paint (or,
// with ready, to the page's mark that its engine is ready), in one traced open: each trace event's
// own time (its duration less its children's), summed by name; with the page's own marks.
const traceCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute',
                         'v8.wasm', 'blink.user_timing', 'loading', 'navigation'];
async function traceOpen(address, {ready = false, slower = 1} = {}) {
    const context = await browser.newContext();
    const page = await context.newPage();
    if (slower !== 1)
        await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', {rate: slower});
    await browser.startTracing(page, {categories: traceCategories});
    await page.goto(address);
    const marks = await page.evaluate((ready) => new Promise((resolve) => {
        const read = () => {
            if (!performance.getEntriesByName('first-contentful-paint').length ||
                (ready && !performance.getEntriesByName('verjaardagsprobleem-klaar').length))
                return requestAnimationFrame(read);
            resolve(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
        };
        read();
    }), ready);
    const {traceEvents} = JSON.parse((await browser.stopTracing()).toString());
    await context.close();

    const paint = traceEvents.find((e) => e.name === 'firstContentfulPaint');
    const start = traceEvents.find((e) => e.name === 'navigationStart' && e.pid === paint.pid &&
                                          e.args?.data?.isLoadingMainFrame);
    const main = traceEvents.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.pid === paint.pid &&
                                         e.args.name === 'CrRendererMain');
    const readyAt = marks.find(([name]) => name === 'verjaardagsprobleem-klaar')?.[1];
    const endTs = ready && start ? start.ts + readyAt * 1000 : paint.ts;
    const events = traceEvents.filter((e) => e.ph === 'X' && e.pid === paint.pid && e.tid === main.tid &&
                                             e.ts >= (start ?? paint).ts - 50000 && e.ts < endTs)
        .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const own = new Map();
    const stack = [];
    for (const event of events) {
        while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= event.ts)
            stack.pop();
        const end = Math.min(event.ts + (event.dur ?? 0), endTs);
        const time = (end - event.ts) / 1000;
        own.set(event.name, (own.get(event.name) ?? 0) + time);
        if (stack.length)
            own.set(stack.at(-1).name, own.get(stack.at(-1).name) - time);
        stack.push(event);
    }
    own.set('(first contentful paint)', (paint.ts - (start ?? paint).ts) / 1000);
    if (ready) {
        for (const [name, time] of marks)
            own.set(`mark ${name}`, time);
    }
    return own;
}
const traced = {page: [], window: [], bare: [], start: [], floorStart: []};
for (let i = 0; i < 5; ++i) {
    traced.page.push(await traceOpen(url));
    traced.window.push(await traceOpen(staticUrl));
    traced.bare.push(await traceOpen(bareUrl));
    traced.start.push(await traceOpen(url, {ready: true, slower: 4}));
    traced.floorStart.push(await traceOpen(engineFloorUrl, {ready: true, slower: 4}));
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function breakdown(runs, count = 14) {
    const names = new Set(runs.flatMap((run) => [...run.keys()]));
    const all = [...names].map((name) => [name, median(runs.map((run) => run.get(name) ?? 0))]);
    return [...all.filter(([name, time]) => !name.startsWith('mark ') && time >= 2)
        .sort((a, b) => b[1] - a[1]).slice(0, count),
            ...all.filter(([name]) => name.startsWith('mark ')).sort((a, b) => a[1] - b[1])];
}
const firstPaint = [];
const ready = [];
const bareFirstPaint = [];
const staticFirstPaint = [];
const beforeFirstPaint = [];
const beforeReady = [];
// The engine's start, at full speed and four times slower, in turn with the engine floor's.
const starts = {page: {1: [], 4: []}, floor: {1: [], 4: []}, before: {1: [], 4: []}};
for (let i = 0; i < Number(opens); ++i) {
    const times = await open(url, {engine: true});
    firstPaint.push(times.paint);
    ready.push(times.ready);
    starts.page[1].push(times.ready);
    bareFirstPaint.push((await open(bareUrl)).paint);
    staticFirstPaint.push((await open(staticUrl)).paint);
    starts.floor[1].push((await open(engineFloorUrl, {engine: true})).ready);
    if (beforeUrl) {
        const earlier = await open(beforeUrl, {engine: true});
        beforeFirstPaint.push(earlier.paint);
        beforeReady.push(earlier.ready);
        starts.before[1].push(earlier.ready);
        starts.before[4].push((await open(beforeUrl, {engine: true, slower: 4})).ready);
    }
    starts.page[4].push((await open(url, {engine: true, slower: 4})).ready);
    starts.floor[4].push((await open(engineFloorUrl, {engine: true, slower: 4})).ready);
}
rmSync(floorFolder, {recursive: true});
if (Number(clicks) === 0) {
    await browser.close();
    printOpening();
    process.exit(0);
}
// What the opening of the file measured.
function printOpening() {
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
    console.log(`the engine ready, from the start of navigation, in turn with the engine floor (${opens} times):`);
    for (const slower of [1, 4]) {
        const speed = slower === 1 ? 'full speed' : `${slower} times slower`;
        console.log(`  ${speed}: page            ${summary(starts.page[slower])}`);
        console.log(`  ${speed}: engine floor    ${summary(starts.floor[slower])}`);
        console.log(`  ${speed}: page / floor     ${(median(starts.page[slower]) / median(starts.floor[slower])).toFixed(2)} (medians)`);
        if (beforeUrl) {
            console.log(`  ${speed}: earlier page    ${summary(starts.before[slower])}`);
            console.log(`  ${speed}: earlier / floor  ${(median(starts.before[slower]) / median(starts.floor[slower])).toFixed(2)} (medians)`);
        }
    }
    for (const [what, runs, until] of [['the page', traced.page, 'the first paint'],
                                       ['the window without its scripts', traced.window, 'the first paint'],
                                       ['the bare page', traced.bare, 'the first paint'],
                                       ['the page, 4 times slower', traced.start, 'the engine is ready'],
                                       ['the engine floor, 4 times slower', traced.floorStart, 'the engine is ready']]) {
        console.log(`traced, ${what}: main thread until ${until}, own time, median of ${runs.length} (ms):`);
        for (const [name, time] of breakdown(runs, until === 'the first paint' ? 14 : 24))
            console.log(`  ${name.padEnd(30)} ${time.toFixed(1)}`);
    }
}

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

// The course window's largest batch, 1000 groups at n = 60, drawn in one call: the click's own
// time (its dispatch), which stays below a frame's.
await page.keyboard.press('Control+g');
const course = [];
for (let i = 0; i < 30; ++i) {
    await page.locator('#Trek1000').click();
    course.push((await page.evaluate(() => window.benchClicks.at(-1))).handled);
    await page.waitForFunction((n) => window.benchClicks.length > n, measured.length + i, {polling: 'raf'});
}
await context.close();

// "10.000 groepen" in Verder onderzoeken, drawn in time slices: from the click (a real one, through
// the browser's input) to the window showing the whole batch, against its floor, the same 10.000
// groups drawn by one call of a controller of the page's engine (a second one, set alike), taken
// in turn in the same run. Two cases: 1000 persons and two on one day (the usual), and the
// longest, the first day that five share in a year of 10.000 days. A traced pass gives the
// renderer's longest task meanwhile and how long its main thread was busy with the batch.
const batchCases = [
    {name: '10.000 groepen, n = 1000, k = 2', reps: 30, steps: [['type', 'Personen', '1000']]},
    {name: '10.000 groepen, first day five share, 10.000 days', reps: 10,
     steps: [['choose', 'Vraag', 'Eerste gedeelde verjaardag'], ['choose', 'Jaar', 'Zelf kiezen'],
             ['type', 'Dagen', '10000'], ['choose', 'Zelfde', 'vijf']]},
];
async function openForm5() {
    const form5 = await (await browser.newContext({locale: 'nl-NL', viewport: {width: 1366, height: 768}})).newPage();
    await form5.goto(url);
    await form5.locator('#scherm.klaar').waitFor();
    await form5.keyboard.press('Control+e');
    await form5.locator('#Form5[open]').waitFor();
    // A second engine of the page's own, for the floor.
    await form5.evaluate(async () => {
        const bytes = Uint8Array.from(atob(document.getElementById('engineWasm').textContent.trim()),
                                      (c) => c.charCodeAt(0));
        const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
        const wasmBinary = await new Response(stream).arrayBuffer();
        window.floorEngine = await globalThis.VerjaardagsEngine({wasmBinary});
        window.benchBatch = {start: 0};
        window.addEventListener('click', () => {
            window.benchBatch.start = performance.now();
        }, {capture: true});
    });
    return form5;
}
async function setUp(form5, {steps}) {
    for (const [what, id, value] of steps) {
        const at = form5.locator(`[id="${id}"]`);
        if (what === 'choose') {
            await at.selectOption(value);
        } else {
            await at.fill(value);
            await at.press('Enter');
        }
    }
    // The second controller set as the window is.
    await form5.evaluate(() => {
        const control = new window.floorEngine.Onderzoekvenster(',');
        const shown = (id) => document.getElementById(id);
        control.VraagChange(shown('Vraag').selectedIndex);
        control.JaarChange(shown('Jaar').selectedIndex);
        control.DagenChange(shown('Dagen').value);
        control.PersonenChange(shown('Personen').value);
        control.ZelfdeChange(shown('Zelfde').selectedIndex);
        window.floorControl = control;
    });
}
// A click from a fresh start (Opnieuw): its wall time up to the window's count of groups.
async function clicked(form5, box, count) {
    await form5.locator('#Opnieuw').click();
    await form5.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
    await form5.evaluate((count) => {
        const groepen = document.getElementById('Groepen');
        window.benchBatch.done = new Promise((resolve) => {
            const observer = new MutationObserver(() => {
                if (groepen.textContent.replace(/\D/g, '') === count) {
                    observer.disconnect();
                    resolve(performance.now() - window.benchBatch.start);
                }
            });
            observer.observe(groepen, {childList: true, characterData: true, subtree: true});
        });
    }, String(count));
    await form5.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    return form5.evaluate(() => window.benchBatch.done);
}
// The same draws in one call of the second controller.
function oneCall(form5) {
    return form5.evaluate(() => {
        window.floorControl.OpnieuwClick();
        const begin = performance.now();
        window.floorControl.TrekClick(10000);
        return performance.now() - begin;
    });
}
const batchResults = [];
for (const batchCase of batchCases) {
    const form5 = await openForm5();
    await setUp(form5, batchCase);
    const box = await form5.locator('#Trek10000').boundingBox();
    const one = await form5.locator('#Trek1').boundingBox();
    const sliced = [];
    const draws = [];
    const shown = [];
    for (let i = 0; i < batchCase.reps; ++i) {
        draws.push(await oneCall(form5));
        shown.push(await clicked(form5, one, 1));
        sliced.push(await clicked(form5, box, 10000));
    }
    const floor = draws.map((time, i) => time + shown[i]);
    // Traced: the renderer's tasks from the click to the end of the batch.
    const longest = [];
    for (let i = 0; i < 3; ++i) {
        await browser.startTracing(form5, {categories: ['disabled-by-default-devtools.timeline', 'devtools.timeline']});
        await clicked(form5, box, 10000);
        const {traceEvents} = JSON.parse((await browser.stopTracing()).toString());
        const click = traceEvents.find((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click');
        const main = traceEvents.filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.tid === click.tid &&
                                               e.pid === click.pid && e.ts + e.dur >= click.ts);
        const last = traceEvents.filter((e) => e.ph === 'X' && e.tid === click.tid && e.pid === click.pid &&
                                               e.name === 'FunctionCall').at(-1);
        longest.push(Math.max(...main.filter((e) => e.ts <= last.ts).map((e) => e.dur)) / 1000);
    }
    batchResults.push({name: batchCase.name, sliced, draws, shown, floor, longest});
    await form5.context().close();
}
await browser.close();

printOpening();
console.log(`draw click at n = 60 (${measured.length} clicks, ${groups}):`);
console.log(`  handled, wall                  ${summary(measured.map((m) => m.handled))}`);
console.log(`  rendered, wall                 ${summary(measured.map((m) => m.painted))}`);
console.log(`  handled and rendered, wall     ${summary(measured.map((m) => m.handled + m.painted))}`);
console.log(`the course window's 1000 groups at n = 60 (${course.length} clicks, one call each):`);
console.log(`  handled, wall                  ${summary(course)}`);
for (const {name, sliced, draws, shown, floor, longest} of batchResults) {
    console.log(`${name} (${sliced.length} clicks, in turn with the same work at once):`);
    console.log(`  click to shown, in slices      ${summary(sliced)}`);
    console.log(`  its draws in one call          ${summary(draws)}`);
    console.log(`  a click of 1 group, shown      ${summary(shown)}`);
    console.log(`  at once: one call + shown      ${summary(floor)}`);
    console.log(`  in slices / at once             ${(median(sliced) / median(floor)).toFixed(2)} (medians)`);
    console.log(`  longest task of the batch, traced ${longest.length} times: ${Math.max(...longest).toFixed(1)} ms`);
}
