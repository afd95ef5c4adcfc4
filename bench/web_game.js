// A whole game in the browser, measured: Debian's Chromium, headless, plays
// the page of the browser build from the gesture to the title after the
// final score, Z pressed every 300 ms (it starts, raises the gun and fires).
// Prints the CPU the browser's processes used over the game, the renderer's
// main thread (the game's own thread) among them, and the page's start-up.
//
//   node bench/web_game.js WEB_BUILD
//
// Needs tests/web's node_modules (tools/dev.sh test or npm ci there).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require(path.join(__dirname, '..', 'tests', 'web', 'node_modules', 'puppeteer-core'));

const webBuild = path.resolve(process.argv[2] || 'build-web');
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const ticks = 100;  // clock ticks a second of /proc/PID/stat on Linux

function serve() {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    const file = path.join(webBuild, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(webBuild + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// CPU seconds (user + system) of a process and all its descendants.
function treeCpu(root) {
  const children = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ppid = Number(fields[1]);
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch (e) {
      // gone meanwhile
    }
  }
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    total += cpu.get(pid) || 0;
    stack.push(...(children.get(pid) || []));
  }
  return total;
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const args = ['--no-sandbox', '--disable-gpu', '--window-size=1000,800', '--mute-audio'];
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: args});
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1000, height: 800});
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => !document.getElementById('start').hidden && document.getElementById('art').complete);
    const box = await (await page.$('#start')).boundingBox();
    const cpuBefore = treeCpu(browser.process().pid);
    const metricsBefore = await page.metrics();
    const wallBefore = Date.now();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(() => (window.kestravoTest.state() || {}).scene === 1, {timeout: 60000, polling: 50});
    let sawGame = false;
    for (;;) {
      const s = await page.evaluate(() => window.kestravoTest.state());
      if (s.scene === 2) sawGame = true;
      if (sawGame && s.scene === 1) break;
      await page.keyboard.down('KeyZ');
      await new Promise((r) => setTimeout(r, 100));
      await page.keyboard.up('KeyZ');
      await new Promise((r) => setTimeout(r, 200));
    }
    const wall = (Date.now() - wallBefore) / 1000;
    const cpu = treeCpu(browser.process().pid) - cpuBefore;
    const metricsAfter = await page.metrics();
    const s = await page.evaluate(() => window.kestravoTest.state());
    const main = metricsAfter.TaskDuration - metricsBefore.TaskDuration;
    const script = metricsAfter.ScriptDuration - metricsBefore.ScriptDuration;
    const latency = await page.evaluate(() => window.kestravoTest.audioLatency());
    console.log(`whole game in the browser: ${wall.toFixed(1)} s, ${s.pass} passes (${(s.pass / wall).toFixed(1)} a second)`);
    console.log(`  Chromium, all processes: ${cpu.toFixed(2)} CPU s = ${(100 * cpu / wall).toFixed(1)} % of a core`);
    console.log(`  renderer main thread (the game's thread): ${main.toFixed(2)} s busy = ${(100 * main / wall).toFixed(1)} %,` +
                ` of which script and wasm ${script.toFixed(2)} s = ${(100 * script / wall).toFixed(1)} %`);
    console.log(`  mixer frames pulled: ${(s.audioFrames / wall).toFixed(0)} a second (44100 without gaps)`);
    console.log(`  first presented frame ${Math.round(s.firstFrameAt - s.gestureAt)} ms after the gesture`);
    console.log(`  audio context: ${latency.rate} Hz, base latency ${(1000 * latency.base).toFixed(1)} ms, ` +
                `output latency ${(1000 * latency.output).toFixed(1)} ms, plus the 512-frame block (11.6 ms)`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
