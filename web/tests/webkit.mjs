// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK (Debian package webkit2gtk-driver: WebKitWebDriver and its MiniBrowser), the engine
// family of Safari on iPads and iPhones, driven over classic WebDriver (WebKitGTK's driver has no
// WebDriver BiDi) by a small client over fetch, behind the part of Playwright's interface that the
// page tests use: so the same suites run in WebKit as in Chromium and Firefox ESR.
//
// MiniBrowser has no headless mode. Each browser context is a WebDriver session of its own, so its
// own MiniBrowser with its own storage, on an X server of its own (Xvfb): WebKitGTK takes a window
// that another covers for one not shown, and gives its page no frames. Classic WebDriver has no script that runs before a page's own (Playwright's init
// scripts, its fixed clock) and no page errors as events: a page is opened from a copy of its file
// with those scripts first in its head, and the first of them keeps the page's uncaught errors,
// which the client reads after every command. A language is the browser's locale, which needs a
// system locale that is not installed here: the page's navigator.language is set by that first
// script instead. A pixel ratio is GTK's scale (whole numbers only), a dark scheme MiniBrowser's
// dark mode: each a browser of its own. A page narrower than MiniBrowser's window can be (a phone's)
// is shown in a frame of its size at the window's corner, and the commands go to that frame.
// Roles and names are WebKit's own (WebDriver's computed role and label), what VoiceOver reads.
import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {basename, join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {ElementQueries, nameMatches, timeout} from './element-queries.mjs';

export const webkitDriverPath = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
export const xvfbPath = process.env.XVFB || '/usr/bin/Xvfb';

const defaultLocale = 'nl-NL';
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
// MiniBrowser's window is never narrower than its bar of buttons, which leaves a page this wide.
const narrowestWindow = 447;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebDriver's code points for Playwright's key names.
const keyCodes = {
    Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
    Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016',
    Delete: '\uE017', Meta: '\uE03D',
    ...Object.fromEntries(Array.from({length: 12}, (_, i) => [`F${i + 1}`, String.fromCharCode(0xE031 + i)])),
};

function keyCode(name) {
    if (name in keyCodes)
        return keyCodes[name];
    if ([...name].length !== 1)
        throw new Error(`the key '${name}' has no WebDriver code here`);
    return name;
}

// Playwright's key names with their modifiers ("Control+g", "Shift+Tab") as WebDriver key actions.
function keyActions(combination) {
    const keys = combination === '+' ? ['+'] : combination.split('+');
    const last = keyCode(keys.pop());
    const modifiers = keys.map(keyCode);
    return [...modifiers.map((value) => ({type: 'keyDown', value})), {type: 'keyDown', value: last},
            {type: 'keyUp', value: last}, ...modifiers.reverse().map((value) => ({type: 'keyUp', value}))];
}

// A value from the page as JSON that keeps what JSON cannot (undefined, NaN, the infinities), the
// same encoding on both sides; what cannot go into JSON at all (a window, an element) comes back
// undefined, as Playwright gives back an object it cannot copy.
const encodeInPage = `function encode(value) {
    try {
        return JSON.stringify(value, function (key, v) {
            if (v === undefined) return {'\u0000': 'undefined'};
            if (typeof v === 'number' && !Number.isFinite(v)) return {'\u0000': String(v)};
            if (v === window || v instanceof Node) throw new TypeError('not to be copied');
            return v;
        });
    } catch (error) {
        return JSON.stringify({'\u0000': 'undefined'});
    }
}`;

function decode(text) {
    return JSON.parse(text, (key, v) => {
        if (v && typeof v === 'object' && '\u0000' in v)
            return v['\u0000'] === 'undefined' ? undefined : Number(v['\u0000']);
        return v;
    });
}

// The script that runs first in every page: it keeps the page's uncaught errors for the client,
// and gives the page the context's language.
function prelude(locale) {
    const errors = [];
    Object.defineProperty(window, '__paginaFouten', {value: errors});
    window.addEventListener('error', (event) => errors.push(event.error?.message ?? event.message));
    window.addEventListener('unhandledrejection', (event) => errors.push(event.reason?.message ?? String(event.reason)));
    Object.defineProperty(Navigator.prototype, 'language', {get: () => locale, configurable: true});
    Object.defineProperty(Navigator.prototype, 'languages', {get: () => [locale], configurable: true});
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

// The X servers and drivers started here, ended with the process however it ends, so that no
// MiniBrowser outlives a suite that failed before it closed its contexts.
const started = new Set();
process.on('exit', () => {
    for (const child of started)
        child.kill();
});

function track(child) {
    started.add(child);
    child.once('exit', () => started.delete(child));
    return child;
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

// One WebKitWebDriver with its one session: one MiniBrowser. Commands go one at a time.
class Session {
    static async start(display, {scale, args}) {
        const port = await freePort();
        const env = {...process.env, DISPLAY: display, GDK_SCALE: String(scale), GDK_BACKEND: 'x11'};
        delete env.WAYLAND_DISPLAY;
        const driver = track(spawn(webkitDriverPath, [`--port=${port}`], {env, stdio: 'ignore'}));
        const session = new Session(driver, `http://127.0.0.1:${port}`);
        const deadline = Date.now() + timeout;
        for (;;) {
            try {
                await session.raw('GET', '/status');
                break;
            } catch (error) {
                if (Date.now() > deadline || driver.exitCode !== null)
                    throw new Error(`WebKitWebDriver did not start: ${error.message}`);
                await sleep(50);
            }
        }
        const created = await session.raw('POST', '/session', {
            capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {args: ['--automation', ...args]}}},
        });
        session.id = created.sessionId;
        return session;
    }

    constructor(driver, base) {
        this.driver = driver;
        this.base = base;
        this.queue = Promise.resolve();
    }

    async raw(method, path, body) {
        const response = await fetch(this.base + path, {
            method,
            headers: {'content-type': 'application/json; charset=utf-8'},
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const {value} = await response.json();
        if (value && typeof value === 'object' && 'error' in value && !response.ok)
            throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
        return value;
    }

    command(method, path, body) {
        const result = this.queue.then(() => this.raw(method, `/session/${this.id}${path}`, body));
        this.queue = result.catch(() => {});
        return result;
    }

    async close() {
        try {
            if (this.id)
                await this.raw('DELETE', `/session/${this.id}`);
        } finally {
            this.driver.kill();
        }
    }
}

// The locator over WebDriver's element references (element-queries.mjs).
class Locator extends ElementQueries {
    // The elements of one step within the roots (null: the page).
    find(roots, step) {
        return step.css ? this.page.queryAll(roots, step.css) : this.page.queryRole(roots, step);
    }

    async evaluate(fn, argument) {
        return this.page.evaluateOn(await this.handle(), fn, argument);
    }

    async waitFor() {
        const deadline = Date.now() + timeout;
        while (!(await this.isVisible())) {
            if (Date.now() > deadline) {
                const errors = this.page.seenErrors.length > 0 ? ` (the page's errors: ${this.page.seenErrors.join('; ')})` : '';
                throw new Error(`${this.description()} does not show${errors}`);
            }
            await sleep(50);
        }
    }

    // Playwright's visible: a box of some size, and not hidden by visibility.
    async isVisible() {
        const [handle] = await this.handles();
        if (!handle)
            return false;
        return this.page.evaluateOn(handle, (element) => {
            const box = element.getBoundingClientRect();
            return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
        });
    }

    // The point of the element to press, in the viewport, brought into view first as Playwright
    // does; position: from the element's top left corner, else its middle.
    async point(position) {
        return this.page.evaluateOn(await this.handle(), (element, at) => {
            const before = element.getBoundingClientRect();
            if (before.top < 0 || before.left < 0 || before.bottom > innerHeight || before.right > innerWidth)
                element.scrollIntoView({block: 'center', inline: 'center'});
            const box = element.getBoundingClientRect();
            return {x: Math.round(box.left + (at ? at.x : box.width / 2)),
                    y: Math.round(box.top + (at ? at.y : box.height / 2))};
        }, position ?? null);
    }

    // Modifiers are held down on the keyboard around the click, as a user holds them.
    async click({button = 'left', position, modifiers = [], clickCount = 1} = {}) {
        const {x, y} = await this.point(position);
        const buttons = {left: 0, middle: 1, right: 2};
        const keys = modifiers.map(keyCode);
        const pause = {type: 'pause', duration: 0};
        await this.page.actions([
            {type: 'key', id: 'toetsen', actions: [...keys.map((value) => ({type: 'keyDown', value})),
                                                   ...Array(1 + 2 * clickCount).fill(pause),
                                                   ...keys.map((value) => ({type: 'keyUp', value}))]},
            {type: 'pointer', id: 'muis', parameters: {pointerType: 'mouse'},
             actions: [...keys.map(() => pause), {type: 'pointerMove', x, y, origin: 'viewport'},
                       ...Array.from({length: clickCount}, () => [{type: 'pointerDown', button: buttons[button]},
                                                                  {type: 'pointerUp', button: buttons[button]}]).flat()]},
        ]);
    }

    // A touch at the element's middle, through WebDriver's touch pointer.
    async tap() {
        const {x, y} = await this.point();
        await this.page.actions([{type: 'pointer', id: 'vinger', parameters: {pointerType: 'touch'},
                                  actions: [{type: 'pointerMove', x, y, origin: 'viewport'},
                                            {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]}]);
    }

    // As Playwright picks an option: by its value, with the input and change events a user's pick gives.
    async focus() {
        await this.evaluate((element) => element.focus());
    }

    async press(combination) {
        await this.focus();
        await this.page.keyboard.press(combination);
    }

    async pressSequentially(text) {
        await this.focus();
        await this.page.keyboard.type(text);
    }

    async boundingBox() {
        return this.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return {x: box.x, y: box.y, width: box.width, height: box.height};
        });
    }

    async allTextContents() {
        const texts = [];
        for (const handle of await this.handles())
            texts.push(await this.page.evaluateOn(handle, (element) => element.textContent));
        return texts;
    }

    // The element's pixels, as WebKit draws them (a PNG).
    async screenshot() {
        const handle = await this.handle();
        return Buffer.from(await this.page.command('GET', `/element/${handle[elementKey]}/screenshot`), 'base64');
    }
}

// The elements that have a role implicitly, besides those that name it in a role attribute; the
// browser's computed role decides among them.
const implicitRoles = {
    alertdialog: '', button: 'button, input[type=button], input[type=submit], input[type=reset], summary',
    columnheader: 'th', grid: '', group: 'fieldset, details, optgroup', img: 'img, svg, canvas',
    menuitem: '', radio: 'input[type=radio]', row: 'tr', spinbutton: 'input[type=number]', status: 'output',
    table: 'table', textbox: 'input:not([type]), input[type=text], input[type=email], input[type=search], textarea',
    dialog: 'dialog', link: 'a[href]', checkbox: 'input[type=checkbox]', combobox: 'select',
    heading: 'h1, h2, h3, h4, h5, h6', list: 'ul, ol', listitem: 'li', cell: 'td', gridcell: 'td',
    rowheader: 'th', menu: '', region: 'section', navigation: 'nav', main: 'main',
};
// WebKit's names for a few roles that ARIA names otherwise.
const webkitRoles = {image: 'img'};

class Page {
    constructor(context, handle) {
        this.owner = context;
        this.session = context.session;
        this.handle = handle;
        this.initScripts = [];
        this.listeners = new Map();
        this.seenErrors = [];
        this.url = null;
        // The size of the frame the page is shown in, where it is narrower than MiniBrowser's
        // window can be; null: the page is the window's own.
        this.frame = null;
        this.keyboard = {
            press: async (combination) => {
                await this.actions([{type: 'key', id: 'toetsen', actions: keyActions(combination)}]);
            },
            type: async (text) => {
                const actions = [];
                for (const character of text)
                    actions.push({type: 'keyDown', value: character}, {type: 'keyUp', value: character});
                await this.actions([{type: 'key', id: 'toetsen', actions}]);
            },
        };
        this.clock = {setFixedTime: (time) => this.addInitScript(fixClock, new Date(time).getTime())};
    }

    context() {
        return this.owner;
    }

    // A command in this page's window: the session's window is switched to it first.
    async command(method, path, body) {
        await this.owner.select(this.handle, this);
        return this.session.command(method, path, body);
    }

    // The commands that follow go to the frame the page is shown in (a narrow page), or to the
    // window's own page; a frame is given the focus, as a window's page has it.
    async enterFrame() {
        await this.session.command('POST', '/frame', {id: null});
        if (!this.frame)
            return;
        const frame = await this.session.command('POST', '/execute/sync', {
            script: 'const frame = document.getElementById("venster"); frame?.focus(); return frame;', args: [],
        });
        if (frame)
            await this.session.command('POST', '/frame', {id: frame});
    }

    async actions(actions) {
        try {
            await this.command('POST', '/actions', {actions});
        } finally {
            await this.command('DELETE', '/actions');
        }
        await this.collectErrors();
    }

    // The page's uncaught errors since the last look, to the page's listeners.
    async collectErrors() {
        const errors = await this.command('POST', '/execute/sync', {
            script: 'return window.__paginaFouten ? window.__paginaFouten.splice(0) : [];', args: [],
        });
        this.tell(errors ?? []);
    }

    tell(errors) {
        for (const message of errors) {
            this.seenErrors.push(message);
            for (const listener of this.listeners.get('pageerror') ?? [])
                listener(new Error(message));
        }
    }

    // fn (a function, or the text of an expression) run in the page with these arguments, waited
    // for where it gives a promise; its value as Playwright gives it.
    async run(fn, args) {
        const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
        const answer = await this.command('POST', '/execute/async', {
            script: `const done = arguments[arguments.length - 1];
                     const args = Array.prototype.slice.call(arguments, 0, -1);
                     ${encodeInPage}
                     const errors = () => window.__paginaFouten ? window.__paginaFouten.splice(0) : [];
                     Promise.resolve().then(() => (${source})(...args)).then(
                         (value) => done({value: encode(value), errors: errors()}),
                         (error) => done({error: String(error && error.stack ? error.message + '\\n' + error.stack : error), errors: errors()}));`,
            args,
        });
        this.tell(answer.errors);
        if ('error' in answer)
            throw new Error(`in the page: ${answer.error}`);
        return decode(answer.value);
    }

    evaluate(fn, argument) {
        return this.run(fn, [argument]);
    }

    evaluateOn(handle, fn, argument) {
        return this.run(fn, [handle, argument]);
    }

    // The elements under the roots (the document where none) that a CSS selector finds, in order.
    // WebDriver reads element references in a script's own arguments only, not in an array there.
    async queryAll(roots, css) {
        return this.command('POST', '/execute/sync', {
            script: `const [css, whole, ...roots] = arguments;
                     const found = [];
                     for (const root of whole ? [document] : roots)
                         for (const element of root.querySelectorAll(css))
                             if (!found.includes(element)) found.push(element);
                     return found;`,
            args: [css, roots === null, ...(roots ?? [])],
        });
    }

    // The elements under the roots with this role (and this accessible name, as Playwright matches
    // it: nameMatches), as WebKit computes them; hidden ones left out, as Playwright leaves them out.
    async queryRole(roots, {role, name, exact}) {
        const candidates = await this.command('POST', '/execute/sync', {
            script: `const [css, whole, ...roots] = arguments;
                     const found = [];
                     for (const root of whole ? [document] : roots)
                         for (const element of root.querySelectorAll(css))
                             if (!found.includes(element) && !element.closest('[aria-hidden=true]') &&
                                 element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden')
                                 found.push(element);
                     return found;`,
            args: [[`[role~="${role}"]`, implicitRoles[role]].filter(Boolean).join(', '), roots === null, ...(roots ?? [])],
        });
        const found = [];
        for (const candidate of candidates) {
            const id = candidate[elementKey];
            const computed = await this.command('GET', `/element/${id}/computedrole`);
            // A single choice (a select) is a pop-up button to WebKit, a combo box to ARIA.
            const popup = role === 'combobox' && computed === 'button' &&
                          await this.command('GET', `/element/${id}/name`) === 'select';
            if ((webkitRoles[computed] ?? computed) !== role && !popup)
                continue;
            if (name !== undefined && !nameMatches(await this.command('GET', `/element/${id}/computedlabel`), {name, exact}))
                continue;
            found.push(candidate);
        }
        return found;
    }

    // The page's file opened from a copy with the page's first scripts in its head (see the top).
    async goto(url) {
        this.url = url;
        await this.load();
    }

    async load() {
        const target = new URL(this.url);
        if (target.protocol !== 'file:')
            throw new Error(`only pages from files open here: ${this.url}`);
        const scripts = [[prelude, this.owner.locale], ...this.initScripts]
            .map(([script, argument]) => `(${script.toString()})(${JSON.stringify(argument) ?? ''});`);
        const html = readFileSync(fileURLToPath(target), 'utf8');
        const head = html.search(/<head[^>]*>/i);
        const at = head < 0 ? 0 : html.indexOf('>', head) + 1;
        const copy = join(this.owner.folder, basename(fileURLToPath(target)));
        writeFileSync(copy, `${html.slice(0, at)}<script>${scripts.join('\n')}</script>${html.slice(at)}`);
        const address = pathToFileURL(copy).href + target.search + target.hash;
        if (this.frame) {
            // A page narrower than the window: in a frame of its size at the window's corner, as a
            // phone's screen would show it.
            const {width, height} = this.frame;
            const holder = join(this.owner.folder, 'frame.html');
            writeFileSync(holder, '<!DOCTYPE html><html><meta charset="utf-8"><title></title>' +
                          '<style>html, body { margin: 0; overflow: hidden; } iframe { position: fixed; ' +
                          'left: 0; top: 0; border: 0; }</style>' +
                          `<iframe id="venster" src="${address}" style="width: ${width}px; height: ${height}px"></iframe></html>`);
            await this.command('POST', '/url', {url: pathToFileURL(holder).href});
            await this.enterFrame();
            await this.frameSized();
        } else {
            await this.command('POST', '/url', {url: address});
        }
        await this.collectErrors();
    }

    // Runs in every document the page opens from now on, before the document's own scripts.
    async addInitScript(script, argument) {
        this.initScripts.push([script, argument]);
    }

    async reload() {
        await this.load();
    }

    // The page's width and height in CSS pixels: the window around it as much larger as its bars.
    // GTK lays the window out anew a little after WebDriver sets its size: the page's size is
    // waited for. A page narrower than the window can be is shown in a frame of its size (load).
    async setViewportSize({width, height}) {
        const framed = width < narrowestWindow;
        this.frame = framed ? {width, height} : null;
        await this.command('POST', '/frame', {id: null});
        await this.sizeWindow(framed ? {width: narrowestWindow, height} : {width, height});
        if (framed) {
            await this.command('POST', '/execute/sync', {
                script: `const frame = document.getElementById('venster');
                         if (frame) Object.assign(frame.style, {width: arguments[0] + 'px', height: arguments[1] + 'px'});`,
                args: [width, height],
            });
        }
        await this.enterFrame();
        if (framed && this.url)
            await this.frameSized();
    }

    // Waits until the page in its frame is as large as asked.
    async frameSized() {
        const {width, height} = this.frame;
        const deadline = Date.now() + 10000;
        while ((await this.evaluate(() => [innerWidth, innerHeight])).join() !== [width, height].join()) {
            if (Date.now() > deadline)
                throw new Error(`the frame does not take a page of ${width} x ${height}`);
            await sleep(25);
        }
    }

    // The window's page at this size.
    async sizeWindow({width, height}) {
        const size = () => this.command('POST', '/execute/sync', {script: 'return [innerWidth, innerHeight];', args: []});
        const deadline = Date.now() + 10000;
        let [innerWidth, innerHeight] = await size();
        while (innerWidth !== width || innerHeight !== height) {
            if (Date.now() > deadline)
                throw new Error(`WebKit's window does not take a page of ${width} x ${height}, only ${innerWidth} x ${innerHeight}`);
            const rect = await this.command('GET', '/window/rect');
            await this.command('POST', '/window/rect', {width: rect.width + width - innerWidth,
                                                         height: rect.height + height - innerHeight});
            const asked = [innerWidth, innerHeight];
            for (let wait = 0; wait < 20 && asked.join() === [innerWidth, innerHeight].join(); ++wait) {
                await sleep(25);
                [innerWidth, innerHeight] = await size();
            }
        }
    }

    // As Playwright waits for a function: until it gives (or its promise gives) a true value.
    async waitForFunction(fn, argument) {
        const deadline = Date.now() + timeout;
        while (!(await this.evaluate(fn, argument))) {
            if (Date.now() > deadline)
                throw new Error(`waited in vain for ${fn}`);
            await sleep(50);
        }
    }

    pdf() {
        throw new Error('WebKitGTK\'s WebDriver cannot print a page');
    }

    emulateMedia() {
        throw new Error('WebKitGTK\'s WebDriver cannot show a page with the print rules or another scheme');
    }

    title() {
        if (this.frame)
            return this.command('POST', '/execute/sync', {script: 'return document.title;', args: []});
        return this.command('GET', '/title');
    }

    on(event, listener) {
        if (!this.listeners.has(event))
            this.listeners.set(event, []);
        this.listeners.get(event).push(listener);
    }

    async addScriptTag({path}) {
        await this.evaluate((content) => {
            const script = document.createElement('script');
            script.textContent = content;
            document.head.append(script);
        }, readFileSync(path, 'utf8'));
    }

    // A style sheet of the user's own, as Playwright adds one: {content} or {path}.
    async addStyleTag({content, path}) {
        await this.evaluate((text) => {
            const style = document.createElement('style');
            style.textContent = text;
            document.head.append(style);
        }, content ?? readFileSync(path, 'utf8'));
    }

    // The viewport as WebKit draws it (a PNG).
    async screenshot() {
        if (!this.frame)
            return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
        await this.command('POST', '/frame', {id: null});
        try {
            const frame = await this.command('POST', '/execute/sync', {script: 'return document.getElementById("venster");', args: []});
            return Buffer.from(await this.command('GET', `/element/${frame[elementKey]}/screenshot`), 'base64');
        } finally {
            await this.enterFrame();
        }
    }

    locator(css) {
        return new Locator(this, [{css}]);
    }

    getByRole(role, options) {
        return new Locator(this, []).getByRole(role, options);
    }

    async close() {
        await this.command('DELETE', '/window');
        this.owner.current = null;
    }
}

// A browser context: a session of its own (its own MiniBrowser and storage), its pages the
// session's windows.
class Context {
    constructor(session, {locale, viewport}) {
        this.session = session;
        this.locale = locale;
        this.viewport = viewport;
        this.folder = mkdtempSync(join(tmpdir(), 'vp-webkit-'));
        this.pages = [];
        this.current = null;
    }

    // The page's window made the session's; a page in a frame has its frame entered again.
    async select(handle, page) {
        if (this.current !== handle) {
            await this.session.command('POST', '/window', {handle});
            this.current = handle;
            await page?.enterFrame();
        }
    }

    async newPage() {
        let handle;
        if (this.pages.length === 0) {
            handle = await this.session.command('GET', '/window');
        } else {
            ({handle} = await this.session.command('POST', '/window/new', {type: 'window'}));
        }
        const page = new Page(this, handle);
        this.pages.push(page);
        await page.setViewportSize(this.viewport);
        return page;
    }

    // Every WebKit here is started with its clipboard setting (Browser.newContext): there is
    // nothing to grant.
    async grantPermissions(permissions) {
        const others = permissions.filter((p) => !['clipboard-read', 'clipboard-write'].includes(p));
        if (others.length > 0)
            throw new Error(`permissions ${others.join(', ')} are not granted in WebKit`);
    }

    async close() {
        try {
            await this.session.close();
        } finally {
            rmSync(this.folder, {recursive: true, force: true});
        }
    }
}

// An X server of its own, on the first free display, which it names once it listens.
function startXvfb() {
    return new Promise((resolve, reject) => {
        const server = track(spawn(xvfbPath, ['-displayfd', '3', '-screen', '0', '3840x2400x24', '-nolisten', 'tcp',
                                              '-noreset'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe']}));
        let text = '';
        server.stdio[3].on('data', (data) => {
            text += data;
            if (text.includes('\n'))
                resolve({server, display: `:${text.trim()}`});
        });
        server.once('exit', (code) => reject(new Error(`Xvfb stopped (${code}) before it listened`)));
        server.once('error', reject);
    });
}

class Browser {
    constructor() {
        this.contexts = new Set();
    }

    async newContext({locale = defaultLocale, viewport = {width: 1280, height: 720}, deviceScaleFactor = 1,
                      hasTouch = false, javaScriptEnabled = true, colorScheme = 'light', forcedColors} = {}) {
        if (hasTouch)
            throw new Error('WebKitGTK under Xvfb has no touch screen to give a page');
        if (!Number.isInteger(deviceScaleFactor))
            throw new Error(`WebKitGTK scales by whole numbers only, not ${deviceScaleFactor}`);
        if (forcedColors === 'active')
            throw new Error('WebKitGTK has no forced colours to switch on');
        // The clipboard setting lets a page read and write the clipboard without a user's action,
        // which is what granting Chromium the clipboard permissions does.
        const args = ['--javascript-can-access-clipboard=true'];
        if (!javaScriptEnabled)
            args.push('--enable-javascript=false');
        if (colorScheme === 'dark')
            args.push('--dark-mode');
        const xvfb = await startXvfb();
        let session;
        try {
            session = await Session.start(xvfb.display, {scale: deviceScaleFactor, args});
        } catch (error) {
            xvfb.server.kill();
            throw error;
        }
        const context = new Context(session, {locale, viewport});
        this.contexts.add(context);
        const close = context.close.bind(context);
        context.close = async () => {
            this.contexts.delete(context);
            try {
                await close();
            } finally {
                xvfb.server.kill();
            }
        };
        return context;
    }

    async newPage() {
        return (await this.newContext()).newPage();
    }

    async close() {
        await Promise.allSettled([...this.contexts].map((context) => context.close()));
    }
}

export async function launchWebKit() {
    return new Browser();
}
