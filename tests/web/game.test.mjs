// The web game played by touch on a phone-shaped chromium, as a party would play it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, screens, waitFor, waitForScreen, playTwoPlayerGame, drawnShare } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

// The phones the game must fit, from a small one to a tablet, in both orientations.
const shapes = [
  { name: 'small phone', width: 360, height: 640, scale: 2 },
  { name: 'tall phone', width: 412, height: 915, scale: 2.625 },
  { name: 'tablet', width: 768, height: 1024, scale: 2 },
];

test('two players play a whole game by taps, from the main menu to the results', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  await playTwoPlayerGame(page);
  const winner = await find(page, 'ResultScreen');
  assert.ok(winner && winner.w > 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the canvas fills every phone shape at its pixel ratio and survives a turn to landscape', async () => {
  for (const s of shapes) {
    const context = await browser.newContext({ ...phone, viewport: { width: s.width, height: s.height },
                                               deviceScaleFactor: s.scale });
    const page = await context.newPage();
    await openGame(page, server.url);
    const size = () => page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
    });
    const portrait = await size();
    assert.equal(portrait.cssW, s.width, s.name);
    assert.equal(portrait.cssH, s.height, s.name);
    assert.equal(portrait.w, Math.floor(s.width * s.scale), s.name);
    // The game's 9:16 canvas sits whole and centred inside the page.
    const button = await find(page, 'MainMenu/OneOnOneButton');
    assert.ok(button.x >= 0 && button.x + button.w <= s.width, s.name);

    await page.setViewportSize({ width: s.height, height: s.width });
    await page.waitForTimeout(300);
    const landscape = await size();
    assert.equal(landscape.cssW, s.height, s.name);
    assert.equal(landscape.w, Math.floor(s.height * s.scale), s.name);
    // Drawn again at the new size (a resized canvas loses its picture), not left blank.
    const drawn = await drawnShare(page, await page.screenshot());
    assert.ok(drawn.share > 0.05 && drawn.colours > 20, `${s.name}: ${JSON.stringify(drawn)}`);
    const turned = await find(page, 'MainMenu/OneOnOneButton');
    assert.ok(turned.y >= 0 && turned.y + turned.h <= s.width, `${s.name}: letterboxed`);
    // Still playable: the button takes a tap.
    await tap(page, 'MainMenu/OneOnOneButton');
    await waitForScreen(page, 'GamePlaySettings');
    await context.close();
  }
});

test("the browser's Back is the game's back key, and a page put away stops the turn's clock", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, server.url);
  // On the main menu the back key asks whether to leave the game.
  await tap(page, 'MainMenu/BottomRow/VolumeToggle');  // a first tap, as any player's
  await tap(page, 'MainMenu/BottomRow/VolumeToggle');
  await page.evaluate(() => history.back());
  await waitForScreen(page, 'ExitPopUp');
  assert.equal(new URL(page.url()).pathname, '/');  // still on the game's page
  await tap(page, 'ExitPopUp/Card/NoButton');
  await page.evaluate(() => history.back());  // and again: the page keeps catching it
  await waitForScreen(page, 'ExitPopUp');
  await tap(page, 'ExitPopUp/Card/NoButton');

  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  await waitForScreen(page, 'CategorySelection');
  await tap(page, 'SelectionToggle', 0);
  await tap(page, 'CategorySelection/PlayButton');
  await tap(page, 'RoundMenu/TapArea');
  await tap(page, 'TurnMenu/StartButton');
  await waitFor(page, 'PlayScreen/Controls/Answers/CorrectButton');
  await page.waitForTimeout(3600);
  // "mm:ss:cc" as the timer shows it, in seconds.
  const clock = async () => {
    const [m, s, c] = (await find(page, 'TimerText')).text.split(':').map(Number);
    return m * 60 + s + c / 100;
  };
  // What the browser tells a page put in the background, and on its return.
  const visibility = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const before = await clock();
  await visibility(true);
  await page.waitForTimeout(3000);
  assert.equal(await page.evaluate(() => Module.charadesAudio.context().state), 'suspended');  // quiet
  await visibility(false);
  await page.waitForTimeout(50);
  const after = await clock();
  assert.ok(before - after < 1, `the clock ran on while the page was away: ${before} -> ${after}`);
  await page.waitForTimeout(1500);
  assert.ok(after - (await clock()) > 0.8, 'the clock runs again once the page is back');
  assert.equal(await page.evaluate(() => Module.charadesAudio.context().state), 'running');
  await context.close();
});
