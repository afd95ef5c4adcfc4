// The published web site (build-web/site) in Debian's headless Chromium, as
// players and hosts meet it: a phone, a slow first load, broken set-ups, the
// stored record, controllers and embedding. Each group runs in a browser of
// its own and waits for the page's states (window.kestravoTest), never for a
// fixed time.
//
//   node site_test.js WEB_BUILD WORKDIR GROUP
//
// GROUP is one of:
//   phone    a phone in landscape (touch events only, 3 device pixels to the
//            CSS pixel): whole device-pixel scaling; taps start the page and
//            the game, and a whole game played with the touch controls
//            scores and sets a record; the page's process killed right
//            after that (a crash, a discarded tab) keeps it.
//   load     a fresh visit on a slow line: below 700 kB sent by a server
//            that compresses nothing, a progress bar in bytes, no console
//            warning, the sound through the audio worklet; then the server
//            gone, and a reload plays from the service worker.
//   pages    the file:// page, no WebAssembly, a missing module, stray and
//            throwing storage, two tabs sharing the record, a controller
//            starting the page, Tab as the first key, the sound without an
//            AudioWorklet, a 640 x 480 iframe, the fill-the-window option, a
//            window smaller than the picture.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webBuild, work] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const group = process.argv[4];
if (!webBuild || !work || !group) {
  console.error('usage: node site_test.js WEB_BUILD WORKDIR phone|load|pages');
  process.exit(2);
}
const site = path.join(webBuild, 'site');
const chromium = process.env.KESTRAVO_CHROMIUM || '/usr/bin/chromium';
const STORAGE_KEY = 'kestravo/Set.giw';

function say(text) {
  console.log(`site-test ${group}: ${text}`);
}

function fail(text) {
  throw new Error(text);
}

// ---- The site on 127.0.0.1 --------------------------------------------------
// A plain static server that compresses nothing (as Python's does). `missing` names files it
// answers 404 for; `pages` adds pages of the test's own; `sent` counts the
// bytes of the bodies it sends.

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.gz': 'application/gzip', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

function serve(options = {}) {
  const stats = {sent: 0, requests: []};
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    stats.requests.push(request.url);
    if (options.pages && options.pages[name]) {
      response.writeHead(200, {'Content-Type': 'text/html'});
      response.end(options.pages[name]);
      return;
    }
    const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
    if ((options.missing || []).includes(path.basename(file)) || !file.startsWith(site + path.sep) ||
        !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    // As a static host answers: the file's time, and 304 for a copy that is
    // still the same.
    const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && since >= modified.getTime()) {
      response.writeHead(304);
      response.end();
      return;
    }
    const bytes = fs.readFileSync(file);
    stats.sent += bytes.length;
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': bytes.length, 'Last-Modified': modified.toUTCString()});
    response.end(bytes);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      stats,
      // Gone for good: no new connection, and the open ones cut.
      close: () => new Promise((done) => {
        server.close(() => done());
        for (const socket of sockets) socket.destroy();
      }),
    });
  }));
}

async function launch(extraArgs = []) {
  // Without Chromium's sandbox: it needs privileges a CI container (or root)
  // does not give, and the pages are our own.
  const args = ['--no-sandbox', '--disable-gpu', '--window-size=1000,800', '--mute-audio', ...extraArgs];
  return puppeteer.launch({executablePath: chromium, headless: true, args});
}

// Console messages a page writes: warnings and errors are recorded.
function watch(page) {
  const messages = [];
  page.on('pageerror', (e) => messages.push(`error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning') messages.push(`${m.type()}: ${m.text()}`);
  });
  return messages;
}

async function state(page) {
  return page.evaluate(() => (window.kestravoTest && window.kestravoTest.state()) || {});
}

async function waitFor(page, what, predicate, arg, seconds = 40) {
  try {
    await page.waitForFunction(predicate, {timeout: seconds * 1000, polling: 20}, arg);
  } catch (e) {
    await page.screenshot({path: path.join(work, `failed-${group}.png`)}).catch(() => {});
    let s = {};
    try { s = await state(page); } catch (e2) { /* the page is gone */ }
    fail(`never reached: ${what} (state ${JSON.stringify(s.report || s)})`);
  }
}

async function passes(page, count) {
  const from = (await state(page)).pass || 0;
  await waitFor(page, `${count} passes`, (p) => ((window.kestravoTest.state() || {}).pass || 0) >= p, from + count);
}

const running = () => {
  const s = window.kestravoTest.state();
  return document.getElementById('start').hidden && s && s.gestureAt && s.pass > 0;
};

async function startScreen(page) {
  await waitFor(page, 'the title art waiting for a gesture', () => {
    const start = document.getElementById('start'), art = document.getElementById('art');
    return !start.hidden && art.complete && art.naturalWidth === 320;
  });
}

async function clickToStart(page) {
  await startScreen(page);
  const box = await (await page.$('#start')).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await waitFor(page, 'the game running after the click', running);
}

// A press on the logo skips it: the title comes at once. `press` holds a
// button for a few passes.
async function skipLogo(page, press) {
  await waitFor(page, 'the logo', () => window.kestravoTest.state().scene === 0 && window.kestravoTest.state().pass > 2);
  while ((await state(page)).scene === 0) await press();
  await waitFor(page, 'the title', () => window.kestravoTest.state().scene === 1);
}

async function keyPress(page, code) {
  await page.keyboard.down(code);
  await passes(page, 3);
  await page.keyboard.up(code);
  await passes(page, 2);
}

async function problemShown(page, title, words) {
  await waitFor(page, `the message "${title}"`, (t) => (window.kestravoProblem || '').includes(t), title, 20);
  const text = await page.evaluate(() => document.getElementById('problem').innerText);
  const visible = await page.evaluate(() => {
    const r = document.getElementById('problem').getBoundingClientRect();
    return r.width > 0 && r.height > 0 && !document.getElementById('loading').hidden;
  });
  if (!visible) fail(`the message "${title}" is not on screen`);
  for (const word of words) if (!text.includes(word)) fail(`the message "${title}" does not say "${word}": ${text}`);
  say(`the page says: ${text.replace(/\s+/g, ' ').slice(0, 110)}…`);
}

// ---- phone ------------------------------------------------------------------

// Holds one of the touch controls with a finger.
async function touchHold(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
}
async function touchTap(page, selector) {
  await touchHold(page, selector);
  await passes(page, 3);
  await page.touchscreen.touchEnd();
  await passes(page, 2);
}

async function phone() {
  const server = await serve();
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
    viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true},
  });
  const messages = watch(page);
  // A stored record of 0, so that any score beats it.
  await page.goto(server.url, {waitUntil: 'load'});
  await page.evaluate((key) => { localStorage.clear(); localStorage.setItem(key, '00000000'); }, STORAGE_KEY);
  await page.reload({waitUntil: 'load'});
  await startScreen(page);

  // Sharp whole factors of device pixels, larger than 320 x 240 CSS pixels,
  // beside the touch controls.
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById('game').getBoundingClientRect();
    const left = document.getElementById('touch-left').getBoundingClientRect();
    const right = document.getElementById('touch-right').getBoundingClientRect();
    return {w: canvas.width, h: canvas.height, dpr: devicePixelRatio, left: left.right, right: right.left,
            canvasLeft: canvas.left, canvasRight: canvas.right, touch: !document.getElementById('touch-left').hidden,
            keys: !document.getElementById('controls').hidden};
  });
  const factor = layout.w * layout.dpr / 320;
  if (!layout.touch || layout.keys) fail(`touch controls ${layout.touch}, keyboard line ${layout.keys} on a phone`);
  if (Math.abs(factor - Math.round(factor)) > 1e-3 || Math.abs(layout.h * layout.dpr / 240 - factor) > 1e-3) {
    fail(`the picture is ${layout.w} x ${layout.h} CSS pixels at ${layout.dpr}: no whole factor of device pixels`);
  }
  if (factor <= layout.dpr) fail(`the picture is ${layout.w} x ${layout.h} CSS pixels, no larger than 320 x 240`);
  if (layout.left > layout.canvasLeft + 0.5 || layout.right < layout.canvasRight - 0.5) fail('the touch controls cover the picture');
  say(`the picture is ${Math.round(factor)}x in device pixels (${layout.w} x ${layout.h} CSS pixels), controls beside it`);
  // The keyboard line is hidden, but its mute is among the thumb controls and takes a tap.
  if (!await page.$('#touch-right #mute')) fail('no mute button among the touch controls');
  await touchTap(page, '#mute');
  await waitFor(page, 'the sound off after a tap on the mute', () => localStorage.getItem('kestravo-muted') === '1');
  await touchTap(page, '#mute');
  await waitFor(page, 'the sound on after a second tap', () => localStorage.getItem('kestravo-muted') === '0');
  say('the mute is with the touch controls and takes a tap');
  // Turned upright: the controls go below the picture, every one of them on the screen.
  const upright = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false};
  await page.setViewport(upright);
  await waitFor(page, 'the touch controls below the picture, all on the screen', () => {
    const picture = document.getElementById('game').getBoundingClientRect();
    return document.body.classList.contains('portrait') &&
        Array.from(document.querySelectorAll('.touch .pad, .touch button')).every((element) => {
          const r = element.getBoundingClientRect();
          return r.left >= 0 && r.right <= innerWidth && r.top >= picture.bottom - 0.5 && r.bottom <= innerHeight;
        });
  });
  await page.setViewport({...upright, width: 844, height: 390, isLandscape: true});
  await waitFor(page, 'the page back in landscape', () => !document.body.classList.contains('portrait'));
  say('upright, the touch controls are below the picture and all on the screen');

  // A tap starts the page; START starts the game; a round is played by
  // holding the aim zones and tapping FIRE.
  const box = await (await page.$('#stage')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await waitFor(page, 'the game running after the tap', running);
  await skipLogo(page, () => touchTap(page, '.pad[data-key="ShiftLeft"]'));
  await touchTap(page, '.pad[data-key="ShiftLeft"]');
  await waitFor(page, 'the gallery', () => window.kestravoTest.state().scene === 2);
  await waitFor(page, 'the gallery waiting for the start', () => window.kestravoTest.state().report.GalleryState === 2);
  await passes(page, 5);
  await touchTap(page, '.pad[data-key="KeyZ"]');
  // Every round: the cross-hair moved onto a target's centre (270) by the
  // aim zones, then FIRE, until the round is over; FIRE starts the next
  // round. Five rounds, then the final score.
  let shots = 0;
  for (;;) {
    const s = await state(page);
    if (s.scene !== 2) break;
    const r = s.report;
    if (r.HighScore > 0 || r.GalleryState === 8) break;
    if (r.GalleryState === 2) {
      await touchTap(page, '.pad[data-key="KeyZ"]');
      continue;
    }
    if (r.GalleryState === 5 && r.GunReady === 1 && r.ShotsLeft > 0) {
      if (Math.abs(r.CursorX - 270) > 2) {
        const direction = r.CursorX > 270 ? 'ArrowLeft' : 'ArrowRight';
        await touchHold(page, `.pad[data-key="${direction}"]`);
        // Until it is there, or the round's time is up first.
        await waitFor(page, 'the cross-hair on the target or the round over', (d) => {
          const r = window.kestravoTest.state().report;
          return r.GalleryState !== 5 || (d === 'ArrowLeft' ? r.CursorX <= 271 : r.CursorX >= 269);
        }, direction);
        await page.touchscreen.touchEnd();
        if ((await state(page)).report.GalleryState !== 5) continue;
      }
      await touchTap(page, '.pad[data-key="KeyZ"]');
      ++shots;
      continue;
    }
    await passes(page, 5);
  }
  await waitFor(page, 'the record set', () => window.kestravoTest.state().report.HighScore > 0);
  const score = (await state(page)).report.HighScore;
  say(`a whole game played by touch: ${shots} shots, ${score} points, a new record`);
  // The page's process killed at once, as a crash or a phone discarding the
  // tab does: no close, no pagehide, nothing more of the game runs.
  const cdp = await page.createCDPSession();
  cdp.send('Page.crash').catch(() => {});
  await new Promise((resolve) => page.once('error', resolve));
  const again = await browser.newPage();
  await again.goto(server.url, {waitUntil: 'load'});
  const stored = await again.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
  const expected = Buffer.from([score & 0xFF, (score >> 8) & 0xFF, 0, 0]).toString('hex');
  if (stored !== expected) fail(`after the kill the storage holds ${stored}, not the record ${expected}`);
  say(`the record ${score} was kept through the kill of the page (${stored})`);
  await browser.close();
  await server.close();
  if (messages.length) fail(`the page reported: ${messages.join('; ')}`);
}

// ---- load -------------------------------------------------------------------

async function load() {
  const server = await serve();
  const browser = await launch();
  try {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const messages = watch(page);
    // About 1.6 Mbit/s with 150 ms of latency.
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 150, downloadThroughput: 200 * 1024, uploadThroughput: 100 * 1024});
    // The progress bar as the page shows it, sampled while it loads.
    await page.evaluateOnNewDocument(() => {
      window.__progress = [];
      const sample = () => {
        const p = document.getElementById('progress');
        if (p) window.__progress.push([p.value, p.max, document.getElementById('loading-text').textContent, !p.hidden]);
        if (!window.kestravoTest || !document.getElementById('start') || document.getElementById('start').hidden) {
          requestAnimationFrame(sample);
        }
      };
      requestAnimationFrame(sample);
    });
    const visitAt = Date.now();
    await page.goto(server.url, {waitUntil: 'load'});
    await startScreen(page);
    const atTitle = server.stats.sent;
    say(`the title art after ${((Date.now() - visitAt) / 1000).toFixed(1)} s on the slow line`);
    const samples = await page.evaluate(() => window.__progress);
    const expected = await page.evaluate(() => {
      const p = document.getElementById('progress');
      return p.max;
    });
    const partial = samples.filter(([value, max, , shown]) => shown && value > 0 && value < max);
    const last = samples.filter(([, , , shown]) => shown).pop();
    if (partial.length < 3) fail(`the progress bar showed ${partial.length} steps between empty and full`);
    if (!last || last[0] !== last[1] || !/\d+ of \d+ kB/.test(last[2])) fail(`the progress bar ended at ${JSON.stringify(last)}`);
    say(`the progress bar went through ${partial.length} steps to ${last[2]} (${expected} bytes)`);
    await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});

    // The worker keeps the files; what it fetched is counted too.
    await waitFor(page, 'the service worker in control', () => navigator.serviceWorker && navigator.serviceWorker.controller);
    await waitFor(page, "the worker's cache holding the build", async () => {
      const cache = await caches.open('kestravo-' + window.kestravoTest.version);
      const kept = (await cache.keys()).map((r) => new URL(r.url).pathname);
      return ['/', '/kestravo.wasm.gz', '/kestravo.js.gz', '/icon-512.png', '/manifest.webmanifest'].every((f) => kept.includes(f));
    });
    const total = server.stats.sent;
    if (total >= 700 * 1000) fail(`the server sent ${total} bytes (${atTitle} to the title art)`);
    say(`the server sent ${atTitle} bytes up to the title art, ${total} with the worker's copies (limit 700000)`);

    await clickToStart(page);
    await skipLogo(page, () => keyPress(page, 'KeyZ'));
    const audio = await page.evaluate(() => [window.kestravoTest.audioState(), window.kestravoTest.audioPath()]);
    if (audio[0] !== 'running' || audio[1] !== 'worklet') fail(`the sound is ${audio[0]} through the ${audio[1]}`);
    await waitFor(page, 'sound mixed', () => window.kestravoTest.state().audioFrames > 44100);
    if (messages.length) fail(`a normal load wrote to the console: ${messages.join('; ')}`);
    say('a normal load: sound running through the audio worklet, nothing in the console');

    // No network at all: the reload comes from the worker's cache.
    await server.close();
    await page.reload({waitUntil: 'load'});
    await clickToStart(page);
    await skipLogo(page, () => keyPress(page, 'KeyZ'));
    say('with the server gone, a reload played from the service worker');
    await context.close();
  } finally {
    await browser.close();
  }
}

// ---- pages ------------------------------------------------------------------

async function failures(browser, server) {
  const page = await browser.newPage();
  await page.goto('file://' + path.join(site, 'index.html'), {waitUntil: 'load'});
  await problemShown(page, 'opened as a file', ['tools/dev.sh serve']);
  await page.close();

  const noWasm = await browser.newPage();
  await noWasm.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await noWasm.goto(server.url, {waitUntil: 'load'});
  await problemShown(noWasm, 'no WebAssembly', ['another browser']);
  await noWasm.close();

  const missing = await serve({missing: ['kestravo.wasm.gz']});
  const gone = await browser.newPage();
  await gone.goto(missing.url, {waitUntil: 'load'});
  await problemShown(gone, 'missing', ['kestravo.wasm.gz', '404']);
  await gone.close();
  await missing.close();

  const noScript = await browser.newPage();
  await noScript.setJavaScriptEnabled(false);
  await noScript.goto(server.url, {waitUntil: 'load'});
  const text = await noScript.$eval('#loading', (e) => e.innerText);
  if (!text.includes('needs JavaScript') || text.includes('loading…')) fail(`with JavaScript off the page shows "${text}"`);
  say('with JavaScript off the page says it needs JavaScript');
  await noScript.close();
}

async function storage(browser, server) {
  const page = await browser.newPage();
  const messages = watch(page);
  await page.goto(server.url, {waitUntil: 'load'});
  // Keys named like folders of the game's file system, and others', beside
  // the game's own record of 200.
  await page.evaluate((key) => {
    localStorage.clear();
    for (const name of ['.', '..', 'dev', 'tmp', 'Midi', 'Midi/001.mid', '', 'Set.giw.new']) {
      localStorage.setItem('kestravo/' + name, '00ff');
    }
    localStorage.setItem('other-game/score', '12');
    localStorage.setItem(key, 'c8');
  }, STORAGE_KEY);
  await page.reload({waitUntil: 'load'});
  await clickToStart(page);
  await skipLogo(page, () => keyPress(page, 'KeyZ'));
  await waitFor(page, 'the title with the record 200', () => window.kestravoTest.state().report.HighScore === 200);
  say('stray storage keys are ignored: the game starts with its record of 200');
  await page.close();

  // A storage that throws on every call: the game plays, with no record kept.
  const throwing = await browser.newPage();
  await throwing.evaluateOnNewDocument(() => {
    for (const name of ['getItem', 'setItem', 'key', 'removeItem', 'clear']) {
      Storage.prototype[name] = () => { throw new DOMException('refused', 'SecurityError'); };
    }
    Object.defineProperty(Storage.prototype, 'length', {get: () => { throw new DOMException('refused', 'SecurityError'); }});
  });
  await throwing.goto(server.url, {waitUntil: 'load'});
  await clickToStart(throwing);
  await skipLogo(throwing, () => keyPress(throwing, 'KeyZ'));
  await waitFor(throwing, 'the title with the first record 100', () => window.kestravoTest.state().report.HighScore === 100);
  say('a storage that throws: the game starts all the same');
  await throwing.close();
  const errors = messages.filter((m) => m.startsWith('error'));
  if (errors.length) fail(`the page reported: ${errors.join('; ')}`);
}

async function twoTabs(browser, server) {
  const a = await browser.newPage();
  await a.goto(server.url, {waitUntil: 'load'});
  await a.evaluate((key) => { localStorage.clear(); localStorage.setItem(key, 'c8000000'); }, STORAGE_KEY);
  await a.reload({waitUntil: 'load'});
  await clickToStart(a);
  await waitFor(a, 'the logo in the first tab', () => window.kestravoTest.state().scene === 0);
  // The other tab stores a record of 300 while the first is still on its
  // logo (and in the background): the first shows it on reaching the title.
  const b = await browser.newPage();
  await b.goto(server.url, {waitUntil: 'load'});
  await b.evaluate((key) => localStorage.setItem(key, '2c010000'), STORAGE_KEY);
  await a.bringToFront();
  await waitFor(a, 'the first tab on its title', () => window.kestravoTest.state().scene === 1);
  const shown = (await state(a)).report.HighScore;
  if (shown !== 300) fail(`the first tab's title shows ${shown}, not the other tab's record 300`);
  say("the first tab's title shows the record 300 the other tab stored");
  // Another record of 400 stored by the other tab; the first quits with its
  // 300, and must not write it over the 400.
  await b.bringToFront();
  await b.evaluate((key) => localStorage.setItem(key, '90010000'), STORAGE_KEY);
  await a.bringToFront();
  await passes(a, 5);
  await a.keyboard.press('Escape');
  await waitFor(a, 'the first tab ended', () => window.kestravoTest.state().ended);
  const stored = await a.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
  if (stored !== '90010000') fail(`after the first tab quit the storage holds ${stored}, not the other tab's 400`);
  say("the first tab quitting left the other tab's higher record 400 stored");
  await a.close();
  await b.close();
}

async function controller(browser, server) {
  const page = await browser.newPage();
  await page.goto(server.url, {waitUntil: 'load'});
  await startScreen(page);
  // Tab, as the first key, leaves the page waiting (it is the page's).
  await page.keyboard.press('Tab');
  await passes(page, 0);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  if (await page.evaluate(() => document.getElementById('start').hidden)) fail('Tab started the game');
  say('Tab as the first key does not start the game');
  // A pad plugged in and pressed, with no click or key before.
  await page.evaluate(() => {
    const button = () => ({pressed: false, touched: false, value: 0});
    window.__pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                    axes: [0, 0, 0, 0], buttons: Array.from({length: 17}, button)};
    navigator.getGamepads = () => [window.__pad];
    const connected = new Event('gamepadconnected');
    connected.gamepad = window.__pad;
    window.dispatchEvent(connected);
  });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.evaluate(() => { window.__pad.buttons[9] = {pressed: true, touched: true, value: 1}; ++window.__pad.timestamp; });
  await waitFor(page, 'the game started by the pad', running);
  // In the game, Tab still moves the focus: the game does not take it.
  await page.evaluate(() => {
    window.__tab = null;
    window.addEventListener('keydown', (e) => { if (e.code === 'Tab') window.__tab = e.defaultPrevented; });
  });
  await page.keyboard.press('Tab');
  if (await page.evaluate(() => window.__tab) !== false) fail('the game took Tab from the page');
  const help = await page.$eval('#pad-help', (e) => (e.hidden ? '' : e.innerText));
  if (!/B fire/.test(help) || !/A start/.test(help)) fail(`the page shows no controller buttons: "${help}"`);
  say(`a controller's Start began the page, Tab is left to the page; the page shows "${help.trim()}"`);
  await page.close();
}

// Where no AudioWorklet can run, the script processor plays the mix.
async function olderSound(browser, server) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => { delete window.AudioWorkletNode; });
  await page.goto(server.url, {waitUntil: 'load'});
  await clickToStart(page);
  await waitFor(page, 'sound mixed by the script processor', () => window.kestravoTest.audioPath() === 'script processor' &&
                window.kestravoTest.audioState() === 'running' && window.kestravoTest.state().audioFrames > 44100);
  say('without AudioWorklet the sound runs through the script processor');
  await page.close();
}

async function embedding(browser, server) {
  const frame = await serve({pages: {'/portal.html': '<!doctype html><body style="margin:0">' +
      `<iframe id="game" src="${server.url}" width="640" height="480" style="border:0"></iframe></body>`}});
  const page = await browser.newPage();
  await page.goto(frame.url + 'portal.html', {waitUntil: 'load'});
  const inner = await (await page.$('#game')).contentFrame();
  await inner.waitForFunction(() => {
    const start = document.getElementById('start');
    return start && !start.hidden;
  }, {timeout: 40000, polling: 20});
  const shown = await inner.evaluate(() => ({
    w: document.getElementById('game').getBoundingClientRect().width,
    controls: !document.getElementById('controls').hidden,
    fullscreen: !document.getElementById('fullscreen').hidden,
  }));
  if (shown.w !== 640) fail(`in a 640 x 480 frame the picture is ${shown.w} pixels wide, not 640`);
  if (shown.fullscreen) fail('the Full screen button shows in a frame that may not go full screen');
  say(`a 640 x 480 frame shows the picture at 2x (controls line ${shown.controls ? 'shown' : 'given way'}, no Full screen button)`);
  await page.close();
  await frame.close();

  // Fill the window: 1366 x 657 leaves two thirds black at whole factors.
  const wide = await browser.newPage();
  await wide.setViewport({width: 1366, height: 657});
  await wide.goto(server.url, {waitUntil: 'load'});
  await startScreen(wide);
  const whole = await wide.$eval('#game', (e) => e.getBoundingClientRect().height);
  await wide.click('#fill');
  const filled = await wide.$eval('#game', (e) => e.getBoundingClientRect().height);
  await wide.reload({waitUntil: 'load'});
  await startScreen(wide);
  const kept = await wide.$eval('#game', (e) => e.getBoundingClientRect().height);
  const checked = await wide.$eval('#fill', (e) => e.checked);
  const room = await wide.evaluate(() => window.innerHeight);
  if (whole !== 480 || filled < room - 60 || kept !== filled || !checked) {
    fail(`fill the window: ${whole} high at whole factors, ${filled} filled, ${kept} after a reload (${checked})`);
  }
  say(`fill the window: ${whole} pixels high at whole factors, ${filled} filled, remembered after a reload`);
  await wide.click('#fill');
  // A window smaller than 320 x 240 shows the whole picture, scaled down.
  await wide.setViewport({width: 300, height: 200});
  // The page rescales on the resize event that follows, not at once.
  await waitFor(wide, 'the picture rescaled for the 300 x 200 window', () => {
    const r = document.getElementById('game').getBoundingClientRect();
    return r.width <= 300 && r.height <= 200;
  });
  const small = await wide.$eval('#game', (e) => { const r = e.getBoundingClientRect(); return [r.width, r.height]; });
  if (small[0] > 300 || small[1] > 200 || small[0] < 260) fail(`in 300 x 200 the picture is ${small[0]} x ${small[1]}`);
  say(`in a window of 300 x 200 the picture is scaled down to ${small[0]} x ${small[1]}`);
  await wide.close();
}

async function pages() {
  const server = await serve();
  try {
    // One part or a few may be named after the group, to run them alone.
    // Each has a browser of its own.
    const parts = {failures, storage, twoTabs, controller, olderSound, embedding};
    const chosen = process.argv.length > 5 ? process.argv.slice(5) : Object.keys(parts);
    for (const name of chosen) {
      const browser = await launch();
      try {
        await parts[name](browser, server);
      } finally {
        await browser.close();
      }
    }
  } finally {
    await server.close();
  }
}

const groups = {phone, load, pages};
if (!groups[group]) {
  console.error(`site-test: no group ${group}`);
  process.exit(2);
}
fs.mkdirSync(work, {recursive: true});
groups[group]().then(() => {
  say('PASS');
  process.exit(0);
}, (e) => {
  console.error(`site-test ${group}: FAIL: ${e.message}`);
  process.exit(1);
});
