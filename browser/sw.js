// The offline copy: every file of the build is cached on the first visit, and
// served from the cache afterwards (a new build comes with a new cache name).
'use strict';
const VERSION = '@CT_WEB_VERSION@';
const CACHE = 'carrot-trail-' + VERSION;
const FILES = [@CT_WEB_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('carrot-trail-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page is the same whatever its query (the run options); other files are looked up as asked.
  const ignoreSearch = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch }))
    .then((hit) => hit || fetch(request)));
});
