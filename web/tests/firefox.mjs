// SPDX-License-Identifier: GPL-3.0-or-later
// The system's Firefox ESR (Debian package firefox-esr), headless, driven over WebDriver BiDi by
// puppeteer-core, behind the part of Playwright's interface that the page tests use: so the same
// suites run in Firefox as in Chromium. Playwright itself drives only its own Firefox builds.
//
// Roles and names are looked up in Firefox's own accessibility tree (puppeteer's aria queries),
// what a screen reader reads. A language is a browser preference in Firefox, not a per-page
// setting, and so are a touch screen and scripts switched off (WebDriver BiDi's emulations of
// them are not in Firefox ESR), and so is a dark scheme: each language, with or without a touch
// screen, scripts or a dark scheme, gets its own Firefox, started on first use.
import {readFileSync} from 'node:fs';

import puppeteer from 'puppeteer-core';

import {ElementQueries, nameMatches, timeout} from './element-queries.mjs';

export const firefoxPath = process.env.FIREFOX || '/usr/bin/firefox-esr';

const defaultLocale = 'nl-NL';

// Playwright's key names with their modifiers ("Control+g", "Shift+Tab") pressed through
// puppeteer's keyboard, which knows the same names one key at a time.
async function pressKeys(keyboard, combination) {
    const keys = combination === '+' ? ['+'] : combination.split('+');
    const last = keys.pop();
    const key = last === 'Space' ? ' ' : last; // puppeteer's name for it
    for (const modifier of keys)
        await keyboard.down(modifier);
    try {
        await keyboard.press(key);
    } finally {
        for (const modifier of keys.reverse())
            await keyboard.up(modifier);
    }
}

function keyboardOf(page) {
    return {
        press: (combination) => pressKeys(page.keyboard, combination),
        type: (text) => page.keyboard.type(text),
    };
}

// Firefox names the graphic role by the newer of its two ARIA names.
const firefoxRoles = {img: 'image'};

// The elements a step finds under one root: a CSS selector, or a role with the whole name, as
// Puppeteer's query takes names.
function stepSelector(step, {whole = true} = {}) {
    if (step.css)
        return step.css;
    const role = firefoxRoles[step.role] ?? step.role;
    if (typeof step.name !== 'string' || !whole)
        return `::-p-aria([role="${role}"])`;
    if (/["\]]/.test(step.name))
        throw new Error(`the name '${step.name}' cannot go into an aria query`);
    return `::-p-aria([name="${step.name}"][role="${role}"])`;
}

// An element's name, where Firefox's own (by the query above) is not the whole one asked for: its
// label, as the page writes it.
function writtenName(element) {
    const labelledBy = element.getAttribute('aria-labelledby');
    if (labelledBy)
        return labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ');
    return element.getAttribute('aria-label') ?? element.labels?.[0]?.textContent ?? element.textContent ?? '';
}

// The locator over Puppeteer's element handles (element-queries.mjs).
class Locator extends ElementQueries {
    // The elements of one step within the roots (null: the page).
    async find(roots, step) {
        const found = [];
        if (typeof step.name === 'string' || step.name === undefined) {
            for (const root of roots ?? [this.page.puppeteer])
                found.push(...await root.$$(stepSelector(step)));
            if (found.length > 0 || step.name === undefined || step.exact)
                return found;
        }
        // As Playwright matches a name: a part of it, in any case (nameMatches).
        for (const root of roots ?? [this.page.puppeteer]) {
            for (const element of await root.$$(stepSelector(step, {whole: false}))) {
                if (nameMatches(await element.evaluate(writtenName), step))
                    found.push(element);
            }
        }
        return found;
    }

    async evaluate(fn, argument) {
        return (await this.handle()).evaluate(fn, argument);
    }

    async waitFor() {
        const deadline = Date.now() + timeout;
        while (!(await this.isVisible())) {
            if (Date.now() > deadline)
                throw new Error(`${this.description()} does not show`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    // Playwright's visible: a box of some size, and not hidden by visibility.
    async isVisible() {
        const [handle] = await this.handles();
        if (!handle)
            return false;
        return handle.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
        });
    }

    // Modifiers are held down on the keyboard around the click, as a user holds them.
    async click({button = 'left', position, modifiers = [], clickCount = 1} = {}) {
        const handle = await this.handle();
        const keyboard = this.page.puppeteer.keyboard;
        for (const modifier of modifiers)
            await keyboard.down(modifier);
        try {
            await handle.click({button, offset: position, count: clickCount});
        } finally {
            for (const modifier of [...modifiers].reverse())
                await keyboard.up(modifier);
        }
    }

    // A touch at the element's centre, through WebDriver's touch pointer.
    async tap() {
        await (await this.handle()).tap();
    }

    // As Playwright picks an option: by its value, with the input and change events a user's pick gives.
    async focus() {
        await (await this.handle()).focus();
    }

    async press(combination) {
        await this.focus();
        await pressKeys(this.page.puppeteer.keyboard, combination);
    }

    async pressSequentially(text) {
        await this.focus();
        await this.page.puppeteer.keyboard.type(text);
    }

    async boundingBox() {
        return (await this.handle()).boundingBox();
    }

    async allTextContents() {
        const handles = await this.handles();
        return Promise.all(handles.map((handle) => handle.evaluate((element) => element.textContent)));
    }
}

// Playwright's fixed clock: Date tells the one moment, timers run on.
function fixClock(time) {
    const fixed = time;
    const RealDate = Date;
    class FixedDate extends RealDate {
        constructor(...parts) {
            if (parts.length === 0)
                super(fixed);
            else
                super(...parts);
        }
        static now() {
            return fixed;
        }
    }
    globalThis.Date = FixedDate;
}

class Page {
    constructor(context, puppeteerPage) {
        this.owner = context;
        this.puppeteer = puppeteerPage;
        this.keyboard = keyboardOf(puppeteerPage);
        this.clock = {setFixedTime: (time) => puppeteerPage.evaluateOnNewDocument(fixClock, new Date(time).getTime())};
    }

    context() {
        return this.owner;
    }

    async goto(url) {
        await this.puppeteer.goto(url);
    }

    // Runs in every document the page opens, before the document's own scripts.
    async addInitScript(script, argument) {
        await this.puppeteer.evaluateOnNewDocument(script, argument);
    }

    async reload() {
        await this.puppeteer.reload();
    }

    // The page's width and height in CSS pixels; the pixel ratio and touch stay as they were.
    async setViewportSize({width, height}) {
        await this.puppeteer.setViewport({...this.puppeteer.viewport(), width, height});
    }

    // As Playwright waits for a function: until it gives (or its promise gives) a true value.
    async waitForFunction(fn, argument) {
        await this.puppeteer.waitForFunction(fn, {polling: 50, timeout}, argument);
    }

    // The page printed by Firefox itself (WebDriver BiDi's print), as the bytes of a PDF.
    async pdf(options) {
        return Buffer.from(await this.puppeteer.pdf(options));
    }

    // Firefox offers no print-media emulation over WebDriver BiDi: only the printed PDF shows print.
    emulateMedia() {
        throw new Error('Firefox over WebDriver BiDi cannot show a page with the print rules on screen');
    }

    title() {
        return this.puppeteer.title();
    }

    evaluate(fn, argument) {
        return this.puppeteer.evaluate(fn, argument);
    }

    on(event, listener) {
        this.puppeteer.on(event, listener);
    }

    async addScriptTag({path}) {
        await this.puppeteer.addScriptTag({content: readFileSync(path, 'utf8')});
    }

    // A style sheet of the user's own, as Playwright adds one: {content} or {path}.
    async addStyleTag({content, path}) {
        await this.puppeteer.addStyleTag({content: content ?? readFileSync(path, 'utf8')});
    }

    screenshot(options) {
        return this.puppeteer.screenshot(options);
    }

    locator(css) {
        return new Locator(this, [{css}]);
    }

    getByRole(role, options) {
        return new Locator(this, []).getByRole(role, options);
    }

    async close() {
        await this.puppeteer.close();
    }
}

// deviceScaleFactor: the pixel ratio, from Playwright's context options for a device. A touch
// screen is the browser's (start below); Firefox has no mobile mode (isMobile), which only changes
// how Chromium treats a page's viewport meta tag.
class Context {
    constructor(puppeteerContext, viewport, deviceScaleFactor) {
        this.puppeteer = puppeteerContext;
        this.viewport = {...viewport, deviceScaleFactor};
    }

    async newPage() {
        const page = await this.puppeteer.newPage();
        await page.setViewport(this.viewport);
        return new Page(this, page);
    }

    // Firefox has no clipboard permissions to grant: the browser is started with its testing
    // preference that lets a page read the clipboard without a paste prompt (start below).
    async grantPermissions(permissions) {
        const others = permissions.filter((p) => !['clipboard-read', 'clipboard-write'].includes(p));
        if (others.length > 0)
            throw new Error(`permissions ${others.join(', ')} are not granted in Firefox`);
    }

    async close() {
        await this.puppeteer.close();
    }
}

// A touch screen as Firefox's own tests make one: a coarse pointer that cannot hover as the only
// pointer (the pointer media queries), touch events, and one touch point.
const touchScreen = {
    'ui.primaryPointerCapabilities': 1,
    'ui.allPointerCapabilities': 1,
    'dom.w3c_touch_events.enabled': 1,
    'dom.maxtouchpoints.testing.value': 1,
};

// A dark scheme is the content's preference (0: dark), as a system with a dark theme sets it.
const darkScheme = {'layout.css.prefers-color-scheme.content-override': 0};

// The clipboard preference lets a page read the clipboard without Firefox's paste prompt, which
// is what granting Chromium the clipboard permissions does.
function start({locale, hasTouch, javaScriptEnabled, colorScheme}) {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: firefoxPath,
        headless: true,
        protocolTimeout: 120000,
        extraPrefsFirefox: {'intl.accept_languages': locale, 'dom.events.testing.asyncClipboard': true,
                            'javascript.enabled': javaScriptEnabled, ...(hasTouch ? touchScreen : {}),
                            ...(colorScheme === 'dark' ? darkScheme : {})},
    });
}

class Browser {
    constructor() {
        this.browsers = new Map();
    }

    browserFor(locale, {hasTouch = false, javaScriptEnabled = true, colorScheme = 'light'} = {}) {
        const kind = {locale, hasTouch, javaScriptEnabled, colorScheme};
        const key = JSON.stringify(kind);
        if (!this.browsers.has(key))
            this.browsers.set(key, start(kind));
        return this.browsers.get(key);
    }

    async newContext({locale = defaultLocale, viewport = {width: 1280, height: 720}, deviceScaleFactor,
                      hasTouch, javaScriptEnabled, colorScheme} = {}) {
        const browser = await this.browserFor(locale, {hasTouch, javaScriptEnabled, colorScheme});
        return new Context(await browser.createBrowserContext(), viewport, deviceScaleFactor);
    }

    async newPage() {
        return (await this.newContext()).newPage();
    }

    async close() {
        const browsers = await Promise.allSettled(this.browsers.values());
        await Promise.all(browsers.filter((b) => b.status === 'fulfilled').map((b) => b.value.close()));
    }
}

export async function launchFirefox() {
    const browser = new Browser();
    await browser.browserFor(defaultLocale);
    return browser;
}
