// SPDX-License-Identifier: GPL-3.0-or-later
// Which key events are the page's commands, on a Mac and elsewhere, without a browser.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {commandKey, isMacPlatform} from '../../src/controls/command-key.js';

const platforms = [
    {name: 'Chromium on a Mac', platform: 'macOS', mac: true},
    {name: 'Firefox and Safari on a Mac', platform: 'MacIntel', mac: true},
    {name: 'an iPad with a keyboard', platform: 'iPad', mac: true},
    {name: 'Windows', platform: 'Win32', mac: false},
    {name: 'Linux', platform: 'Linux x86_64', mac: false},
    {name: 'Chromium on Linux', platform: 'Linux', mac: false},
    {name: 'a browser that names none', platform: undefined, mac: false},
];
for (const {name, platform, mac} of platforms) {
    test(`the platform: ${name}`, () => {
        assert.equal(isMacPlatform(platform), mac);
    });
}

const keys = [
    {name: 'Ctrl', ctrlKey: true, metaKey: false, mac: true, other: true},
    {name: 'Cmd', ctrlKey: false, metaKey: true, mac: true, other: false},
    {name: 'Ctrl and Cmd together', ctrlKey: true, metaKey: true, mac: false, other: false},
    {name: 'neither', ctrlKey: false, metaKey: false, mac: false, other: false},
];
for (const {name, ctrlKey, metaKey, mac, other} of keys) {
    test(`a command with ${name}: on a Mac ${mac}, elsewhere ${other}`, () => {
        assert.equal(commandKey({ctrlKey, metaKey}, true), mac);
        assert.equal(commandKey({ctrlKey, metaKey}, false), other);
    });
}
