// Figures of the web game, printed (tools/web_figures.sh builds the bare page and runs this).
import { readFile, readdir } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, siteDir, launch, phone, openGame, waitFor, toTurnStart } from './support.mjs';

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
  // The packed faces and those beside the page (the loading screen's, handed to the game), once.
  const fonts = new Map();
  for (const f of [...await files(fontDir).catch(() => []), ...await files(join(site, 'fonts')).catch(() => [])])
    if (!fonts.has(f.split('/').pop())) fonts.set(f.split('/').pop(), f);
  const sounds = [...all, ...await files(join(site, 'audio')).catch(() => [])]
    .filter((f) => f.endsWith('.ogg') || f.endsWith('.wav'));
  return {
    wasm: await gz(join(site, 'charades.wasm')),
    fonts: await sum([...fonts.values()]),
    pictures: await sum(all.filter((f) => f.endsWith('.png'))),
    sounds: await sum(sounds),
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

// What a first visit to the main menu downloads (the page's own fetches and the offline copy the
// service worker makes, gzip): the sounds and anything else fetched at first use come later,
// when a game needs them.
async function firstVisit(url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const paths = new Set();
  context.on('request', (r) => { const u = new URL(r.url()); if (u.origin === new URL(url).origin) paths.add(u.pathname); });
  await openGame(page, url);
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  const kept = await page.evaluate(async () => {
    const out = [];
    for (const k of await caches.keys()) for (const r of await (await caches.open(k)).keys()) out.push(new URL(r.url).pathname);
    return out;
  });
  await context.close();
  for (const k of kept) paths.add(k);
  let gz = 0;
  for (const p of paths) {
    const body = await readFile(join(siteDir, p.endsWith('/') ? p + 'index.html' : p)).catch(() => null);
    if (body) gz += gzipSync(body, { level: 6 }).length;
  }
  return gz;
}
if (!process.env.FRAMES_ONLY) {
  const menu = await firstVisit(game.url);
  console.log(`first visit to the main menu: ${(menu / 1e6).toFixed(2)} MB gzip, ${(menu / floor).toFixed(2)}x ` +
    'the wasm and fonts alone (sounds fetched at their first use)');
}
const bare = process.env.CHARADES_WEB_BARE ? await serve(process.env.CHARADES_WEB_BARE) : null;
// Navigation to the first frame, game and bare page in turn so both see the same machine.
// FRAMES_ONLY=1 leaves the first frame out.
for (const throttle of process.env.FRAMES_ONLY ? [] : [1, 4]) {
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

// The page's main-thread time (every task: the game's frame, GL calls, the browser's own work)
// per displayed frame, and the frames it missed (gaps between animation frames), at the phone's
// 390x844, the CPU slowed `throttle` times or not.
async function session(browser, url, throttle, test = true) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  if (test) await openGame(page, url); else await page.goto(url);
  await page.waitForTimeout(1000);
  if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.evaluate(() => {
    window.__frames = [];
    const tick = (t) => { window.__frames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const snap = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const task = metrics.find((m) => m.name === 'TaskDuration').value;
    return { task, frames: await page.evaluate(() => window.__frames.length) };
  };
  // Milliseconds of main-thread work per frame over the next `ms`.
  const perFrame = async (ms) => {
    const a = await snap();
    await page.waitForTimeout(ms);
    const b = await snap();
    return (b.task - a.task) * 1000 / Math.max(1, b.frames - a.frames);
  };
  const dropped = (from, to) => page.evaluate(([from, to]) => {
    const f = window.__frames.filter((t) => t >= from && t <= to);
    let missed = 0;
    for (let i = 1; i < f.length; ++i) missed += Math.max(0, Math.round((f[i] - f[i - 1]) / (1000 / 60)) - 1);
    return { missed, frames: f.length };
  }, [from, to]);
  return { context, page, perFrame, dropped, close: () => context.close() };
}

const clockSeconds = (text) => {
  const m = /(\d+):(\d\d)/.exec(text || '');
  return m ? Number(m[1]) * 60 + Number(m[2]) : null;
};

const measureMs = Number(process.env.MEASURE_MS || 5000);
for (const throttle of [1, 4]) {
  const label = throttle > 1 ? ` at ${throttle}x CPU throttling` : '';
  let bareMs = null;
  if (bare) {
    const b = await session(browser, bare.url, throttle, false);
    bareMs = await b.perFrame(measureMs);
    await b.close();
  }
  const g = await session(browser, game.url, throttle);
  const { page } = g;
  const idle = await g.perFrame(measureMs);
  const start = await toTurnStart(page, true);  // a one-minute turn
  const tapped = await page.evaluate(() => performance.now());
  await page.touchscreen.tap(start.x + start.w / 2, start.y + start.h / 2);
  await page.waitForTimeout(4000);
  const counted = tapped + 3200;
  const left = clockSeconds((await waitFor(page, 'TimerCard/TimerText')).text);
  const at = await page.evaluate(() => performance.now());
  const ends = at + (left ?? 56) * 1000;
  const until = async (t) => page.waitForTimeout(Math.max(0, t - await page.evaluate(() => performance.now())));
  await until(ends - 35000);
  const mid = await g.perFrame(measureMs);
  await until(ends - 9000);
  const last = await g.perFrame(measureMs);
  await until(ends + 500);
  const countdown = await g.dropped(tapped, counted);
  const turn = await g.dropped(counted, ends);
  const memory = await page.evaluate(() => Module.HEAP8 ? Module.HEAP8.length : 0);
  await g.close();
  const ratio = (x) => (bareMs ? ` (${(x / bareMs).toFixed(2)}x the bare page)` : '');
  console.log(`main-thread time a frame${label}: bare SDL page ${bareMs?.toFixed(3)} ms; ` +
    `idle main menu ${idle.toFixed(3)} ms${ratio(idle)}; mid-turn ${mid.toFixed(3)} ms${ratio(mid)}; ` +
    `last ten seconds ${last.toFixed(3)} ms${ratio(last)}`);
  console.log(`dropped frames${label}: 3-2-1 countdown ${countdown.missed} of ${countdown.frames + countdown.missed}, ` +
    `${Math.round((ends - counted) / 1000)} s turn ${turn.missed} of ${turn.frames + turn.missed}`);
  if (throttle === 1) console.log(`wasm memory after a turn: ${(memory / 1048576).toFixed(0)} MB`);
}
await browser.close();
game.close();
bare?.close();
