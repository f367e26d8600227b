// The web game played by touch on a phone-shaped chromium, as a party would play it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, screens, waitFor, waitForScreen } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

// One turn from its announcements to the last word, every answer by a tap.
async function playTurn(page, answers) {
  if ((await screens(page)).includes('RoundMenu')) await tap(page, 'RoundMenu/TapArea');
  await tap(page, 'TurnMenu/StartButton');
  await waitFor(page, 'PlayScreen/Controls/CorrectButton', 0, 10000);  // after the 3-2-1
  for (const correct of answers)
    await tap(page, correct ? 'PlayScreen/Controls/CorrectButton' : 'PlayScreen/Controls/WrongButton');
}

async function playTwoPlayerGame(page) {
  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  const turns = [[true, true, false], [true, false, false], [false, false, false], [true, true, true]];
  for (const [i, answers] of turns.entries()) {
    await waitForScreen(page, 'CategorySelection');
    await tap(page, 'SelectionToggle', i);
    await tap(page, 'CategorySelection/PlayButton');
    await playTurn(page, answers);
  }
  await waitForScreen(page, 'ResultScreen');
}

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
    const turned = await find(page, 'MainMenu/OneOnOneButton');
    assert.ok(turned.y >= 0 && turned.y + turned.h <= s.width, `${s.name}: letterboxed`);
    // Still playable: the button takes a tap.
    await tap(page, 'MainMenu/OneOnOneButton');
    await waitForScreen(page, 'GamePlaySettings');
    await context.close();
  }
});
