// SPDX-License-Identifier: GPL-3.0-or-later
// Served from a web address, the page can be added to a phone's home screen and opens without a
// network after the first visit: it names its manifest and registers its service worker, both of
// which stand beside it (the build puts them there). Opened as a file (a double click, a USB stick,
// a learning platform's download) it needs neither, and asks for neither.

export function maakInstalleerbaar() {
    if (!location.protocol.startsWith('http'))
        return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'verjaardagsprobleem.webmanifest';
    document.head.append(manifest);
    // A site that keeps no service workers (a browser's private mode) still shows the page.
    navigator.serviceWorker?.register('verjaardagsprobleem-sw.js').catch(() => {});
}
