// The site's service worker: it keeps the site's files, never a player's design (a design lives only
// in the page's address, which no request carries), so that a second visit opens at once from the
// cache and the pages work without a network. Each published version of the site has a cache of its
// own; a new version takes over as soon as it is installed, and the old cache goes.
declare const SITE_VERSION: string;
declare const SITE_CORE: string[];
// The worker's global scope: the WebWorker library's `self` is any worker's, so this module (the export
// makes it one) declares its own.
declare const self: ServiceWorkerGlobalScope;
export {};

const worker = self;
const cacheName = `zentik-${SITE_VERSION}`;

worker.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => cache.addAll(SITE_CORE))
            .then(() => worker.skipWaiting()),
    );
});

worker.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith("zentik-") && name !== cacheName)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => worker.clients.claim()),
    );
});

// What a page's message asks to keep: { keep: [address, ...] }, anything else keeps nothing.
function keptUrls(data: unknown): string[] {
    if (typeof data !== "object" || data === null || !("keep" in data) || !Array.isArray(data.keep))
        return [];
    return data.keep.filter((url): url is string => typeof url === "string");
}

// A page tells what it fetched before the worker was there (its pictures and fonts); the worker keeps
// them too, mostly from the browser's own cache.
worker.addEventListener("message", (event) => {
    const urls = keptUrls(event.data);
    const own = urls.filter((url) => new URL(url).origin === worker.location.origin);
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => Promise.all(own.map((url) => cache.add(url).catch(() => undefined)))),
    );
});

worker.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== worker.location.origin) return;
    event.respondWith(
        caches.open(cacheName).then(async (cache) => {
            const kept = await cache.match(request, { ignoreSearch: true });
            if (kept) return kept;
            const response = await fetch(request);
            if (response.ok && response.type === "basic") void cache.put(request, response.clone());
            return response;
        }),
    );
});
