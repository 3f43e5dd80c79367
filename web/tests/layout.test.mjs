// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the screens a class has: phones upright and on their side, the narrowest phone,
// tablets both ways, a laptop and a projector; zoomed in; and on paper. What a user needs: no
// text too small to read on a phone, every control answering a tap at its centre, no sideways
// scrolling, nothing cut off.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {inflateSync} from 'node:zlib';
import {after, before, describe, test} from 'node:test';

import {browserName} from './browser.mjs';
import {contrast, cutCells, differingPixels, openWatched, pageUrl, painted, suiteBrowser, textColours,
        webkitLacks} from './support.mjs';

const suite = suiteBrowser();

// Every control of the main window; for a radio button, its label is what a finger hits.
const controls = ['INFO1', 'NieuweGroep1', 'VerloopTonen', 'EdAantal', 'UpDown1Op', 'UpDown1Neer',
                  'BuAantGr', 'GeluidAan', 'GeluidUit', 'Gr', 'GrKans'];

// Scrolls each element to the middle of the screen and reports whether a tap at the centre of its
// box lands on it, and the box.
function tapped(page, ids) {
    return page.evaluate((list) => list.map((id) => {
        const element = document.getElementById(id);
        const target = element.type === 'radio' ? element.closest('label') : element;
        target.scrollIntoView({block: 'center', inline: 'center'});
        const box = target.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return {id, hit: Boolean(hit && target.contains(hit)), left: box.left, right: box.right,
                top: box.top, bottom: box.bottom, width: box.width, height: box.height};
    }), ids);
}

// The smallest font size of any text a user sees, in CSS pixels of the page.
function smallestText(page) {
    return page.evaluate(() => {
        let smallest = {size: Infinity};
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (!node.data.trim() || element.closest('.alleen-voorlezen, svg, script, style, noscript') ||
                !element.checkVisibility())
                continue;
            const size = parseFloat(getComputedStyle(element).fontSize);
            if (size < smallest.size)
                smallest = {size, text: node.data, in: element.id || element.tagName};
        }
        return smallest;
    });
}

const noSidewaysScroll = (page) =>
    page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);

function assertOnScreen(box, width, what) {
    assert.ok(box.left >= -0.5 && box.right <= width + 0.5, `${what} leaves the screen: ${JSON.stringify(box)}`);
}

// Codes of a few runs of different sizes, from the desktop program's engine.
const classCodes = JSON.parse(execFileSync(process.env.VP_CLASS_EXPECTED,
                                           ['runs', '8', '23', '100', '30', '100', '25', '50', '40', '20'],
                                           {encoding: 'utf8'}));

// The pairs of the elements (CSS selectors) whose boxes overlap.
function overlaps(page, selectors) {
    return page.evaluate((list) => {
        const boxes = list.map((s) => [s, document.querySelector(s).getBoundingClientRect()]);
        const found = [];
        for (const [i, [a, boxA]] of boxes.entries()) {
            for (const [b, boxB] of boxes.slice(i + 1)) {
                if (Math.min(boxA.right, boxB.right) - Math.max(boxA.left, boxB.left) > 0.5 &&
                    Math.min(boxA.bottom, boxB.bottom) - Math.max(boxA.top, boxB.top) > 0.5)
                    found.push(`${a} and ${b}`);
            }
        }
        return found;
    }, selectors);
}

describe('phones: the narrow layout', () => {
    const phones = [
        {name: 'phone upright 360x740', width: 360, height: 740},
        {name: 'phone upright 390x844', width: 390, height: 844},
        {name: 'phone on its side 844x390', width: 844, height: 390},
        {name: 'narrowest phone 320x568', width: 320, height: 568},
    ];
    for (const {name, width, height} of phones) {
        test(name, {skip: webkitLacks.touch}, async () => {
            const page = await openWatched(suite.browser, {viewport: {width, height}, device: {hasTouch: true, isMobile: true}});
            assert.equal(await page.evaluate(() => document.documentElement.dataset.schikking), 'smal');
            // The widest texts: a size-60 run, with 100,0 % in bold.
            await page.locator('#EdAantal').fill('60');
            for (let i = 0; i < 3; ++i)
                await page.locator('#BuAantGr').tap();
            assert.equal(await page.locator('#Labproc').textContent(), '100,0 %');

            const smallest = await smallestText(page);
            assert.ok(smallest.size >= 16, JSON.stringify(smallest));
            assert.ok(await noSidewaysScroll(page));
            for (const box of await tapped(page, controls)) {
                assert.ok(box.hit, `${box.id} does not answer a tap at its centre`);
                assertOnScreen(box, width, box.id);
                if (!['Gr', 'GrKans'].includes(box.id))
                    assert.ok(box.width >= 44 && box.height >= 44, `${box.id} is ${box.width} x ${box.height}`);
            }
            // The first things on the screen: the size control, the draw button and the results.
            await page.evaluate(() => window.scrollTo(0, 0));
            for (const id of ['EdAantal', 'BuAantGr', 'Labgun', 'Labproc', 'Labkans']) {
                const box = await page.locator(`#${id}`).boundingBox();
                assert.ok(box.y >= 0 && box.y + box.height <= height, `${id} is not on the first screen`);
            }
            // The draw button within the thumb's reach: in the lower part of the screen.
            const button = await page.locator('#BuAantGr').boundingBox();
            assert.ok(button.y > height / 2, JSON.stringify(button));
            // Results beside their captions, never over them; no grid cell cut.
            for (const [caption, result] of [['LbAantgelijk', 'Labgun'], ['Lbproc', 'Labproc'], ['Lbresul', 'Labkans']]) {
                const [a, b] = [await page.locator(`#${caption}`).boundingBox(), await page.locator(`#${result}`).boundingBox()];
                assert.ok(a.x + a.width <= b.x + 0.5 || a.y + a.height <= b.y + 0.5, `${result} runs over ${caption}`);
            }
            assert.deepEqual(await cutCells(page), []);

            // INFO, its close button, and back; the text fits the screen's width.
            await page.locator('#INFO1').tap();
            const info = await page.locator('#Form2').boundingBox();
            assertOnScreen({left: info.x, right: info.x + info.width}, width, 'INFO');
            assert.ok(info.y >= 0 && info.y + info.height <= height + 0.5);
            for (const box of await tapped(page, ['S1', 'Button1']))
                assert.ok(box.hit && box.height >= 44, JSON.stringify(box));
            assert.ok(await page.locator('#Memo1').evaluate((memo) => memo.scrollWidth <= memo.clientWidth));
            await page.locator('#Button1').tap();

            // The course panel by touch, filling the screen, with its buttons in reach.
            await page.locator('#VerloopTonen').tap();
            await page.locator('#Trek1000').tap();
            await page.locator('#Trek1000').tap();
            await painted(page);
            // The whole share code in its field, to read off or to copy.
            assert.ok(await page.locator('#Deelcode').evaluate((field) => /^60-2003-\d+-\w{5}-\w{5}$/.test(field.value) &&
                                                                         field.scrollWidth <= field.clientWidth),
                      await page.locator('#Deelcode').inputValue());
            // The screen less the page's scroll bar, where the browser draws one beside the page
            // rather than over it (Firefox on a desktop with a touch screen).
            const panel = await page.locator('#Form3').boundingBox();
            const free = await page.evaluate(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
            assert.ok(Math.abs(panel.width - free[0]) < 1 && Math.abs(panel.height - free[1]) < 1,
                      `${JSON.stringify(panel)} on ${free.join(' x ')}`);
            for (const box of await tapped(page, ['Form3Sluiten', 'KopieerCode', 'Trek10', 'Trek100', 'Trek1000'])) {
                assert.ok(box.hit && box.width >= 44 && box.height >= 44, JSON.stringify(box));
                assertOnScreen(box, width, box.id);
            }
            await page.locator('#Form3Sluiten').tap();

            // The class's window with a few codes: its controls within a finger's reach, its parts
            // one under another, the totals whole.
            await page.locator('#Klasresultaat').tap();
            await page.locator('#Codes').fill(classCodes.join(' '));
            await page.locator('#Toevoegen').tap();
            await page.waitForFunction(() => !document.querySelector('#Form4 [aria-busy="true"]'));
            for (const box of await tapped(page, ['Form4Sluiten', 'Toevoegen', 'AllesWissen', 'TrechterAantal'])) {
                assert.ok(box.hit && box.width >= 44 && box.height >= 44, JSON.stringify(box));
                assertOnScreen(box, width, box.id);
            }
            assert.deepEqual(await overlaps(page, ['#Toevoegen', '#KlastabelLabel', '.klascodes .tabelvak',
                                                   '#AllesWissen', '#TotaalLabel', '.totalen .tabelvak',
                                                   '#TrechterAantal', '#Trechter']), []);
            assert.ok(await page.locator('#Totaaltabel').evaluate((table) =>
                table.parentElement.scrollHeight <= table.parentElement.clientHeight), 'the totals are cut off');
            await page.locator('#Form4Sluiten').tap();

            // The refusal fits too.
            await page.locator('#NieuweGroep1').tap();
            await page.locator('#EdAantal').fill('x'.repeat(300));
            const refusal = await page.locator('#Foutmelding').boundingBox();
            assertOnScreen({left: refusal.x, right: refusal.x + refusal.width}, width, 'the refusal');
            const ok = (await tapped(page, ['FoutOK']))[0];
            assert.ok(ok.hit && ok.height >= 44, JSON.stringify(ok));
            await page.locator('#FoutOK').tap();
            assert.ok(await noSidewaysScroll(page));
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

// Every window's controls on a phone, each in the state that shows it: 44 x 44 CSS pixels at
// least, answering a tap at its centre, on the screen. The boxes that fall short, with why.
describe('phones: every control of every window takes a finger', () => {
    const phones = [
        {name: 'narrowest phone 320x568', width: 320, height: 568},
        {name: 'phone upright 360x740', width: 360, height: 740},
        {name: 'phone upright 390x844', width: 390, height: 844},
    ];
    async function shortOfAFinger(page, ids, width) {
        const visible = await page.evaluate((list) => list.filter((id) => document.getElementById(id).checkVisibility()), ids);
        const faults = ids.filter((id) => !visible.includes(id)).map((id) => `${id} is not shown`);
        for (const box of await tapped(page, visible)) {
            if (!box.hit)
                faults.push(`${box.id} does not answer a tap at its centre`);
            if (box.width < 44 || box.height < 44)
                faults.push(`${box.id} is ${box.width} x ${box.height}`);
            if (box.left < -0.5 || box.right > width + 0.5)
                faults.push(`${box.id} leaves the screen`);
        }
        return faults;
    }
    for (const {name, width, height} of phones) {
        test(name, {skip: webkitLacks.touch}, async () => {
            const page = await openWatched(suite.browser, {viewport: {width, height}, device: {hasTouch: true, isMobile: true}});
            const faults = [];

            await page.locator('#INFO1').tap();
            faults.push(...await shortOfAFinger(page, ['S1', 'Button1'], width));
            await page.locator('#Button1').tap();

            await page.evaluate(() => document.getElementById('Labgun').dispatchEvent(
                new MouseEvent('contextmenu', {bubbles: true, cancelable: true})));
            faults.push(...await shortOfAFinger(page, ['VerloopMenuItem', 'KlasMenuItem', 'OnderzoekMenuItem'], width));
            await page.keyboard.press('Escape');

            await page.locator('#Klasresultaat').tap();
            await page.locator('#Codes').fill(classCodes.join(' '));
            await page.locator('#Toevoegen').tap();
            await page.waitForFunction(() => !document.querySelector('#Form4 [aria-busy="true"]'));
            faults.push(...await shortOfAFinger(page, ['Form4Sluiten', 'Codes', 'Toevoegen', 'AllesWissen',
                                                       'TrechterAantal'], width));
            await page.locator('#AllesWissen').tap();
            await page.locator('#KlasMelding[open]').waitFor();
            faults.push(...await shortOfAFinger(page, ['KlasMeldingJa', 'KlasMeldingNee'], width));
            await page.locator('#KlasMeldingNee').tap();
            await page.locator('#Form4Sluiten').tap();

            // The questions after the lesson, with each pasting part in turn.
            await page.locator('#VerderOnderzoeken').tap();
            await page.locator('#Form5[open]').waitFor();
            const form5 = ['Form5Sluiten', 'Vraag', 'Jaar', 'Dagen', 'Personen', 'Zelfde', 'Trek1', 'Form5.Trek100',
                           'Trek10000', 'Opnieuw'];
            faults.push(...await shortOfAFinger(page, form5, width));
            await page.locator('#Jaar').selectOption('Eigen verdeling');
            faults.push(...await shortOfAFinger(page, ['Verdeling', 'VerdelingLezen'], width));
            await page.locator('#Vraag').selectOption('Onze klas');
            faults.push(...await shortOfAFinger(page, ['Verjaardagen', 'VerjaardagenLezen'], width));
            await page.locator('#Form5Sluiten').tap();

            assert.deepEqual(faults, []);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

describe('larger screens: the desktop layout, scaled', () => {
    const screens = [
        {name: 'tablet upright 820x1180', width: 820, height: 1180, touch: true},
        {name: 'tablet on its side 1180x820', width: 1180, height: 820, touch: true},
        {name: 'laptop 1366x768', width: 1366, height: 768},
        {name: 'projector 1024x768', width: 1024, height: 768},
    ];
    for (const {name, width, height, touch} of screens) {
        test(name, {skip: touch && webkitLacks.touch}, async () => {
            const page = await openWatched(suite.browser, {viewport: {width, height},
                                                     device: touch ? {hasTouch: true, isMobile: true} : {}});
            assert.notEqual(await page.evaluate(() => document.documentElement.dataset.schikking), 'smal');
            const scale = await page.evaluate(() => parseFloat(document.documentElement.style.getPropertyValue('--schaal')));
            assert.ok(scale >= 0.8, String(scale));
            assert.ok(await noSidewaysScroll(page));
            for (const box of await tapped(page, controls)) {
                assert.ok(box.hit, `${box.id} does not answer a tap at its centre`);
                assertOnScreen(box, width, box.id);
            }
            if (touch) {
                // A tap beside a small control still reaches it, over 44 pixels of the screen; the
                // spin arrows grow away from each other.
                const reach = await page.evaluate(() => {
                    const at = (id, dx, dy) => {
                        const box = document.getElementById(id).getBoundingClientRect();
                        const hit = document.elementFromPoint(box.left + box.width / 2 + dx, box.top + box.height / 2 + dy);
                        return hit && hit.closest('button, label')?.id;
                    };
                    return {
                        menuBelow: at('INFO1', 0, 18), upAbove: at('UpDown1Op', 0, -15),
                        downBelow: at('UpDown1Neer', 0, 15), upCentre: at('UpDown1Op', 0, 0),
                        downCentre: at('UpDown1Neer', 0, 0), drawBelow: at('BuAantGr', 0, 18),
                    };
                });
                assert.deepEqual(reach, {menuBelow: 'INFO1', upAbove: 'UpDown1Op', downBelow: 'UpDown1Neer',
                                         upCentre: 'UpDown1Op', downCentre: 'UpDown1Neer', drawBelow: 'BuAantGr'});
            }
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

// The browser paints the window the page was built with before the engine runs; the engine then
// confirms it. The two must be one picture: where they are not, the window jumps in its first
// second (a grid line missing where the built rows stop early, a text the engine writes anew).
describe('the window as built is the window after start', () => {
    const screens = [
        {name: 'laptop 1366x768', width: 1366, height: 768},
        {name: 'projector 1024x768', width: 1024, height: 768},
        {name: 'large screen 1920x1080', width: 1920, height: 1080},
    ];
    let folder;
    let builtUrl;
    before(() => {
        // The page with its scripts' data emptied: what the browser shows before they run.
        folder = mkdtempSync(join(tmpdir(), 'vp_built_'));
        const file = join(folder, 'built.html');
        writeFileSync(file, readFileSync(fileURLToPath(pageUrl), 'utf8').replace(
            /(<script type="(?:application\/octet-stream|text\/plain)" id="\w+">)[\s\S]*?(<\/script>)/g, '$1$2'));
        builtUrl = pathToFileURL(file).href;
    });
    after(() => rmSync(folder, {recursive: true, force: true}));

    // In WebKitGTK the started window differs from the built one by some hundreds of pixels, at the
    // sound option's radio buttons and the spin arrows among others: not yet looked into.
    const rebuilt = browserName === 'webkit' && 'WebKitGTK paints its form controls anew after start';
    for (const {name, width, height} of screens) {
        test(name, {skip: rebuilt}, async () => {
            const context = await suite.browser.newContext({locale: 'nl-NL', viewport: {width, height}});
            const built = await context.newPage();
            await built.goto(builtUrl);
            await painted(built);
            const first = await built.screenshot();
            await context.close();

            const page = await openWatched(suite.browser, {viewport: {width, height}});
            // A few pixels may differ where a part painted again after start is rastered anew at a
            // fractional scale; a missing grid line alone is some five hundred.
            const differing = await differingPixels(page, first, await page.screenshot());
            assert.ok(differing <= 40, `${differing} pixels differ`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

test('zoomed to 200 %, the text is larger on the screen than at 100 %', async () => {
    // Zoom halves the viewport in CSS pixels and doubles the pixel ratio.
    const textOnScreen = async (viewport, deviceScaleFactor) => {
        const page = await openWatched(suite.browser, {viewport, device: {deviceScaleFactor}});
        const size = await page.evaluate((ratio) => {
            const scale = parseFloat(document.documentElement.style.getPropertyValue('--schaal'));
            return parseFloat(getComputedStyle(document.getElementById('Label1')).fontSize) * scale * ratio;
        }, deviceScaleFactor);
        assert.ok(await noSidewaysScroll(page));
        await page.context().close();
        return size;
    };
    for (const [width, height] of [[1366, 768], [1920, 1080], [1280, 800]]) {
        const normal = await textOnScreen({width, height}, 1);
        const zoomed = await textOnScreen({width: width / 2, height: height / 2}, 2);
        assert.ok(zoomed >= normal * 1.2, `${width}x${height}: ${normal} at 100 %, ${zoomed} at 200 %`);
    }
});

// WCAG's reflow at 400 %: a laptop's 1280 x 1024 is 320 x 256 CSS pixels. What stays fixed on the
// screen while the page scrolls must leave the content at least half of it.
test('zoomed to 400 % (320 x 256), the content keeps at least half the screen and the plot its height',
     async () => {
    const page = await openWatched(suite.browser, {viewport: {width: 320, height: 256}});
    await page.locator('#BuAantGr').click();
    const free = () => page.evaluate(() => {
        let covered = 0;
        for (const element of document.querySelectorAll('#scherm *')) {
            const position = getComputedStyle(element).position;
            if ((position !== 'fixed' && position !== 'sticky') || !element.checkVisibility() ||
                element.closest('dialog'))
                continue;
            const box = element.getBoundingClientRect();
            covered += Math.max(0, Math.min(box.bottom, innerHeight) - Math.max(box.top, 0));
        }
        return innerHeight - covered;
    });
    for (const at of [0, 200, 400]) {
        await page.evaluate((y) => window.scrollTo(0, y), at);
        assert.ok(await free() >= 128, `${await free()} pixels left for the content at ${at}`);
    }
    await page.keyboard.press('Control+g');
    await page.locator('#Trek1000').click();
    const plot = await page.locator('#Grafiek').boundingBox();
    assert.ok(plot.height >= 150, JSON.stringify(plot));
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// A teacher's worksheet: five groups of 23.
async function openDrawn() {
    const page = await openWatched(suite.browser);
    await page.locator('#EdAantal').fill('23');
    for (let i = 0; i < 5; ++i)
        await page.locator('#BuAantGr').click();
    return page;
}

// The pages of a PDF: its objects of type /Page, written plainly (Chromium) or packed into
// compressed object streams (Firefox's cairo).
function pdfPages(pdf) {
    const text = pdf.toString('latin1');
    const streams = text.matchAll(/\/FlateDecode[^]*?stream\r?\n([^]*?)endstream/g);
    const unpacked = Array.from(streams, ([, data]) => {
        try {
            return inflateSync(Buffer.from(data, 'latin1')).toString('latin1');
        } catch {
            return ''; // not deflated data after all, such as a stream's own dictionary text
        }
    });
    return [text, ...unpacked].join('\n').match(/\/Type\s*\/Page\b/g)?.length ?? 0;
}

const printMedia = {skip: (browserName === 'firefox' &&
    'Firefox over WebDriver BiDi cannot show the page with its print rules; the printed PDF is tested below') ||
    webkitLacks.print};

test('a printed page: A4, the window\'s content readable and whole', printMedia, async () => {
    const page = await openDrawn();
    // The page's area on A4 at 12 mm margins: 703 x 1032 CSS pixels.
    await page.setViewportSize({width: 703, height: 1032});
    await page.emulateMedia({media: 'print'});
    const smallest = await smallestText(page);
    assert.ok(smallest.size >= 12, JSON.stringify(smallest));
    const boxes = await page.evaluate(() => ['Labgun', 'Labproc', 'Labkans', 'Gr', 'GrKans', 'Image1', 'Label6']
        .map((id) => ({id, ...document.getElementById(id).getBoundingClientRect().toJSON()})));
    for (const box of boxes) {
        assert.ok(box.left >= 0 && box.right <= 703, `${box.id} is cut off: ${JSON.stringify(box)}`);
        assert.ok(box.bottom <= 1032, `${box.id} runs onto a second page: ${JSON.stringify(box)}`);
    }
    for (const id of ['MainMenu1', 'UpDown1', 'Geluid'])
        assert.equal(await page.locator(`#${id}`).isVisible(), false, id);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('printed on A4, the window takes one page and the open course plot a second', {skip: webkitLacks.print}, async () => {
    const page = await openDrawn();
    // The browser's own print of the screen's page, with the print rules on its own.
    const pages = async () => pdfPages(await page.pdf({format: 'A4'}));
    assert.equal(await pages(), 1);

    await page.keyboard.press('Control+g');
    await page.locator('#Trek1000').click();
    await painted(page);
    assert.equal(await pages(), 2);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

const pdftotext = (() => {
    try {
        execFileSync('pdftotext', ['-v'], {stdio: 'ignore'});
        return true;
    } catch {
        return false;
    }
})();

// The share code on paper, read from the printed PDF, with the course panel closed: none before
// the first draw, the run's own after it.
test('printed with the course panel closed, a handout has the share code once there is one', {
    skip: (!pdftotext && 'pdftotext (Debian package poppler-utils) reads the printed PDF') || webkitLacks.print,
}, async () => {
    const page = await openWatched(suite.browser);
    const folder = mkdtempSync(join(tmpdir(), 'handout-'));
    const printed = async () => {
        writeFileSync(join(folder, 'page.pdf'), await page.pdf({format: 'A4'}));
        return execFileSync('pdftotext', [join(folder, 'page.pdf'), '-'], {encoding: 'utf8'}).replace(/\s+/g, ' ');
    };
    try {
        const caption = await page.locator('label[for=Deelcode]').textContent();
        assert.ok(!(await printed()).includes(caption), 'a code printed before the first draw');
        for (let i = 0; i < 3; ++i)
            await page.locator('#BuAantGr').click();
        const text = await printed();
        await page.keyboard.press('Control+g');
        const code = await page.locator('#Deelcode').inputValue();
        assert.ok(code.length > 0);
        assert.ok(text.includes(`${caption} ${code}`), text);
        assert.equal(await page.locator('#AfdrukCode').isVisible(), false, 'the printed code shows on screen');
    } finally {
        rmSync(folder, {recursive: true});
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// A handout: what a printed page says, read from Chromium's or Firefox's PDF as text; printed
// from a light or a dark screen, the plot on white paper.
for (const colorScheme of ['light', 'dark']) {
    test(`printed from a ${colorScheme} screen, a handout: the title, the date, the groups drawn, the results and the share code; a sharp plot on white; no copy button`, {
        skip: (!pdftotext && 'pdftotext (Debian package poppler-utils) reads the printed PDF') || webkitLacks.print,
    }, async () => {
        const page = await openWatched(suite.browser, {device: {colorScheme}});
        await page.locator('#EdAantal').fill('23');
        for (let i = 0; i < 5; ++i)
            await page.locator('#BuAantGr').click();
        await page.keyboard.press('Control+g');
        await page.locator('#Trek10').click();
        await painted(page);
        const shown = await page.evaluate(() => {
            const text = (id) => document.getElementById(id).textContent;
            return {
                title: document.querySelector('#Form1 > h1').textContent,
                date: text('Afdrukdatum'),
                drawn: text('BuAantGr'),
                favourableCaption: text('LbAantgelijk'),
                favourable: text('Labgun'),
                percentage: text('Labproc'),
                chance: text('Labkans'),
                code: document.getElementById('Deelcode').value,
            };
        });
        assert.match(shown.date, /2026/);
        // The plot's pixels to the CSS pixel as the page prints it.
        await page.evaluate(() => window.addEventListener('beforeprint', () => {
            const plot = document.getElementById('Grafiek');
            window.printDensity = plot.width / plot.clientWidth;
            window.printPaper = Array.from(plot.getContext('2d').getImageData(0, 0, 1, 1).data.subarray(0, 3));
        }));
        const folder = mkdtempSync(join(tmpdir(), 'handout-'));
        try {
            writeFileSync(join(folder, 'page.pdf'), await page.pdf({format: 'A4'}));
            const printed = execFileSync('pdftotext', [join(folder, 'page.pdf'), '-'], {encoding: 'utf8'})
                .replace(/\s+/g, ' ');
            for (const [what, value] of Object.entries(shown))
                assert.ok(printed.includes(value.replace(/\s+/g, ' ').trim()), `${what} "${value}" in: ${printed}`);
            assert.ok(!printed.includes(await page.locator('#KopieerCode').textContent()), printed);
        } finally {
            rmSync(folder, {recursive: true});
        }
        assert.ok(await page.evaluate(() => window.printDensity) >= 3,
                  `plot printed at ${await page.evaluate(() => window.printDensity)} pixels to the CSS pixel`);
        assert.deepEqual(await page.evaluate(() => window.printPaper), [255, 255, 255]);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
}

test('printed, the size field reads as the text around it, not greyed', printMedia, async () => {
    const page = await openDrawn();
    await page.keyboard.press('Control+g');
    await page.locator('#Trek10').click();
    await page.emulateMedia({media: 'print'});
    const [field, text] = await page.evaluate(() => [getComputedStyle(document.getElementById('EdAantal')).color,
                                                     getComputedStyle(document.getElementById('Label1')).color]);
    assert.equal(field, text);
    assert.ok(await page.locator('#EdAantal').isVisible());
    await page.context().close();
});

// The user's own text spacing, as WCAG's text-spacing check sets it on every element: lines 1.5
// apart, paragraphs 2 em, letters 0.12 em and words 0.16 em.
const textSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
                    'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';

// The main window's visible texts that run over another text, are cut off by a box that clips
// them, or whose table leaves its grid's frame. The draw button that floats over the narrow
// layout's foot is left out of the overlaps.
function textFaults(page) {
    return page.evaluate(() => {
        const form = document.getElementById('Form1');
        const pieces = [];
        const walker = document.createTreeWalker(form, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (!node.data.trim() || element.closest('.alleen-voorlezen, dialog, [role=menu], svg') ||
                !element.checkVisibility())
                continue;
            const range = document.createRange();
            range.selectNodeContents(node);
            const floating = Boolean(element.closest('#BuAantGr'));
            for (const rect of range.getClientRects())
                pieces.push({element, text: node.data, rect, floating});
        }
        const faults = [];
        for (const {element, text, rect} of pieces) {
            for (let box = element; box !== form; box = box.parentElement) {
                const style = getComputedStyle(box);
                if (style.overflowX === 'visible' && style.overflowY === 'visible')
                    continue;
                const clip = box.getBoundingClientRect();
                if (rect.left < clip.left - 0.5 || rect.right > clip.right + 0.5 ||
                    rect.top < clip.top - 1 || rect.bottom > clip.bottom + 1)
                    faults.push(`"${text}" is cut off by ${box.id || box.tagName}`);
            }
        }
        for (const [i, a] of pieces.entries()) {
            for (const b of pieces.slice(i + 1)) {
                if (a.element === b.element || a.floating || b.floating)
                    continue;
                const across = Math.min(a.rect.right, b.rect.right) - Math.max(a.rect.left, b.rect.left);
                const down = Math.min(a.rect.bottom, b.rect.bottom) - Math.max(a.rect.top, b.rect.top);
                if (across > 1 && down > 1)
                    faults.push(`"${a.text}" runs over "${b.text}"`);
            }
        }
        for (const frame of document.querySelectorAll('.raster')) {
            const outer = frame.getBoundingClientRect();
            const inner = frame.querySelector('table').getBoundingClientRect();
            if (inner.right > outer.right + 0.5 || inner.bottom > outer.bottom + 0.5)
                faults.push(`the table leaves the frame of ${frame.id}`);
        }
        return faults;
    });
}

describe('text spacing: the user\'s own spacing leaves every text whole and apart', () => {
    const cases = [
        {name: 'laptop 1366x768, as laid out', width: 1366, height: 768, spacing: false},
        {name: 'laptop 1366x768, with text spacing', width: 1366, height: 768, spacing: true},
        {name: 'projector 1024x768, with text spacing', width: 1024, height: 768, spacing: true},
        {name: 'phone upright 390x844, with text spacing', width: 390, height: 844, spacing: true},
    ];
    for (const {name, width, height, spacing} of cases) {
        test(name, async () => {
            const page = await openWatched(suite.browser, {viewport: {width, height}});
            // The widest texts: a size-60 run, with 100,0 % in bold and dates in every row.
            await page.locator('#EdAantal').fill('60');
            for (let i = 0; i < 3; ++i)
                await page.locator('#BuAantGr').click();
            if (spacing) {
                await page.addStyleTag({content: textSpacing});
                // The page takes its one-column layout, where text can take the room it needs.
                await page.waitForFunction(() => document.documentElement.dataset.schikking === 'smal');
            }
            await painted(page);
            assert.deepEqual(await textFaults(page), []);
            assert.ok(await noSidewaysScroll(page));
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});

// In a dark scheme every text a user meets stands out from what is behind it by 4.5 : 1 at
// least: the main window after draws with the course panel open, the information window, the
// class window with a code in it and the window for the questions after the lesson.
describe('a dark scheme', () => {
    const faint = (texts) => texts.filter(({colour, background}) => contrast(colour, background) < 4.5)
        .map(({text, id, colour, background}) => `"${text}" (${id}) ${colour} on ${background}: ` +
                                                 contrast(colour, background).toFixed(2));
    const windows = [
        {name: 'the main window and the course panel', open: async (page) => {
            await page.keyboard.press('Control+g');
            await page.locator('#Trek10').click();
        }},
        {name: 'the information window', open: (page) => page.locator('#INFO1').click()},
        {name: 'the class window', open: async (page) => {
            await page.locator('#Klasresultaat').click();
            await page.locator('#Codes').fill('onleesbaar');
            await page.locator('#Toevoegen').click();
        }},
        {name: 'the window for the questions after the lesson', open: async (page) => {
            await page.keyboard.press('Control+e');
            await page.locator('#Trek1').click();
            await page.locator('#Vraag').selectOption('Onze klas');
        }},
    ];
    for (const {name, open} of windows) {
        test(`${name}: every text at least 4.5 : 1`, async () => {
            const page = await openWatched(suite.browser, {device: {colorScheme: 'dark'}});
            await page.locator('#EdAantal').fill('23');
            await page.locator('#BuAantGr').click();
            await open(page);
            await painted(page);
            const texts = await textColours(page);
            assert.ok(texts.length > 20, `${texts.length} texts`);
            assert.deepEqual(faint(texts), []);
            // The page is dark, not the light page with light text.
            const body = texts.find(({id}) => id === 'Label1');
            assert.ok(contrast(body.background, [0, 0, 0]) < 3, `window ${body.background}`);
            assert.deepEqual(page.errors, []);
            await page.context().close();
        });
    }
});
