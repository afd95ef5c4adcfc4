// The game's service worker: it keeps every file of one build, so the game
// can be put on a home screen and plays without a network once loaded.
//
// The page is asked from the network first (a new build is seen at the next
// visit) and from the cache when there is none; every other file is named
// with its build's version, so it is taken from the cache whenever it is
// there, and a page never runs with another build's files. Once a new build's
// files are all kept, the older builds' are dropped.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'kestravo-' + VERSION;
const FILES = @FILES@;

// The page has put what it downloaded into the cache already; the rest is
// fetched, the page itself afresh.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
                      .then((cache) => Promise.all(FILES.map((file) => cache.match(file).then((kept) => {
                        if (!kept) return cache.add(new Request(file, {cache: file === './' ? 'no-cache' : 'default'}));
                      }))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('kestravo-') && name !== CACHE)
                                                        .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request.url, {cache: 'no-cache', credentials: 'same-origin'}).catch(() => caches.open(CACHE).then((cache) => cache.match('./'))
                                                    .then((kept) => kept || Response.error())));
    return;
  }
  event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
});
