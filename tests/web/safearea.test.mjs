// The notch and the home bar: the page's safe-area insets reach the game, which fits the turn's
// controls inside them when a banner comes up; where the letterbox bars already cover them the
// controls keep the whole canvas.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, waitFor } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

// Chromium reports no insets off a real notched phone, so the page gets its probe first, with
// the insets a phone would give it (web/pre.js measures an existing probe rather than its own).
function giveInsets(context, insets) {
  return context.addInitScript((i) => {
    document.addEventListener('DOMContentLoaded', () => {
      const probe = document.createElement('div');
      probe.id = 'charades-safe-area';
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        `padding:${i.top}px ${i.right}px ${i.bottom}px ${i.left}px`;
      document.body.appendChild(probe);
    });
  }, insets);
}

// The game's own test banner network, kept in the data folder as a player's settings would be,
// so that the play screen sees a banner come up.
async function useTestBanners(page) {
  await page.evaluate(() => new Promise((resolve, reject) => {
    FS.writeFile('/data/ads.json', '{"network":"test","gameId":"web-test","bannerPlacementId":"web-banner"}');
    FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
  }));
  await page.reload();
  await page.waitForFunction(() => document.getElementById('cover').style.display === 'none');
  await waitFor(page, 'MainMenu/OneOnOneButton');
}

// The controls panel of a turn once its banner is up, and the canvas it sits in (CSS pixels).
async function playControls(page) {
  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  await tap(page, 'SelectionToggle', 0);
  await tap(page, 'CategorySelection/PlayButton');
  await tap(page, 'RoundMenu/TapArea');
  await tap(page, 'TurnMenu/StartButton');
  await waitFor(page, 'PlayScreen/Controls/Answers/CorrectButton');
  const end = Date.now() + 15000;
  let banner = null;
  while (!(banner && banner.w > 0) && Date.now() < end) {
    await page.waitForTimeout(100);
    banner = await find(page, 'AdBanners/TestBannerB');
  }
  assert.ok(banner && banner.w > 0, 'no test banner on the play screen');
  await page.waitForTimeout(200);
  return { controls: await find(page, 'PlayScreen/Controls'), canvas: await find(page, 'PlayScreen'),
           quit: await find(page, 'PlayScreen/Controls/Top/QuitButton') };
}

const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1.5, `${what}: ${a}, wanted ${b}`);

const cases = [
  // A 9:16 phone: the canvas fills the page, so the notch is the game's to keep clear of.
  { name: 'a 9:16 phone with a notch', viewport: { width: 360, height: 640 },
    insets: { top: 30, right: 0, bottom: 0, left: 0 }, top: 30, bottom: 0 },
  { name: 'a 9:16 phone with a home bar', viewport: { width: 360, height: 640 },
    insets: { top: 0, right: 0, bottom: 24, left: 0 }, top: 0, bottom: 24 },
  // A tall phone: the letterbox bars (75 px each) are wider than its notch and home bar.
  { name: 'a tall phone', viewport: { width: 390, height: 844 },
    insets: { top: 47, right: 0, bottom: 34, left: 0 }, top: 0, bottom: 0 },
];

for (const c of cases) {
  test(`the turn's controls keep clear of the safe-area insets: ${c.name}`, async () => {
    const context = await browser.newContext({ ...phone, viewport: c.viewport });
    await giveInsets(context, c.insets);
    const page = await context.newPage();
    const errors = await openGame(page, server.url);
    assert.equal(await page.evaluate(() => Module.charadesWeb.inset(1)), c.insets.top);  // measured
    await useTestBanners(page);
    const { controls, canvas, quit } = await playControls(page);
    near(controls.y - canvas.y, c.top, 'the controls\' top below the canvas top');
    near(canvas.y + canvas.h - (controls.y + controls.h), c.bottom, 'the controls\' bottom above the canvas bottom');
    near(controls.x, canvas.x, 'the controls\' left');
    near(controls.w, canvas.w, 'the controls\' width');
    // The top row itself is out of the notch, on the page.
    assert.ok(quit.y >= c.insets.top, `the quit button at ${quit.y}, under a ${c.insets.top} px notch`);
    assert.ok(quit.y + quit.h <= c.viewport.height - c.insets.bottom);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
