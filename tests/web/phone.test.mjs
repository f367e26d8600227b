// A phone that feels native: emoji in the phone's own colours, the keyboard leaving the game at
// its scale with the field in view, and a loading screen in the player's language.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, inPixels, waitFor, waitForScreen, toNewTopic as newTopic } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

const small = { ...phone, viewport: { width: 360, height: 640 } };

// From the main menu to a new topic of the player's, on its edit screen.
const toNewTopic = (page, name) => newTopic(page, name, () => page.keyboard.press('Enter'));

// Pixels of a page rectangle (CSS pixels) that are strongly coloured: neither grey nor the
// game's navy, as a colour emoji is and an outline or an empty box is not.
async function colourful(page, r) {
  const png = await page.screenshot({ clip: { x: r.x, y: r.y, width: r.w, height: r.h } });
  return inPixels(page, png, (d) => {
    let n = 0;
    for (let i = 0; i < d.length; i += 4) {
      const [r, g, b] = [d[i], d[i + 1], d[i + 2]];
      // Warm and saturated: red or orange or yellow well above blue (the theme is blue and navy).
      if (r > 150 && r - b > 90 && Math.max(r, g, b) - Math.min(r, g, b) > 90) ++n;
    }
    return n;
  });
}

test('an emoji word shows in colour', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  await toNewTopic(page, 'My Snacks');
  await tap(page, 'CategoryEdit/Entry/WordInput');
  await page.keyboard.type('Pizza \u{1F355}');
  await tap(page, 'CategoryEdit/Entry/AddButton');
  await tap(page, 'CategoryEdit/Entry/WordInput');
  await page.keyboard.type('Pasta');
  await tap(page, 'CategoryEdit/Entry/AddButton');
  await waitFor(page, 'WordRow/Word', 1);
  const rows = [await find(page, 'WordRow/Word', 0), await find(page, 'WordRow/Word', 1)];
  const emoji = rows.find((r) => r.text === 'Pizza \u{1F355}');
  const letters = rows.find((r) => r.text === 'Pasta');
  assert.ok(emoji && letters, JSON.stringify(rows));
  assert.ok(await colourful(page, emoji) > 40, 'the emoji is not drawn in colour');
  // A row of letters alone has none of those colours: they are the emoji's.
  assert.equal(await colourful(page, letters), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('with the keyboard open on a small phone the game keeps its scale and shows the field', async () => {
  const context = await browser.newContext(small);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  await toNewTopic(page, 'My Trip');
  const before = await waitFor(page, 'CategoryEdit/Entry/WordInput');
  const add = await find(page, 'CategoryEdit/Entry/AddButton');
  await tap(page, 'CategoryEdit/Entry/WordInput');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'charades-text');
  // A keyboard of 290 px covers the page's lower part: the visual viewport is what is left.
  const visible = 640 - 290;
  const shift = await page.evaluate((h) => Module.charadesWeb.slide(h), visible);
  assert.ok(shift > 0, 'the game did not move');
  const canvas = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { top: r.top, height: r.height };
  });
  assert.equal(canvas.height, 640, 'the game shrank');
  const field = await find(page, 'CategoryEdit/Entry/WordInput');
  assert.deepEqual([field.w, field.h], [before.w, before.h], 'the field changed its size');
  for (const r of [field, add]) {
    assert.ok(canvas.top + r.y >= 0, JSON.stringify({ canvas, r }));
    assert.ok(canvas.top + r.y + r.h <= visible, JSON.stringify({ canvas, r }));
  }
  // Closed again: the game is back in its place.
  await page.keyboard.press('Enter');
  await page.evaluate(() => Module.charadesWeb.slide(640));
  assert.equal(await page.evaluate(() => Module.canvas.getBoundingClientRect().top), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

// The loading screen as it shows while the game downloads (held back here).
async function loadingScreen(context) {
  const page = await context.newPage();
  await page.route('**/charades.js', () => {});  // never answered: the cover stays
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  await page.evaluate(() => document.fonts.ready);
  return page.evaluate(() => {
    const m = document.getElementById('message');
    const s = getComputedStyle(m);
    return { text: m.textContent, dir: getComputedStyle(document.getElementById('cover')).direction,
             size: parseFloat(s.fontSize), font: s.fontFamily };
  });
}

test('the loading screen speaks the player\'s language in the game\'s faces', async () => {
  const cases = [
    { locale: 'en-GB', stored: null, text: 'Loading\u2026', dir: 'ltr' },
    { locale: 'fa-IR', stored: null, text: '\u062f\u0631 \u062d\u0627\u0644 \u0628\u0627\u0631\u06af\u0630\u0627\u0631\u06cc\u2026', dir: 'rtl' },
    // The language chosen in the game wins over the browser's.
    { locale: 'fa-IR', stored: 'Finglish', text: 'Dar hale bargozari\u2026', dir: 'ltr' },
    { locale: 'en-US', stored: 'Farsi', text: '\u062f\u0631 \u062d\u0627\u0644 \u0628\u0627\u0631\u06af\u0630\u0627\u0631\u06cc\u2026', dir: 'rtl' },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ ...small, locale: c.locale });
    if (c.stored)
      await context.addInitScript((l) => localStorage.setItem('charades-language', l), c.stored);
    const shown = await loadingScreen(context);
    assert.equal(shown.text, c.text, JSON.stringify(c));
    assert.equal(shown.dir, c.dir, JSON.stringify(c));
    assert.ok(shown.size >= 20, `${shown.size} px text`);
    assert.match(shown.font, /Charades Title/);
    await context.close();
  }
});

test('the interface language the player chose is kept for the next loading screen', async () => {
  const context = await browser.newContext(small);
  const page = await context.newPage();
  await openGame(page, server.url);
  await tap(page, 'MainMenu/BottomRow/LanguageButton');
  await waitForScreen(page, 'SettingsScreen');
  await tap(page, 'Farsi_icon');
  await page.waitForTimeout(300);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => localStorage.getItem('charades-language')), 'Farsi');
  await context.close();
});

// A dialog dims the whole page: the letterbox bands above and below the game too, as much as the
// game under the dialog.
test('a dialog dims the letterbox bands with the game', async () => {
  const context = await browser.newContext(phone);  // 390 x 844: bands above and below
  const page = await context.newPage();
  await openGame(page, server.url);
  const pixel = async (x, y) => inPixels(page,
    await page.screenshot({ clip: { x, y, width: 1, height: 1 } }), (d) => d[0] + d[1] + d[2]);
  const menu = await find(page, 'MainMenu/OneOnOneButton');
  const band = { x: 195, y: 4 };
  assert.ok(menu.y > 40, 'no band above the game');
  const before = await pixel(band.x, band.y);
  await page.evaluate(() => Module._charades_web_key(2));  // Back on the menu: leave the game?
  await page.waitForTimeout(800);
  const after = await pixel(band.x, band.y);
  assert.ok(after < before * 0.6, `the band stayed at ${after} of ${before}`);
  await context.close();
});
