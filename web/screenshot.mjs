// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the page in the README: nine groups of 25 drawn at a fixed time, at the desktop
// window's own size. From the source tree, after a build with Emscripten and npm ci in web/:
//     node web/screenshot.mjs build/test-gcc/web/verjaardagsprobleem.html docs/web-screenshot.png
import {pathToFileURL} from 'node:url';

import {launch, openPage} from './tests/browser.mjs';

const [file, output] = process.argv.slice(2);
const browser = await launch();
const page = await openPage(browser, pathToFileURL(file).href, {viewport: {width: 727, height: 578}});
for (let i = 0; i < 9; ++i)
    await page.locator('#BuAantGr').click();
await page.screenshot({path: output});
await browser.close();
