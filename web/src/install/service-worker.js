// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker, where the page is served from a web address: it keeps the page and
// its manifest, so that a student's phone opens the page without a network after the first visit.
// Every request of the page's own site goes to the network first, so a teacher's new version
// comes in at the next visit; only when the network fails is the kept copy served.

const bewaarplaats = 'verjaardagsprobleem';

// The page that registers the worker is not yet under its control, so its address is taken from
// the pages that are open now; the manifest stands beside the worker.
self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
        const cache = await caches.open(bewaarplaats);
        const addresses = new Set(pages.map((page) => page.url.split('#')[0]));
        addresses.add(new URL('verjaardagsprobleem.webmanifest', self.registration.scope).href);
        await Promise.all([...addresses].map(async (address) => {
            const response = await fetch(address, {cache: 'no-cache'});
            if (response.ok)
                await cache.put(address, response);
        }));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith((async () => {
        const cache = await caches.open(bewaarplaats);
        try {
            const response = await fetch(request);
            if (response.ok)
                await cache.put(request, response.clone());
            return response;
        } catch (error) {
            const kept = await cache.match(request, {ignoreSearch: true});
            if (kept)
                return kept;
            throw error;
        }
    })());
});
