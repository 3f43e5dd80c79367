// SPDX-License-Identifier: GPL-3.0-or-later
// A page left running all lesson: pressing "1000 groepen" again and again, each press painted,
// must not make the renderer grow without end. Its resident memory is read from the system,
// where Chromium names its renderer processes.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';

import {browserName} from './browser.mjs';
import {openWatched, suiteBrowser} from './support.mjs';

const suite = suiteBrowser();

const megabytes = (kilobytes) => kilobytes / 1024;

// The resident memory of every renderer process of this browser, after a full garbage collection,
// so that what is counted is what the page keeps.
async function rendererMemory(page) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.detach();
    const system = await suite.browser.newBrowserCDPSession();
    const {processInfo} = await system.send('SystemInfo.getProcessInfo');
    await system.detach();
    let kilobytes = 0;
    for (const {type, id} of processInfo) {
        if (type !== 'renderer')
            continue;
        const status = readFileSync(`/proc/${id}/status`, 'utf8');
        kilobytes += Number(/^VmRSS:\s+(\d+) kB/m.exec(status)[1]);
    }
    return megabytes(kilobytes);
}

// Presses the button the given number of times, each press followed by the frame that paints it.
function press(page, id, times) {
    return page.evaluate(async ({id, times}) => {
        const button = document.getElementById(id);
        for (let i = 0; i < times; ++i) {
            button.click();
            await new Promise((resolve) => requestAnimationFrame(resolve));
        }
    }, {id, times});
}

test('the renderer\'s memory levels off over 2000 presses of "1000 groepen"', {
    skip: browserName !== 'chromium' && 'reads Chromium\'s process list',
}, async () => {
    const page = await openWatched(suite.browser);
    await page.keyboard.press('Control+g');
    // The caches a page fills once, and the renderer's own start, before counting.
    await press(page, 'Trek1000', 500);
    const start = await rendererMemory(page);
    await press(page, 'Trek1000', 1000);
    const middle = await rendererMemory(page);
    await press(page, 'Trek1000', 1000);
    const end = await rendererMemory(page);
    const first = middle - start;
    const second = end - middle;
    console.log(`renderer ${start.toFixed(1)} MB, +${first.toFixed(1)} MB over the first 1000 presses, ` +
                `+${second.toFixed(1)} MB over the next 1000`);
    // Growth that goes on at the same pace is a leak (some 10 MB per 1000 presses when each new
    // text was measured whole); a few megabytes are the allocator's own movement.
    assert.ok(second < Math.max(first / 2, 5), `the renderer still grows: ${first.toFixed(1)} MB, then ${second.toFixed(1)} MB`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});
