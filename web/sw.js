// Keeps every file of one version of the game, so that after one visit it starts with no
// network. tools/build_web.sh fills in the version (a hash of the files) and the file lists; a
// new version fills a cache of its own and, once ready, deletes the old one. The files a start
// needs are kept when the worker installs; the sounds, which the page fetches at their first
// use, as they pass through (then they play offline too), and a new version keeps again those
// the old one had.
'use strict';
const VERSION = '__VERSION__';
const CACHE = 'charades-' + VERSION;
const FILES = __FILES__;
const LATER = new Set(__LATER__);

// The later files an older version kept (the sounds the player has heard), to keep in this one.
async function heardBefore() {
  const scope = new URL(self.registration.scope).pathname;
  const heard = new Set();
  for (const key of await caches.keys()) {
    if (!key.startsWith('charades-') || key === CACHE) continue;
    for (const r of await (await caches.open(key)).keys()) {
      const path = new URL(r.url).pathname.slice(scope.length);
      if (LATER.has(path)) heard.add(path);
    }
  }
  return [...heard];
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // Revalidated, not fetched anew: the page has just downloaded most of these.
      .then(async (cache) => cache.addAll([...FILES, ...await heardBefore()]
        .map((f) => new Request(f, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('charades-') && k !== CACHE)
        .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const later = LATER.has(url.pathname.slice(scope.pathname.length));
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }).then((hit) => {
      if (hit) return hit;
      return fetch(request).then((response) => {
        if (later && response.ok) cache.put(request, response.clone());
        return response;
      });
    })));
});
