// Makes the web site of the browser game: a folder that holds only what a
// host needs to serve, and a zip of it with index.html at its root (as game
// portals take it).
//
//   node publish.js BUILD_DIR PAGE_DIR SITE_DIR ZIP ICON_BMP GAME_VERSION LICENSE
//
// BUILD_DIR holds Emscripten's kestravo.js and kestravo.wasm, PAGE_DIR the
// page (index.html) and this folder's templates (sw.js, manifest). The
// module and its script are stored gzipped, whatever the server does: the
// page inflates them itself. Every file but the page and the worker is named
// with the build's version in a query, so a visit never mixes two builds'
// files in a cache. The same inputs give the same folder and zip, byte for
// byte. The page shows the game's version (GAME_VERSION), and the licence
// lies beside it as LICENSE.txt.
'use strict';

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [buildDir, pageDir, siteDir, zipFile, iconFile, gameVersion, licenseFile] = process.argv.slice(2);
if (!licenseFile) {
  console.error('usage: node publish.js BUILD_DIR PAGE_DIR SITE_DIR ZIP ICON_BMP GAME_VERSION LICENSE');
  process.exit(2);
}
const read = (file) => fs.readFileSync(file);

// ---- The icon, from the program's own 32-bit bitmap -------------------------

// A bottom-up 32-bit BMP with alpha (BI_BITFIELDS, BGRA in memory) as RGBA
// rows from the top.
function decodeIcon(bmp) {
  const offset = bmp.readUInt32LE(10);
  const width = bmp.readInt32LE(18), height = bmp.readInt32LE(22);
  if (bmp.readUInt16LE(28) !== 32 || width <= 0 || height === 0) throw new Error(`${iconFile}: not a 32-bit bitmap`);
  const rows = Math.abs(height);
  const rgba = Buffer.alloc(width * rows * 4);
  for (let y = 0; y < rows; ++y) {
    const source = offset + (height > 0 ? rows - 1 - y : y) * width * 4;
    for (let x = 0; x < width; ++x) {
      const p = source + 4 * x, q = (y * width + x) * 4;
      rgba[q] = bmp[p + 2];
      rgba[q + 1] = bmp[p + 1];
      rgba[q + 2] = bmp[p];
      rgba[q + 3] = bmp[p + 3];
    }
  }
  return {width, height: rows, rgba};
}

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, crc]);
}

// The icon at `size` pixels, each of its pixels a block (pixel art is never
// smoothed), as a PNG: with a palette (and its transparency) where the icon
// has at most 256 colours, which pixel art has and which keeps the files a
// third of their size, else RGBA.
function iconPng(icon, size) {
  const colours = new Map();  // RGBA as a number -> palette index
  for (let i = 0; i < icon.width * icon.height && colours.size <= 256; ++i) {
    const rgba = icon.rgba.readUInt32BE(i * 4);
    if (!colours.has(rgba)) colours.set(rgba, colours.size);
  }
  const indexed = colours.size <= 256;
  const bytesPerPixel = indexed ? 1 : 4;
  const rows = [];
  for (let y = 0; y < size; ++y) {
    const row = Buffer.alloc(1 + size * bytesPerPixel);  // filter 0
    const sy = Math.floor(y * icon.height / size);
    for (let x = 0; x < size; ++x) {
      const at = (sy * icon.width + Math.floor(x * icon.width / size)) * 4;
      if (indexed) row[1 + x] = colours.get(icon.rgba.readUInt32BE(at));
      else icon.rgba.copy(row, 1 + 4 * x, at, at + 4);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel, or per palette index
  header[9] = indexed ? 3 : 6;  // palette, or RGBA
  const chunks = [chunk('IHDR', header)];
  if (indexed) {
    const palette = Buffer.alloc(colours.size * 3), alpha = Buffer.alloc(colours.size);
    for (const [rgba, index] of colours) {
      palette.writeUIntBE(rgba >>> 8, index * 3, 3);
      alpha[index] = rgba & 0xFF;
    }
    chunks.push(chunk('PLTE', palette), chunk('tRNS', alpha));
  }
  chunks.push(chunk('IDAT', zlib.deflateSync(Buffer.concat(rows), {level: 9})), chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), ...chunks]);
}

// ---- The folder ---------------------------------------------------------------

const icon = decodeIcon(read(iconFile));
// gzip without a name or a time in its header: the same bytes every build.
const gzip = (bytes) => zlib.gzipSync(bytes, {level: 9});
const files = {
  'kestravo.wasm.gz': gzip(read(path.join(buildDir, 'kestravo.wasm'))),
  'kestravo.js.gz': gzip(read(path.join(buildDir, 'kestravo.js'))),
  'favicon.png': iconPng(icon, 32),
  'icon-192.png': iconPng(icon, 192),
  'icon-512.png': iconPng(icon, 512),
  'LICENSE.txt': read(licenseFile),
};
// The page as served: its lines without their indentation, and without the
// lines that are only a script comment (the source keeps both).
const page = read(path.join(pageDir, 'index.html')).toString('utf8').split('\n')
                 .filter((line) => !/^\s*\/\/( |$)/.test(line)).map((line) => line.replace(/^\s+/, '')).join('\n');
const worker = read(path.join(pageDir, 'site', 'sw.js')).toString('utf8');
const manifest = read(path.join(pageDir, 'site', 'manifest.webmanifest')).toString('utf8');

const hash = crypto.createHash('sha256');
for (const part of [page, worker, manifest, ...Object.values(files)]) hash.update(part);
const version = hash.digest('hex').slice(0, 16);

const fill = (text) => text.replaceAll('@VERSION@', version)
                           .replaceAll('@GAME_VERSION@', gameVersion)
                           .replaceAll('@WASM_BYTES@', String(files['kestravo.wasm.gz'].length))
                           .replaceAll('@SCRIPT_BYTES@', String(files['kestravo.js.gz'].length));
files['manifest.webmanifest'] = Buffer.from(fill(manifest));
files['index.html'] = Buffer.from(fill(page));
// The worker keeps every file of this build, under the names the page asks for.
const kept = ['./', ...Object.keys(files).filter((n) => n !== 'index.html').map((n) => `${n}?v=${version}`)];
files['sw.js'] = Buffer.from(fill(worker).replace('@FILES@', JSON.stringify(kept)));

fs.rmSync(siteDir, {recursive: true, force: true});
fs.mkdirSync(siteDir, {recursive: true});
// One fixed time on every file, so that the zip is the same each build.
const when = new Date(Date.UTC(2000, 0, 1));
for (const [name, bytes] of Object.entries(files)) {
  const file = path.join(siteDir, name);
  fs.writeFileSync(file, bytes);
  fs.utimesSync(file, when, when);
}

fs.rmSync(zipFile, {force: true});
const names = Object.keys(files).sort();
const zip = childProcess.spawnSync('zip', ['-q', '-X', '-D', path.resolve(zipFile), ...names],
                                   {cwd: siteDir, stdio: 'inherit', env: {...process.env, TZ: 'UTC'}});
if (zip.status !== 0) {
  console.error('publish.js: zip failed');
  process.exit(1);
}
// The folder's own files carry the time they were made: a server's caching
// must not take them for years old.
const now = new Date();
for (const name of names) fs.utimesSync(path.join(siteDir, name), now, now);
let total = 0;
for (const name of names) total += files[name].length;
console.log(`publish.js: ${names.length} files, ${total} bytes, version ${version}, in ${siteDir} and ${zipFile}`);
