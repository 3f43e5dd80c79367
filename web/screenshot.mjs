// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the page in the README: nine groups of 25 drawn, at the desktop window's own
// size; and, when a second file is named, the course panel after 1000 groups of 23 on a laptop
// screen; when a third is named, a phone's screen (390 x 844) after nine groups; and when a fourth,
// the page printed on A4 with the course panel open, as a PDF (docs/web-print.png is its first
// page, made with pdftoppm -r 50 -png -f 1 -l 1). From the source tree, after a build with
// Emscripten and npm ci in web/:
//     node web/screenshot.mjs build/test-gcc/web/verjaardagsprobleem.html docs/web-screenshot.png \
//         docs/web-verloop.png docs/web-telefoon.png /tmp/web-print.pdf
import {writeFileSync} from 'node:fs';
import {pathToFileURL} from 'node:url';

import {launch, openPage} from './tests/browser.mjs';

const [file, window, course, phone, print] = process.argv.slice(2);
const browser = await launch();
const url = pathToFileURL(file).href;

const page = await openPage(browser, url, {viewport: {width: 727, height: 578}});
for (let i = 0; i < 9; ++i)
    await page.locator('#BuAantGr').click();
await page.screenshot({path: window});

if (course) {
    const laptop = await openPage(browser, url, {viewport: {width: 1366, height: 620}});
    await laptop.locator('#EdAantal').fill('23');
    await laptop.keyboard.press('Control+g');
    await laptop.locator('#Trek1000').click();
    // The plot paints in the next frame.
    await laptop.evaluate(() => new Promise((resolve) => {
        requestAnimationFrame(() => requestAnimationFrame(resolve));
    }));
    await laptop.screenshot({path: course});
    if (print)
        writeFileSync(print, await laptop.pdf({format: 'A4'}));
}

if (phone) {
    const page = await openPage(browser, url, {viewport: {width: 390, height: 844},
                                               device: {hasTouch: true, isMobile: true, deviceScaleFactor: 2}});
    for (let i = 0; i < 9; ++i)
        await page.locator('#BuAantGr').tap();
    await page.screenshot({path: phone, scale: 'css'});
}
await browser.close();
