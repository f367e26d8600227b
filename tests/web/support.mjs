// Shared by the browser tests and the benchmark: the built site served on 127.0.0.1, Debian's
// chromium as a phone, and taps on the game's own elements found by name.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = fileURLToPath(new URL('.', import.meta.url));
export const siteDir = resolve(process.env.CHARADES_WEB_SITE || join(here, '../../build-web/site'));

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// A static server on 127.0.0.1 only, on `port` (0: a free one), over `dir` (setDir swaps in
// another build).
export async function serve(dir = siteDir, port = 0) {
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(dir, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(dir)) { res.writeHead(403).end(); return; }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(port, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close(),
           setDir: (d) => { dir = resolve(d); } };
}

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                       isMobile: true, hasTouch: true };

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // WebGL on the CPU: CI machines have no GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

// Opens the game with the test hooks on and waits until its first screen shows.
export async function openGame(page, url) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url + '?test-hooks');
  await waitUntilPlaying(page);
  return errors;
}

// Waits until the page's cover is gone and the game shows its main menu.
export async function waitUntilPlaying(page) {
  await page.waitForFunction(() => document.getElementById('cover').style.display === 'none' &&
                                   window.Module && Module.calledRun, null, { timeout: 60000 });
  await waitFor(page, 'MainMenu/OneOnOneButton');
}

// The window rectangle and text of the nth active element whose names end with `path`, or null.
export function find(page, path, nth = 0) {
  return page.evaluate(([p, n]) => {
    if (!window.Module || !Module.calledRun) return null;  // still loading
    // Called directly, not through ccall: the game may be asleep in a save just then.
    const size = Module.lengthBytesUTF8(p) + 1;
    const text = Module._malloc(size);
    Module.stringToUTF8(p, text, size);
    const answer = Module.UTF8ToString(Module._charades_web_test_find(text, n));
    Module._free(text);
    return JSON.parse(answer);
  }, [path, nth]);
}

// The names of the screens on show.
export async function screens(page) { return (await find(page, '')) || []; }

export async function waitFor(page, path, nth = 0, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = await find(page, path, nth);
    if (found && found.w > 0) return found;
    if (Date.now() > end) throw new Error(`${path} did not show; screens: ${await screens(page)}`);
    await page.waitForTimeout(50);
  }
}

// A finger tap in the middle of the element, as a phone sends it, then a pause as a player's:
// the game drops a tap on a screen or word that came up less than 0.35 s before (a double tap).
export async function tap(page, path, nth = 0) {
  const r = await waitFor(page, path, nth);
  await page.touchscreen.tap(r.x + r.w / 2, r.y + r.h / 2);
  await page.waitForTimeout(500);
}

export async function waitForScreen(page, name, timeout = 15000) {
  const end = Date.now() + timeout;
  while (!(await screens(page)).includes(name)) {
    if (Date.now() > end) throw new Error(`${name} did not show; screens: ${await screens(page)}`);
    await page.waitForTimeout(50);
  }
}

// `measure(data, width, height)` run in the page over the RGBA pixels of a PNG screenshot; it is
// sent as source, so it may use nothing but its arguments.
export async function inPixels(page, png, measure) {
  return page.evaluate(async ([b64, source]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    return (0, eval)('(' + source + ')')(d, c.width, c.height);
  }, [png.toString('base64'), measure.toString()]);
}

// Share of sampled pixels unlike the top-left one, and how many colours they take: a drawn
// screen has text and shapes; a blank or failed one is one colour.
export async function drawnShare(page, png) {
  return inPixels(page, png, (d) => {
    const colours = new Set();
    let unlike = 0, n = 0;
    for (let i = 0; i < d.length; i += 4 * 97, ++n) {
      const key = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
      colours.add(key);
      if (Math.abs(d[i] - d[0]) + Math.abs(d[i + 1] - d[1]) + Math.abs(d[i + 2] - d[2]) > 30) ++unlike;
    }
    return { share: unlike / n, colours: colours.size };
  });
}

export async function waitGone(page, name, timeout = 15000) {
  const end = Date.now() + timeout;
  while ((await screens(page)).includes(name)) {
    if (Date.now() > end) throw new Error(`${name} stayed; screens: ${await screens(page)}`);
    await page.waitForTimeout(50);
  }
}

// One turn from its announcements to the last word, every answer by a tap.
export async function playTurn(page, answers) {
  if ((await screens(page)).includes('RoundMenu')) await tap(page, 'RoundMenu/TapArea');
  await tap(page, 'TurnMenu/StartButton');
  await waitFor(page, 'PlayScreen/Controls/Answers/CorrectButton', 0, 10000);
  await page.waitForTimeout(3200);  // the 3-2-1 (answers before the first word count for nothing)
  for (const correct of answers)
    await tap(page, correct ? 'PlayScreen/Controls/Answers/CorrectButton' : 'PlayScreen/Controls/Answers/WrongButton');
}

// From the main menu to the results of a two-player game of two rounds, three words a turn;
// `firstTurnStarted` when the first turn is already on the play screen.
export async function playTwoPlayerGame(page, firstTurnStarted = false) {
  const turns = [[true, true, false], [true, false, false], [false, false, false], [true, true, true]];
  if (!firstTurnStarted) {
    await tap(page, 'MainMenu/OneOnOneButton');
    await tap(page, 'GamePlaySettings/NextButton');
  }
  for (const [i, answers] of turns.entries()) {
    if (i === 0 && firstTurnStarted) {
      for (const correct of answers)
        await tap(page, correct ? 'PlayScreen/Controls/Answers/CorrectButton' : 'PlayScreen/Controls/Answers/WrongButton');
      continue;
    }
    await waitForScreen(page, 'CategorySelection');
    await tap(page, 'SelectionToggle', i);
    await tap(page, 'CategorySelection/PlayButton');
    await playTurn(page, answers);
  }
  await waitForScreen(page, 'ResultScreen');
}


// A finger drag from one point to another over `ms`, as a flick on a phone.
export async function swipe(page, from, to, ms = 150) {
  const cdp = await page.context().newCDPSession(page);
  const steps = 8;
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(ms / steps);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / steps) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await page.waitForTimeout(400);  // the page list settles on its page
}

// The user topic file as IndexedDB holds it (not the game's copy in memory), null when absent.
export function storedFile(page, key = '/data/XMLSerialization/addedbyuser/useradded.json') {
  return page.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
      get.onsuccess = () => {
        open.result.close();
        resolve(get.result && get.result.contents
          ? new TextDecoder().decode(get.result.contents) : null);
      };
      get.onerror = () => reject(get.error);
    };
  }), key);
}

export async function toTopicScreen(page) {
  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  await waitForScreen(page, 'CategorySelection');
}

// From the main menu to a new topic of the player's, on its edit screen; `onDialog` runs once
// the name is typed, before Done.
export async function toNewTopic(page, name, onDialog = async () => {}) {
  await toTopicScreen(page);
  await tap(page, 'CreateNewTopic');
  await waitForScreen(page, 'NewTopicDialog');
  await tap(page, 'Card/NameInput');
  await page.keyboard.type(name);
  await onDialog();
  await tap(page, 'Card/DoneButton');
  await waitForScreen(page, 'CategoryEdit');
}

// From the main menu to the turn screen of a game on the first topic, its Start button's
// rectangle returned untapped; a one-minute turn (the turn length's slider at its left end)
// when `oneMinute`.
export async function toTurnStart(page, oneMinute = false) {
  await tap(page, 'MainMenu/OneOnOneButton');
  if (oneMinute) {
    const slider = await waitFor(page, 'Slider');
    await swipe(page, { x: slider.x + slider.w * 0.3, y: slider.y + slider.h / 2 },
                { x: slider.x - 40, y: slider.y + slider.h / 2 }, 300);
  }
  await tap(page, 'GamePlaySettings/NextButton');
  await waitForScreen(page, 'CategorySelection');
  await tap(page, 'SelectionToggle', 0);
  await tap(page, 'CategorySelection/PlayButton');
  await tap(page, 'RoundMenu/TapArea');
  return waitFor(page, 'TurnMenu/StartButton');
}
