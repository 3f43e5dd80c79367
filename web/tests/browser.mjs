// SPDX-License-Identifier: GPL-3.0-or-later
// The browser the page tests run in: the system's Chromium (Debian package chromium), headless,
// driven by playwright-core, or with VP_BROWSER=firefox the system's Firefox ESR, or with
// VP_BROWSER=webkit the system's WebKitGTK, behind the same interface (firefox.mjs, webkit.mjs).
// The tests, the benchmark and the screenshot use no browser of their own.
import {chromium} from 'playwright-core';

import {launchFirefox} from './firefox.mjs';
import {launchWebKit} from './webkit.mjs';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export const browserName = process.env.VP_BROWSER || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(browserName))
    throw new Error(`VP_BROWSER=${browserName}: the tests run in chromium, firefox or webkit`);

// A temporary profile per launch, and nothing that reaches out to the network.
export function launch() {
    if (browserName === 'firefox')
        return launchFirefox();
    if (browserName === 'webkit')
        return launchWebKit();
    return chromium.launch({
        executablePath: chromiumPath,
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
}

// 12:34:56.789 UTC seeds the draws with 45296789 milliseconds since midnight.
export const fixedTime = new Date('2026-03-14T12:34:56.789Z');
export const fixedSeed = 45296789;

// A page of the web edition in its own context, with the clock fixed so that the draws are known.
// device: further context options, such as a touch screen or a pixel ratio.
export async function openPage(browser, pageUrl, {locale = 'nl-NL', viewport = {width: 1366, height: 768},
                                                 clock = fixedTime, device = {}} = {}) {
    const context = await browser.newContext({locale, viewport, ...device});
    const page = await context.newPage();
    if (clock)
        await page.clock.setFixedTime(clock);
    await page.goto(pageUrl);
    await page.locator('#scherm.klaar').waitFor();
    return page;
}
