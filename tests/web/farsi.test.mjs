// The game in Farsi in the browser: chosen from the settings by taps, a turn's word shown in
// Persian script, and the play screen drawn, not blank.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { serve, launch, phone, openGame, tap, find, waitFor, waitForScreen, drawnShare } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

async function chooseFarsi(page) {
  await tap(page, 'MainMenu/LanguageButton');
  await waitForScreen(page, 'SettingsScreen');
  const list = await waitFor(page, 'SettingsScreen/LanguageDropdown');
  await page.touchscreen.tap(list.x + list.w / 2, list.y + list.h / 2);
  await page.waitForTimeout(150);
  // The open list: one row per language (English, Farsi, Finglish) under the box, as tall as it.
  const gap = 8 * list.h / 130;
  await page.touchscreen.tap(list.x + list.w / 2, list.y + list.h + gap + 1.5 * list.h);
  await page.waitForTimeout(150);
  await tap(page, 'SettingsScreen/BackButton');
  await waitForScreen(page, 'MainMenu');
}

test('a turn in Farsi shows its word in Persian script on a drawn play screen', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  const english = (await find(page, 'MainMenu/OneOnOneButton/Text'))?.text;
  await chooseFarsi(page);
  const farsi = (await find(page, 'MainMenu/OneOnOneButton/Text'))?.text;
  assert.notEqual(farsi, english);
  assert.match(farsi, /[\u0600-\u06FF\uFB50-\uFEFF]/);

  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  await waitForScreen(page, 'CategorySelection');
  await tap(page, 'SelectionToggle', 0);
  await tap(page, 'CategorySelection/PlayButton');
  await tap(page, 'RoundMenu/TapArea');
  await tap(page, 'TurnMenu/StartButton');
  await page.waitForTimeout(3600);  // the 3-2-1
  const word = await waitFor(page, 'Controls/WordCard/Word');
  assert.match(word.text, /[\u0600-\u06FF\uFB50-\uFEFF]/, `word "${word.text}"`);

  const png = await page.screenshot();
  if (process.env.CHARADES_WEB_SHOTS) await writeFile(`${process.env.CHARADES_WEB_SHOTS}/play-farsi.png`, png);
  const drawn = await drawnShare(page, png);
  assert.ok(drawn.share > 0.2 && drawn.colours > 20, JSON.stringify(drawn));
  assert.deepEqual(errors, []);
  await context.close();
});
