// Where the page's main-thread time goes (a tool, not a test): a sampling profile of the page's
// JavaScript and wasm, self and inclusive time by function, and for the frames the main
// thread's tasks by kind from a trace. For function names, link the game with --profiling-funcs
// and point CHARADES_WEB_SITE at that site.
//   PROFILE_AT=start   navigation to the first frame, with the page's marks on the way
//   PROFILE_AT=menu | turn | last   frames on the idle main menu, mid-turn, in the last seconds
//   PROFILE_AT=bare    frames of the bare SDL page in CHARADES_WEB_BARE
// PROFILE_MS (default 4000), THROTTLE (CPU slowdown, default 1), TOP (lines, default 40).
import { serve, launch, phone, openGame, tap, toTurnStart } from './support.mjs';

const at = process.env.PROFILE_AT || 'turn';
const ms = Number(process.env.PROFILE_MS || 4000);
const throttle = Number(process.env.THROTTLE || 1);
const top = Number(process.env.TOP || 40);
const browser = await launch();
const game = await serve();
const context = await browser.newContext({ ...phone, serviceWorkers: at === 'start' ? 'block' : 'allow' });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);

// Self and inclusive milliseconds by function over a profile, divided by `per`.
function report(profile, per, unit) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const self = new Map(), incl = new Map();
  for (let i = 0; i < profile.samples.length; ++i) {
    const dt = (profile.timeDeltas[i] || 0) / 1000 / per;
    const leaf = byId.get(profile.samples[i]).callFrame;
    const key = `${leaf.functionName || '(anon)'} ${leaf.url.split('/').pop()}`;
    self.set(key, (self.get(key) || 0) + dt);
    const seen = new Set();
    for (let id = profile.samples[i]; id !== undefined; id = parent.get(id)) {
      const name = byId.get(id).callFrame.functionName || '(anon)';
      if (seen.has(name)) continue;
      seen.add(name);
      incl.set(name, (incl.get(name) || 0) + dt);
    }
  }
  for (const [title, table] of [['self', self], ['inclusive', incl]]) {
    console.log(`${title}:`);
    for (const [k, v] of [...table].sort((a, b) => b[1] - a[1]).slice(0, top))
      console.log(`  ${v.toFixed(3)} ${unit}  ${k.slice(0, 130)}`);
  }
}

if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 100 });

if (at === 'start') {
  await page.addInitScript(() => {
    window.__marks = [];
    const mark = (n) => window.__marks.push([n, performance.now()]);
    new PerformanceObserver((l) => l.getEntries().forEach((e) => mark(`fetched ${e.name.split('/').pop()}`)))
      .observe({ type: 'resource' });
    let seen = false;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get() { return this.__m; },
      set(m) {
        m.preRun = [() => mark('preRun')].concat(m.preRun || []);
        const initialized = m.onRuntimeInitialized;
        m.onRuntimeInitialized = () => { mark('runtime initialized'); initialized && initialized(); };
        m.postMainLoop = () => { if (!seen) { seen = true; mark('first frame'); window.__firstFrame = 1; } };
        this.__m = m;
      },
    });
  });
  await cdp.send('Profiler.start');
  await page.goto(game.url);
  await page.waitForFunction(() => window.__firstFrame !== undefined, null, { timeout: 60000 });
  const { profile } = await cdp.send('Profiler.stop');
  for (const [n, t] of await page.evaluate(() => window.__marks)) console.log(`${t.toFixed(0).padStart(6)} ms  ${n}`);
  report(profile, 1, 'ms');
} else {
  if (at === 'bare') await page.goto((await serve(process.env.CHARADES_WEB_BARE)).url);
  else await openGame(page, game.url);
  await page.waitForTimeout(1000);
  if (at === 'turn' || at === 'last') {
    await toTurnStart(page, at === 'last');  // a one-minute turn for its last seconds
    await tap(page, 'TurnMenu/StartButton');
    await page.waitForTimeout(at === 'last' ? 50000 : 5000);
  }
  await page.evaluate(() => {
    window.__frames = 0; window.__painted = 0; window.__drawn = 0;
    const tick = () => { ++window.__frames; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    if (window.Module && Module._charades_web_test_painted) Module.postMainLoop = () => {
      const p = Module._charades_web_test_painted();
      if (p > 0) { ++window.__drawn; window.__painted += p; }
    };
  });
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,toplevel,gpu', transferMode: 'ReportEvents' });
  await cdp.send('Profiler.start');
  await page.waitForTimeout(ms);
  const { profile } = await cdp.send('Profiler.stop');
  const done = new Promise((ok) => cdp.once('Tracing.tracingComplete', ok));
  await cdp.send('Tracing.end');
  await done;
  const s = await page.evaluate(() => ({ frames: window.__frames, drawn: window.__drawn, painted: window.__painted }));
  console.log(`${at}: ${s.frames} animation frames, ${s.drawn} drawn by the game, ` +
    `${(100 * s.painted / Math.max(1, s.drawn)).toFixed(1)} % of the canvas each on average`);
  report(profile, s.frames, 'ms/frame');
  // The renderer's main thread, by task kind (nested events overlap).
  const names = new Map();
  for (const e of events) if (e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const kinds = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || names.get(`${e.pid}:${e.tid}`) !== 'CrRendererMain') continue;
    kinds.set(e.name, (kinds.get(e.name) || 0) + (e.dur || 0));
  }
  console.log('main thread, by task kind:');
  for (const [k, v] of [...kinds].sort((a, b) => b[1] - a[1]).slice(0, 20))
    console.log(`  ${(v / 1000 / s.frames).toFixed(3)} ms/frame  ${k}`);
}
await browser.close();
game.close();
