// Figures of the web game, printed (tools/web_figures.sh builds the bare page and runs this).
import { readFile, readdir } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, siteDir, launch, phone, openGame, tap, waitForScreen } from './support.mjs';

const runs = Number(process.env.RUNS || 5);

async function files(dir) {
  const out = [];
  for (const e of await readdir(dir, { withFileTypes: true })) {
    const p = join(dir, e.name);
    if (e.isDirectory()) out.push(...await files(p)); else out.push(p);
  }
  return out;
}

// The service worker keeps every file of the site, so a first visit downloads all of them.
async function transfer() {
  let raw = 0, gz = 0;
  const rows = [];
  for (const f of await files(siteDir)) {
    const body = await readFile(f);
    const z = gzipSync(body, { level: 6 }).length;
    raw += body.length; gz += z;
    rows.push([relative(siteDir, f), body.length, z]);
  }
  rows.sort((a, b) => b[2] - a[2]);
  return { raw, gz, rows };
}

// What the first visit's download is made of: the wasm and the fonts (the floor, which the
// game cannot do without) against pictures and sounds, all gzip as a server sends them.
async function parts(site) {
  const gz = async (f) => gzipSync(await readFile(f), { level: 6 }).length;
  const sum = async (fs) => (await Promise.all(fs.map(gz))).reduce((a, b) => a + b, 0);
  const packed = process.env.CHARADES_WEB_ASSETS || join(site, '../packed-assets');
  const fontDir = process.env.CHARADES_WEB_FONTS || join(site, '../game/web-fonts');
  let all = [];
  try { all = await files(packed); } catch { all = []; }
  const fonts = await files(fontDir).catch(() => []);
  return {
    wasm: await gz(join(site, 'charades.wasm')),
    fonts: await sum(fonts),
    pictures: await sum(all.filter((f) => f.endsWith('.png'))),
    sounds: await sum(all.filter((f) => f.endsWith('.ogg') || f.endsWith('.wav'))),
  };
}

// Milliseconds from navigation to the end of the first pass of the browser-driven loop, the
// page's CPU slowed `throttle` times (a phone is several times slower than this machine).
async function firstFrame(browser, url, throttle = 1) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  if (throttle > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  await page.addInitScript(() => {
    window.Module = window.Module || {};
    let seen = false;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get() { return this.__m; },
      set(m) {
        m.postMainLoop = () => { if (!seen) { seen = true; window.__firstFrame = performance.now(); } };
        this.__m = m;
      },
    });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.__firstFrame !== undefined, null, { timeout: 60000 });
  const ms = await page.evaluate(() => window.__firstFrame);
  await context.close();
  return ms;
}

function median(xs) { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; }

// Milliseconds of main-loop work per frame (game frame, drawing and GL calls) over `frames`.
async function frameCost(page, frames = 120) {
  return page.evaluate((n) => new Promise((resolve) => {
    const times = [];
    let start = 0;
    const before = Module.preMainLoop;
    Module.preMainLoop = () => { start = performance.now(); return before(); };
    Module.postMainLoop = () => {
      times.push(performance.now() - start);
      if (times.length === n) {
        Module.preMainLoop = before;
        Module.postMainLoop = undefined;
        times.sort((a, b) => a - b);
        resolve({ median: times[n >> 1], p95: times[Math.floor(n * 0.95)] });
      }
    };
  }), frames);
}

const size = await transfer();
console.log(`first visit: ${(size.gz / 1e6).toFixed(2)} MB gzip (${(size.raw / 1e6).toFixed(2)} MB raw)`);
for (const [f, raw, z] of size.rows.slice(0, 6)) console.log(`  ${f}: ${(z / 1e3).toFixed(0)} kB gzip, ${(raw / 1e3).toFixed(0)} kB`);

const p = await parts(siteDir);
const floor = p.wasm + p.fonts;
console.log(`first visit against the wasm and fonts alone (${(floor / 1e6).toFixed(2)} MB gzip): ` +
  `${(size.gz / floor).toFixed(2)}x; pictures ${(p.pictures / 1e3).toFixed(0)} kB, ` +
  `sounds ${(p.sounds / 1e3).toFixed(0)} kB gzip`);

const browser = await launch();
const game = await serve();
const bare = process.env.CHARADES_WEB_BARE ? await serve(process.env.CHARADES_WEB_BARE) : null;
// Navigation to the first frame, game and bare page in turn so both see the same machine.
for (const throttle of [1, 4]) {
  const gameMs = [], bareMs = [];
  for (let i = 0; i < runs; ++i) {
    gameMs.push(await firstFrame(browser, game.url, throttle));
    if (bare) bareMs.push(await firstFrame(browser, bare.url, throttle));
  }
  console.log(`first frame${throttle > 1 ? ` at ${throttle}x CPU throttling` : ''}: ` +
    `game ${median(gameMs).toFixed(0)} ms` +
    (bare ? `, bare SDL page ${median(bareMs).toFixed(0)} ms, ratio ${(median(gameMs) / median(bareMs)).toFixed(2)}` : '') +
    ` (median of ${runs}, local server)`);
}

const context = await browser.newContext(phone);
const page = await context.newPage();
await openGame(page, game.url);
await page.waitForTimeout(1000);
const idle = await frameCost(page);
console.log(`idle main menu: ${idle.median.toFixed(2)} ms per frame (p95 ${idle.p95.toFixed(2)})`);
await tap(page, 'MainMenu/OneOnOneButton');
await tap(page, 'GamePlaySettings/NextButton');
await waitForScreen(page, 'CategorySelection');
await tap(page, 'SelectionToggle', 0);
await tap(page, 'CategorySelection/PlayButton');
await tap(page, 'RoundMenu/TapArea');
await tap(page, 'TurnMenu/StartButton');
await page.waitForTimeout(3600);
const turn = await frameCost(page);
console.log(`turn (clock running): ${turn.median.toFixed(2)} ms per frame (p95 ${turn.p95.toFixed(2)})`);
const memory = await page.evaluate(() => Module.HEAP8 ? Module.HEAP8.length : (Module.asm && Module.asm.memory ? Module.asm.memory.buffer.byteLength : 0));
console.log(`wasm memory after a turn: ${(memory / 1048576).toFixed(0)} MB`);
await browser.close();
game.close();
bare?.close();
