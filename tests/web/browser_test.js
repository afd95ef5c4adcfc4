// The browser game in a real browser: Debian's Chromium, headless, driven
// through puppeteer-core against the page served on 127.0.0.1.
//
//   node browser_test.js WEB_BUILD WORKDIR
//
// WEB_BUILD holds index.html, kestravo.js and kestravo.wasm, and the
// headless runner built for Node.js (kestravo-headless.js), which makes the
// reference frames: the canvas must show them pixel for pixel. The test
// waits for the game's states through the page's read-only test view
// (window.kestravoTest), never for a fixed time.
//
// One visit: the title art waits for a gesture; a real click starts the
// game with its sound running; the logo, then the title with the high score
// of the stored 1-byte Set.giw (200); keys do not scroll the page; Z shows
// the gallery waiting; Z raises the gun, Z fires and the shot is heard in
// the mixer's output above the music; Escape ends the game and stores the 4 bytes. A reload
// shows the kept high score; a gamepad plugged in then starts a game;
// leaving the page (the close from outside) stores the bytes again. A game
// recorded in the page is offered as "Save replay", watched when the file is
// dropped on the page, and replayed by the runner for Node.js.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [webBuild, work] = process.argv.slice(2).map((p) => path.resolve(p));
if (!webBuild || !work) {
  console.error('usage: node browser_test.js WEB_BUILD WORKDIR');
  process.exit(2);
}
const site = path.join(webBuild, 'site');
const chromium = process.env.KESTRAVO_CHROMIUM || '/usr/bin/chromium';
const STORAGE_KEY = 'kestravo/Set.giw';

function say(text) {
  console.log(`browser-test: ${text}`);
}

function fail(text) {
  throw new Error(text);
}

// ---- Reference frames from the headless runner ----------------------------

function runHeadless(name, script, settings, extra) {
  const dir = path.join(work, name);
  fs.rmSync(dir, {recursive: true, force: true});
  fs.mkdirSync(path.join(dir, 'frames'), {recursive: true});
  fs.writeFileSync(path.join(dir, 'run.script'), script);
  if (settings) fs.writeFileSync(path.join(dir, 'Set.giw'), Buffer.from(settings, 'hex'));
  const run = childProcess.spawnSync(
      process.execPath, [path.join(webBuild, 'kestravo-headless.js'), 'run.script', ...extra], {cwd: dir});
  if (run.status !== 0) fail(`the headless runner failed on ${name} (${run.status}): ${run.stderr}`);
  return dir;
}

function passRecords(traceFile) {
  return fs.readFileSync(traceFile, 'utf8').split('\n').filter((l) => l.trim() !== '').map((l) => JSON.parse(l))
      .filter((r) => r.event === undefined);
}

// The pass whose frame shows a state: the state a pass leaves is drawn by
// the pass after it.
function passShowing(records, matches) {
  for (let i = 1; i < records.length; ++i) {
    if (matches(records[i - 1])) return records[i].pass;
  }
  fail('the headless game never reaches a state the test waits for');
}

// A PNG of 8-bit RGB as the headless runner writes it, as RGBA bytes.
function readPng(file) {
  const data = fs.readFileSync(file);
  let offset = 8;
  let width = 0, height = 0;
  const idat = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString('latin1', offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2) fail(`${file}: not 8-bit RGB`);
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * 3;
  const rgb = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const b = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rgb[y * stride + x] = value & 0xFF;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  let bright = 0;
  for (let i = 0; i < width * height; ++i) {
    rgba[4 * i] = rgb[3 * i];
    rgba[4 * i + 1] = rgb[3 * i + 1];
    rgba[4 * i + 2] = rgb[3 * i + 2];
    rgba[4 * i + 3] = 255;
    if (rgb[3 * i] | rgb[3 * i + 1] | rgb[3 * i + 2]) ++bright;
  }
  // A black reference would match a black canvas.
  if (bright === 0) fail(`${file}: the reference frame is blank`);
  return rgba.toString('base64');
}

function makeReferences(settings) {
  const plain = runHeadless('refs-plain', 'at 1500 end\n', settings, ['--trace', 'trace.jsonl']);
  const titleRecords = passRecords(path.join(plain, 'trace.jsonl'));
  const logo = passShowing(titleRecords, (r) => r.scene === 0 && r.LogoState === 2 && r.LogoClock > 1.0);
  const dim = passShowing(titleRecords, (r) => r.scene === 1 && r.TitleState === 0 && r.StartVisible === 0);
  const lit = passShowing(titleRecords, (r) => r.scene === 1 && r.TitleState === 0 && r.StartVisible === 1);
  const start = dim + 30;
  const gameScript = `at ${start} down Z\nat ${start + 6} up Z\nat ${start + 600} end\n`;
  const game = runHeadless('refs-game', gameScript, settings, ['--trace', 'trace.jsonl']);
  const wait = passShowing(passRecords(path.join(game, 'trace.jsonl')), (r) => r.scene === 2 && r.GalleryState === 2);
  const frames = runHeadless('refs-frames', `${gameScript}frame ${logo}\nframe ${dim}\nframe ${lit}\nframe ${wait}\n`,
                             settings, ['--frames', 'frames']);
  const frame = (pass) => readPng(path.join(frames, 'frames', `pass-${String(pass).padStart(6, '0')}.png`));
  return {logo: frame(logo), titleDim: frame(dim), titleLit: frame(lit), waitStart: frame(wait)};
}

// ---- The page on 127.0.0.1 --------------------------------------------------

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.gz': 'application/gzip',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Waits until the canvas shows one of the reference frames; false after
// `seconds` (a bound on a broken game, not a timing of the test).
async function waitForPicture(page, what, names, seconds) {
  try {
    await page.waitForFunction((wanted) => window.__matchesReference(wanted), {timeout: seconds * 1000, polling: 50},
                               names);
  } catch (e) {
    await page.screenshot({path: path.join(work, `failed-${what}.png`)});
    const differing = await page.evaluate((wanted) => window.__differingPixels(wanted), names);
    fail(`the canvas never showed ${what} (${differing} pixels differ; see ${work}/failed-${what}.png)`);
  }
  say(`the canvas shows ${what}, pixel for pixel`);
}

async function installReferences(page, refs) {
  await page.evaluate((refs) => {
    window.__refs = {};
    for (const [name, base64] of Object.entries(refs)) {
      const bytes = atob(base64);
      const rgba = new Uint8ClampedArray(bytes.length);
      for (let i = 0; i < bytes.length; ++i) rgba[i] = bytes.charCodeAt(i);
      window.__refs[name] = rgba;
    }
    const canvasPixels = () => {
      const canvas = document.getElementById('game');
      return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    };
    window.__differingPixels = (names) => {
      const shown = canvasPixels();
      let best = Infinity;
      for (const name of names) {
        const ref = window.__refs[name];
        if (shown.length !== ref.length) continue;
        let count = 0;
        for (let i = 0; i < ref.length; i += 4) {
          if (shown[i] !== ref[i] || shown[i + 1] !== ref[i + 1] || shown[i + 2] !== ref[i + 2]) ++count;
        }
        best = Math.min(best, count);
      }
      return best;
    };
    window.__matchesReference = (names) => window.__differingPixels(names) === 0;
  }, refs);
}

async function state(page) {
  return page.evaluate(() => window.kestravoTest.state() || {});
}

async function waitForState(page, what, predicate, arg, seconds = 30) {
  try {
    await page.waitForFunction(predicate, {timeout: seconds * 1000, polling: 20}, arg);
  } catch (e) {
    await page.screenshot({path: path.join(work, `failed-${what}.png`)});
    fail(`the game never reached: ${what} (state ${JSON.stringify(await state(page))})`);
  }
}

async function tap(page, code) {
  await page.keyboard.down(code);
  // Held for a few of the game's passes, as a finger would.
  const from = (await state(page)).pass || 0;
  await waitForState(page, `passes after ${code}`, (p) => (window.kestravoTest.state().pass || 0) >= p, from + 4);
  await page.keyboard.up(code);
}

async function soundStarted(page, name) {
  await waitForState(page, `the sound ${name}`,
                     (n) => (window.kestravoTest.state().sounds || []).some((s) => s.name.endsWith(n)), name);
}

async function startGame(page, how) {
  await waitForState(page, 'the title art waiting for a gesture', () => {
    const start = document.getElementById('start'), art = document.getElementById('art');
    return !start.hidden && art.complete && art.naturalWidth === 320;
  });
  if (how === 'click') {
    const box = await (await page.$('#start')).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await page.keyboard.press('KeyX');
  }
  await waitForState(page, 'the game running after the gesture',
                     () => document.getElementById('start').hidden && (window.kestravoTest.state() || {}).gestureAt);
}

async function main() {
  fs.mkdirSync(work, {recursive: true});
  say('making the reference frames with the headless runner for Node.js');
  const refs = makeReferences('c8');

  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  say(`serving ${webBuild} at ${url}`);
  // Without Chromium's sandbox: it needs privileges a CI container (or root)
  // does not give, and the page is our own.
  const args = ['--no-sandbox', '--disable-gpu', '--window-size=1000,800', '--mute-audio'];
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: args});
  const errors = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1000, height: 800});
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

    // The stored high score of an earlier visit: one byte, 200.
    await page.goto(url, {waitUntil: 'load'});
    await page.evaluate((key) => { localStorage.clear(); localStorage.setItem(key, 'c8'); }, STORAGE_KEY);
    await page.reload({waitUntil: 'load'});
    if ((await page.title()) !== 'KESTRAVO') fail(`the page is titled "${await page.title()}"`);
    if (await page.evaluate(() => window.kestravoTest.audioState()) === 'running') fail('sound ran before a gesture');

    await startGame(page, 'click');
    await installReferences(page, refs);
    await waitForState(page, 'a running audio context after the click',
                       () => window.kestravoTest.audioState() === 'running');
    say('the click started the game with its audio context running');
    const s = await state(page);
    await waitForState(page, 'the first frame', () => window.kestravoTest.state().framesShown > 0);
    const first = await state(page);
    say(`the display taken ${Math.round(first.displayOpenedAt - s.gestureAt)} ms after the gesture, the first ` +
        `frame presented after ${Math.round(first.firstFrameAt - s.gestureAt)} ms (the logo waits a second first)`);

    await waitForState(page, 'the logo scene', () => window.kestravoTest.state().scene === 0);
    await waitForPicture(page, 'the logo', ['logo'], 20);
    await waitForState(page, 'the title scene', () => window.kestravoTest.state().scene === 1);
    await waitForPicture(page, 'the title with the high score 200', ['titleDim', 'titleLit'], 20);

    // A hidden page is an inactive application: no passes while another
    // tab is in front, its audio suspended (no tune from a tab in the
    // background, nothing mixed), and the frame clock restarted on return,
    // so no long DeltaTime follows.
    const other = await browser.newPage();
    await other.bringToFront();
    await waitForState(page, 'the page hidden', () => document.visibilityState === 'hidden');
    await waitForState(page, 'the audio suspended while hidden', () => window.kestravoTest.audioState() === 'suspended');
    const hiddenAt = await state(page);
    const hiddenTime = await page.evaluate(() => performance.now());
    await waitForState(page, 'a second of the hidden page', (from) => performance.now() > from + 1000, hiddenTime);
    const stillHidden = await state(page);
    if (stillHidden.pass > hiddenAt.pass + 1) fail(`${stillHidden.pass - hiddenAt.pass} passes ran while the page was hidden`);
    if (stillHidden.audioFrames > hiddenAt.audioFrames + 6 * 512) {
      fail(`${stillHidden.audioFrames - hiddenAt.audioFrames} audio frames were mixed while the page was hidden`);
    }
    say('the hidden page is silent: its audio suspended, nothing mixed, no pass run');
    await page.bringToFront();
    await other.close();
    await waitForState(page, 'the audio running again after the return', () => window.kestravoTest.audioState() === 'running');
    await waitForState(page, 'passes again after the return',
                       (from) => window.kestravoTest.state().pass > from + 30, stillHidden.pass);
    const back = await state(page);
    const longest = Math.max(...back.recentDt.slice(-(back.pass - hiddenAt.pass)));
    if (longest > 0.1) fail(`a pass since the page was hidden measured ${longest} s`);
    say(`no pass ran while the page was hidden; the longest DeltaTime after the return was ${longest} s`);
    await waitForPicture(page, 'the title again', ['titleDim', 'titleLit'], 20);

    // Keys of the game do not act on the page: with room to scroll, none
    // of them scrolls it, and each has its default action taken away.
    await page.evaluate(() => {
      const spacer = document.createElement('div');
      spacer.id = 'spacer';
      spacer.style.height = '5000px';
      document.body.appendChild(spacer);
      document.documentElement.style.overflow = document.body.style.overflow = 'auto';
      window.__prevented = [];
      window.addEventListener('keydown', (e) => window.__prevented.push([e.code, e.defaultPrevented]));
    });
    for (const code of ['ArrowDown', 'ArrowRight', 'ArrowLeft', 'ArrowUp', 'Space', 'ShiftLeft', 'PageDown']) {
      await page.keyboard.press(code);
    }
    const scrolled = await page.evaluate(() => [window.scrollY, window.__prevented]);
    if (scrolled[0] !== 0) fail(`the keys scrolled the page to ${scrolled[0]}`);
    const acted = scrolled[1].filter(([, prevented]) => !prevented).map(([code]) => code);
    if (acted.length !== 0) fail(`the page took the default action of ${acted.join(', ')}`);
    await page.evaluate(() => {
      document.getElementById('spacer').remove();
      document.documentElement.style.overflow = document.body.style.overflow = '';
    });
    say('the game keys do not scroll the page');

    await tap(page, 'KeyZ');
    await waitForState(page, 'the gallery', () => window.kestravoTest.state().scene === 2);
    await waitForPicture(page, 'the gallery waiting for the gun', ['waitStart'], 20);

    // The shot must be heard: the mixer's output after it is louder than
    // the music alone just before it (fired once the call to go, 0.42 s,
    // is over).
    await tap(page, 'KeyZ');
    await soundStarted(page, 'Go.wav');
    const go = (await state(page)).sounds.filter((s) => s.name.endsWith('Go.wav')).pop();
    const goOver = go.audioFrames + Math.round(0.5 * 44100) + 512;
    await waitForState(page, 'the call to go over', (from) => window.kestravoTest.state().audioFrames > from,
                       goOver + 4410);
    // The gun fires on a new press once it is ready, a moment after the
    // call to go: press until a shot is fired.
    let shot;
    for (let tries = 0; !shot && tries < 30; ++tries) {
      await tap(page, 'KeyZ');
      const from = (await state(page)).pass;
      await waitForState(page, 'passes after the press', (p) => window.kestravoTest.state().pass >= p, from + 4);
      shot = (await state(page)).sounds.filter((s) => s.name.endsWith('Shot.wav')).pop();
    }
    if (!shot) fail('no shot was fired');
    await waitForState(page, 'a tenth of a second of audio after the shot',
                       (from) => window.kestravoTest.state().audioFrames > from + 4410, shot.audioFrames);
    const blocks = (await state(page)).audioBlocks;
    const before = Math.max(0, ...blocks.filter(([end]) => end <= shot.audioFrames && end > goOver)
                                   .map(([, peak]) => peak));
    const after = Math.max(0, ...blocks.filter(([end]) => end > shot.audioFrames).map(([, peak]) => peak));
    if (!(after > 0)) fail('the mixer produced silence after the shot');
    if (!(after > before)) fail(`the shot is not heard: peak ${after} after it, ${before} of the music before`);
    say(`the shot is heard: the mixer's peak ${after} after it, ${before} of the music before`);

    // The page's mute: the mixer's output is silence from the next block on,
    // and the choice is remembered; then sound again.
    await page.click('#mute');
    const mutedAt = (await state(page)).audioFrames;
    await waitForState(page, 'a tenth of a second of audio after muting',
                       (from) => window.kestravoTest.state().audioFrames > from + 4410, mutedAt);
    const mutedPeaks = (await state(page)).audioBlocks.filter(([end]) => end > mutedAt + 1024).map(([, peak]) => peak);
    if (mutedPeaks.length === 0 || mutedPeaks.some((peak) => peak > 0)) fail(`muted, the mixer gave peaks ${mutedPeaks}`);
    if (await page.evaluate(() => localStorage.getItem('kestravo-muted')) !== '1') fail('the mute is not remembered');
    await page.click('#mute');
    say('the mute silences the mixer and is remembered');

    // The arrows move the cross-hair by the keys' positions: left, then right.
    // A new round puts it back near the right edge: such a try is repeated.
    for (const [code, sign] of [['ArrowLeft', -1], ['ArrowRight', 1]]) {
      let moved = 0;
      for (let tries = 0; !moved && tries < 5; ++tries) {
        const before = (await state(page)).report;
        await page.keyboard.down(code);
        await waitForState(page, `the cross-hair moving on ${code}`, ([x, round]) => {
          const r = window.kestravoTest.state().report;
          return r.RoundNo !== round || Math.abs(r.CursorX - x) > 4;
        }, [before.CursorX, before.RoundNo]);
        const after = (await state(page)).report;
        await page.keyboard.up(code);
        if (after.RoundNo === before.RoundNo) moved = Math.sign(after.CursorX - before.CursorX);
      }
      if (moved !== sign) fail(`${code} moved the cross-hair ${moved ? (moved < 0 ? 'left' : 'right') : 'nowhere'}`);
    }
    say('the arrow keys move the cross-hair left and right');

    await page.keyboard.press('Escape');
    await waitForState(page, 'the game ended by Escape',
                       () => window.kestravoTest.state().ended && !document.getElementById('ended').hidden);
    const saved = await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
    if (saved !== 'c8000000') fail(`after Escape the storage holds ${saved}, not the 4 bytes c8000000`);
    say('Escape ended the game and stored the 4 bytes c8 00 00 00');
    await waitForState(page, 'the audio suspended after the end', () => window.kestravoTest.audioState() === 'suspended');

    // Play again: a fresh game from the click on the button, its sound
    // running without another gesture.
    const again = await (await page.$('#again')).boundingBox();
    await page.mouse.click(again.x + again.width / 2, again.y + again.height / 2);
    await waitForState(page, 'a new game after "Play again"', () => {
      const s = window.kestravoTest.state() || {};
      return !s.ended && s.scene === 0 && s.pass > 0 && document.getElementById('ended').hidden;
    });
    if (await page.evaluate(() => window.kestravoTest.audioState()) !== 'running') fail('no sound in the new game');
    say('"Play again" started a new game');

    // Recorded: ticked, the next game is kept as a replay, offered after it
    // as "Save replay"; the file dropped on the page is watched, and ends as
    // the recorded game did without touching the stored high score; the
    // runner for Node.js replays the browser's recording too.
    await page.keyboard.press('Escape');
    await waitForState(page, 'the game ended again', () => !document.getElementById('ended').hidden);
    await page.click('#record');
    await page.click('#again');
    await waitForState(page, 'the recorded game at the title', () => window.kestravoTest.state().scene === 1);
    const recordedPasses = (await state(page)).pass;
    await page.keyboard.press('Escape');
    await waitForState(page, 'the replay offered', () => !document.getElementById('save-replay').hidden);
    const replayBytes = await page.evaluate(async () => {
      const response = await fetch(document.getElementById('save-replay').href);
      return Array.from(new Uint8Array(await response.arrayBuffer()));
    });
    const replayFile = path.join(work, 'browser.kreplay');
    fs.writeFileSync(replayFile, Buffer.from(replayBytes));
    if (Buffer.from(replayBytes.slice(0, 16)).toString('latin1') !== 'KESTRAVO replay\n') fail('"Save replay" offers no replay');
    say(`"Save replay" offers the recorded game (${replayBytes.length} bytes)`);
    const storedBefore = await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
    await page.evaluate((bytes) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], 'browser.kreplay'));
      window.dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true, cancelable: true}));
    }, replayBytes);
    await waitForState(page, 'the dropped replay watched to its end', (passes) => {
      const s = window.kestravoTest.state() || {};
      return s.ended && s.pass >= passes && !document.getElementById('ended').hidden;
    }, recordedPasses, 60);
    if (await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY) !== storedBefore) {
      fail('watching the replay changed the stored high score');
    }
    say('the dropped replay was watched to its end, the stored high score untouched');
    const replayed = childProcess.spawnSync(
        process.execPath, [path.join(webBuild, 'kestravo-headless.js'), '--replay', replayFile], {cwd: work});
    if (replayed.status !== 0) fail(`the runner cannot replay the browser's recording: ${replayed.stderr}`);
    say('the runner for Node.js replays the browser\'s recording');
    await page.click('#record');
    await page.click('#again');
    await waitForState(page, 'a game again', () => {
      const s = window.kestravoTest.state() || {};
      return !s.ended && s.pass > 0;
    });

    // The kept high score after a reload; a key as the gesture.
    await page.reload({waitUntil: 'load'});
    await startGame(page, 'key');
    await installReferences(page, refs);
    await waitForState(page, 'the title scene', () => window.kestravoTest.state().scene === 1);
    await waitForPicture(page, 'the title with the kept high score 200', ['titleDim', 'titleLit'], 20);

    // F takes the picture full screen, scaled by the largest whole factor
    // that fits, and back.
    await page.keyboard.press('KeyF');
    await waitForState(page, 'full screen', () => document.fullscreenElement === document.getElementById('play'));
    const full = await page.evaluate(() => {
      const stage = document.getElementById('play'), canvas = document.getElementById('game');
      return {w: stage.clientWidth, h: stage.clientHeight, cw: parseFloat(canvas.style.width), ch: parseFloat(canvas.style.height)};
    });
    const factor = Math.floor(Math.min(full.w / 320, full.h / 240));
    if (full.cw !== 320 * factor || full.ch !== 240 * factor) {
      fail(`full screen of ${full.w} x ${full.h} shows the picture at ${full.cw} x ${full.ch}, not x${factor}`);
    }
    await page.keyboard.press('KeyF');
    await waitForState(page, 'full screen left', () => !document.fullscreenElement);
    say(`F: full screen at x${factor} (${full.w} x ${full.h}) and back`);

    // A gamepad plugged in while the game runs is the game's joystick: A
    // (button 1 of the standard layout) starts a game. The browser's pads
    // are played by a stand-in for navigator.getGamepads with the events a
    // browser sends; then it is unplugged, and the game goes on without it.
    await page.evaluate(() => {
      const button = () => ({pressed: false, touched: false, value: 0});
      window.__pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                      axes: [0, 0, 0, 0], buttons: Array.from({length: 17}, button)};
      window.__pads = [window.__pad];
      navigator.getGamepads = () => window.__pads;
      const connected = new Event('gamepadconnected');
      connected.gamepad = window.__pad;
      window.dispatchEvent(connected);
    });
    const beforePad = await state(page);
    await waitForState(page, 'a few passes with the pad', (from) => window.kestravoTest.state().pass > from + 5,
                       beforePad.pass);
    await page.evaluate(() => { window.__pad.buttons[0] = {pressed: true, touched: true, value: 1}; ++window.__pad.timestamp; });
    await waitForState(page, 'the gallery, started by the pad', () => window.kestravoTest.state().scene === 2);
    // A pad in no standard layout has the same rest band: a drift of 0.15
    // leaves the cross-hair where it is, a push moves it. The cross-hair
    // moves only while the targets are up: the pad's button 2 starts a round,
    // and a try that the round's end cuts short is made again.
    await page.evaluate(() => {
      window.__pad.buttons[0] = {pressed: false, touched: false, value: 0};
      window.__pad.mapping = '';
      ++window.__pad.timestamp;
    });
    const setPad = (axes, fire) => page.evaluate(([a, f]) => {
      window.__pad.axes = a;
      window.__pad.buttons[1] = {pressed: f, touched: f, value: f ? 1 : 0};
      ++window.__pad.timestamp;
    }, [axes, fire]);
    const passesOn = async (n) => waitForState(page, 'passes with the pad',
        (from) => window.kestravoTest.state().pass > from, (await state(page)).pass + n);
    let pushed = false;
    for (let tries = 0; !pushed && tries < 40; ++tries) {
      const r = (await state(page)).report;
      if (r.GalleryState === 2) {
        await setPad([0, 0, 0, 0], true);
        await passesOn(4);
        await setPad([0, 0, 0, 0], false);
        await passesOn(4);
        continue;
      }
      if (r.GalleryState !== 5) {
        await passesOn(10);
        continue;
      }
      await setPad([-0.15, 0, 0, 0], false);
      await passesOn(30);
      const drift = (await state(page)).report;
      if (drift.RoundNo !== r.RoundNo || drift.GalleryState !== 5) continue;
      if (drift.CursorX !== r.CursorX) fail(`a drift of 0.15 on a non-standard pad moved the cross-hair by ${drift.CursorX - r.CursorX}`);
      await setPad([-0.9, 0, 0, 0], false);
      await waitForState(page, 'the cross-hair moved by a non-standard pad', ([x, round]) => {
        const now = window.kestravoTest.state().report;
        return now.RoundNo !== round || now.GalleryState !== 5 || now.CursorX < x - 4;
      }, [drift.CursorX, drift.RoundNo]);
      const moved = (await state(page)).report;
      pushed = moved.RoundNo === drift.RoundNo && moved.GalleryState === 5;
      await setPad([0, 0, 0, 0], false);
    }
    if (!pushed) fail('no round let the non-standard pad move the cross-hair');
    await page.evaluate(() => { window.__pad.mapping = 'standard'; ++window.__pad.timestamp; });
    say('a non-standard pad drifting 0.15 leaves the cross-hair still; pushed, it moves it');
    await page.evaluate(() => {
      window.__pad.connected = false;
      window.__pads = [null];
      const gone = new Event('gamepaddisconnected');
      gone.gamepad = window.__pad;
      window.dispatchEvent(gone);
    });
    const unplugged = await state(page);
    await waitForState(page, 'passes after the pad was unplugged', (from) => window.kestravoTest.state().pass > from + 30,
                       unplugged.pass);
    say('a pad plugged in while the game ran started a game with A; unplugged, the game went on');

    // Leaving the page closes the game from outside, which keeps the high
    // score too: the storage is cut back to one byte first.
    await page.evaluate((key) => localStorage.setItem(key, 'c8'), STORAGE_KEY);
    await page.goto('about:blank');
    await page.goto(url, {waitUntil: 'load'});
    const kept = await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
    if (kept !== 'c8000000') fail(`after leaving the page the storage holds ${kept}, not c8000000`);
    say('leaving the page stored the 4 bytes again');

    if (errors.length) fail(`the page reported errors: ${errors.join('; ')}`);
  } finally {
    await browser.close();
    server.close();
  }
  say('PASS');
}

main().catch((e) => {
  console.error(`browser-test: FAIL: ${e.message}`);
  process.exit(1);
});
