// SPDX-License-Identifier: GPL-3.0-or-later
// The page from a web host, as a class gets it onto its phones: served over HTTP it names its
// manifest and keeps itself with its service worker, so that it opens and draws with the server
// gone; opened as a file it asks for neither.
import assert from 'node:assert/strict';
import {createReadStream, existsSync} from 'node:fs';
import {createServer} from 'node:http';
import {basename, dirname, join} from 'node:path';
import {describe, test} from 'node:test';

import {browserName, openPage} from './browser.mjs';
import {expected, suiteBrowser} from './support.mjs';

const suite = suiteBrowser();
const pagePath = process.env.VP_PAGE;
const folder = dirname(pagePath);
const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
               '.webmanifest': 'application/manifest+json'};

// A static web host on the loopback address for the page's folder; only the three files the
// README names are served.
async function host() {
    const files = new Set([basename(pagePath), 'verjaardagsprobleem.webmanifest', 'verjaardagsprobleem-sw.js']);
    const server = createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname.slice(1));
        if (!files.has(name) || !existsSync(join(folder, name))) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[name.slice(name.lastIndexOf('.'))]});
        createReadStream(join(folder, name)).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/${basename(pagePath)}`,
        stop: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

describe('from a web host', () => {
    test('the page keeps itself and opens and draws with the server gone', async () => {
        const server = await host();
        let stopped = false;
        try {
            const page = await openPage(suite.browser, server.url);
            const manifest = await page.evaluate(async () => {
                const link = document.querySelector('link[rel="manifest"]');
                const response = await fetch(link.href);
                return {type: response.headers.get('Content-Type'), body: await response.json()};
            });
            assert.equal(manifest.type, 'application/manifest+json');
            assert.equal(manifest.body.name, expected(',', '25', 0).vasteTeksten.Titel);
            assert.equal(manifest.body.start_url, basename(pagePath));
            assert.ok(manifest.body.icons.some((icon) => icon.sizes === 'any'));
            if (browserName === 'chromium') {
                const session = await page.context().newCDPSession(page);
                const {errors} = await session.send('Page.getAppManifest');
                assert.deepEqual(errors, []);
                // The test's browser context is a private one, which installs nothing; that is all
                // that may stand in the way.
                const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
                assert.deepEqual(installabilityErrors.map((error) => error.errorId)
                                     .filter((id) => id !== 'in-incognito'), []);
            }
            // Kept once the worker has taken the page in.
            await page.waitForFunction(async () => {
                await navigator.serviceWorker.ready;
                return Boolean(await caches.match(location.href));
            });

            await server.stop();
            stopped = true;
            await page.reload();
            await page.locator('#scherm.klaar').waitFor();
            await page.locator('#BuAantGr').click();
            assert.equal(await page.locator('#BuAantGr').textContent(), 'Aantal groepen = 1');
            assert.deepEqual(page.errors ?? [], []);
            await page.context().close();
        } finally {
            if (!stopped)
                await server.stop();
        }
    });
});

describe('as a file', () => {
    test('names no manifest and registers no worker', async () => {
        const page = await suite.open();
        assert.equal(await page.locator('link[rel="manifest"]').count(), 0);
        assert.equal(await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null), false);
        await page.context().close();
    });
});
