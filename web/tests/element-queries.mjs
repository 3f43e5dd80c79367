// SPDX-License-Identifier: GPL-3.0-or-later
// What the Firefox and WebKit driver layers' locators (firefox.mjs, webkit.mjs) ask of an element
// alike: each is one script run on the element through the locator's own evaluate(), and the
// check through its own click(), as Playwright's locators give them.

export class ElementQueries {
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
