// SPDX-License-Identifier: GPL-3.0-or-later
// The key that makes a letter (or Return) a command: Ctrl, and on a Mac Cmd as well, the key Mac
// users press for it; the page's shortcuts then name it so for a screen reader.

// Whether the platform the browser names is Apple's (navigator.userAgentData.platform "macOS",
// navigator.platform "MacIntel", "iPad"), whose keyboards have Cmd for commands.
export function isMacPlatform(platform) {
    return /^(mac|iphone|ipad|ipod)/i.test(platform ?? '');
}

const browserNavigator = globalThis.navigator;
export const onMac = isMacPlatform(browserNavigator?.userAgentData?.platform ?? browserNavigator?.platform);

// Whether a key event carries the command key, and not Ctrl and Cmd together: Ctrl, and on a Mac
// Cmd as well. Elsewhere Meta is the system's (the Windows key).
export function commandKey(event, mac = onMac) {
    return mac ? event.ctrlKey !== event.metaKey : event.ctrlKey && !event.metaKey;
}

// On a Mac, the shortcuts that the page's elements name (aria-keyshortcuts) name Cmd, as Meta.
export function nameMacShortcuts(root, mac = onMac) {
    if (!mac)
        return;
    for (const element of root.querySelectorAll('[aria-keyshortcuts]')) {
        const keys = element.getAttribute('aria-keyshortcuts');
        element.setAttribute('aria-keyshortcuts', keys.replace(/\bControl\+/g, 'Meta+'));
    }
}
