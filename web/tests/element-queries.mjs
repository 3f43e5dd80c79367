// SPDX-License-Identifier: GPL-3.0-or-later
// What the Firefox and WebKit driver layers' locators (firefox.mjs, webkit.mjs) do alike: a
// locator is a chain of steps (a CSS selector, a role and name, the nth of what the steps before
// found), resolved afresh on every use, as Playwright's locators are, so that a locator made before
// an element changes still finds it after; each driver layer finds the elements of one step
// (find). What they ask of an element is one script run on it through the locator's own
// evaluate(), and the check through its own click().

// How long a locator waits for its element.
export const timeout = 30000;

// Whether an element's accessible name is the one a role step asks for, as Playwright matches it:
// a regular expression that finds it, or a text that is a part of it in any case (exact: the whole
// of it).
export function nameMatches(accessible, {name, exact}) {
    if (name === undefined)
        return true;
    const shown = (accessible ?? '').replace(/\s+/g, ' ').trim();
    if (name instanceof RegExp)
        return name.test(shown);
    return exact ? shown === name : shown.toLowerCase().includes(name.toLowerCase());
}

export class ElementQueries {
    constructor(page, steps) {
        this.page = page;
        this.steps = steps;
    }

    locator(css) {
        return new this.constructor(this.page, [...this.steps, {css}]);
    }

    // As Playwright matches a name: a part of the accessible name in any case, or with exact the
    // whole name as it is.
    getByRole(role, {name, exact = false} = {}) {
        return new this.constructor(this.page, [...this.steps, {role, name, exact}]);
    }

    nth(index) {
        return new this.constructor(this.page, [...this.steps, {nth: index}]);
    }

    // The elements the steps find, each step within what the one before found (roots null: the
    // whole page), as the driver's element handles or references.
    async handles() {
        let roots = null;
        for (const step of this.steps)
            roots = step.nth !== undefined ? (roots ?? []).slice(step.nth, step.nth + 1) : await this.find(roots, step);
        return roots ?? [];
    }

    // The one element, waited for; more than one is the test's mistake, as in Playwright.
    async handle() {
        const deadline = Date.now() + timeout;
        for (;;) {
            const handles = await this.handles();
            if (handles.length > 1)
                throw new Error(`${this.description()} finds ${handles.length} elements`);
            if (handles.length === 1)
                return handles[0];
            if (Date.now() > deadline)
                throw new Error(`${this.description()} finds no element`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    description() {
        return this.steps.map((step) => (step.nth !== undefined ? `nth=${step.nth}` :
                                          step.css ?? `role ${step.role} "${step.name ?? ''}"`)).join(' >> ');
    }

    async count() {
        return (await this.handles()).length;
    }

    async selectText() {
        await this.evaluate((element) => {
            element.focus();
            element.select();
        });
    }

    // As Playwright fills a field: the whole text in one input event, as a paste gives it; waits
    // until the element takes text (not read-only, not disabled).
    async fill(text) {
        await this.evaluate(async (element, value) => {
            const until = Date.now() + 10000;
            while (element.readOnly || element.disabled) {
                if (Date.now() > until)
                    throw new Error(`${element.id} does not take text`);
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            element.focus();
            element.select();
            if (value === '')
                document.execCommand('delete');
            else
                document.execCommand('insertText', false, value);
        }, text);
    }

    // As Playwright chooses an option: by a text that is its value or its label, or by {value},
    // {label} or {index}; with the events a user's choice gives.
    async selectOption(choice) {
        const picked = await this.evaluate((element, wanted) => {
            const options = Array.from(element.options);
            const index = options.findIndex((option, at) => (typeof wanted === 'string'
                ? option.value === wanted || option.label === wanted
                : wanted.index === at || option.value === wanted.value || option.label === wanted.label));
            if (index < 0)
                return false;
            element.selectedIndex = index;
            element.dispatchEvent(new Event('input', {bubbles: true}));
            element.dispatchEvent(new Event('change', {bubbles: true}));
            return true;
        }, choice);
        if (!picked)
            throw new Error(`${this.description()} has no option ${JSON.stringify(choice)}`);
    }

    dblclick(options = {}) {
        return this.click({...options, clickCount: 2});
    }

    async check() {
        if (!(await this.isChecked()))
            await this.click();
    }

    textContent() {
        return this.evaluate((element) => element.textContent);
    }

    innerText() {
        return this.evaluate((element) => element.innerText);
    }

    inputValue() {
        return this.evaluate((element) => element.value);
    }

    getAttribute(name) {
        return this.evaluate((element, attribute) => element.getAttribute(attribute), name);
    }

    isChecked() {
        return this.evaluate((element) => element.checked);
    }

    isDisabled() {
        return this.evaluate((element) => element.disabled === true);
    }

    async isEnabled() {
        return !(await this.isDisabled());
    }
}
