// The game in Farsi in the browser: chosen from the settings by taps, a turn's word shown in
// Persian script, and the play screen drawn, not blank.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { serve, launch, phone, openGame, tap, find, waitFor, waitForScreen, waitGone, drawnShare, playTwoPlayerGame } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

async function chooseFarsi(page) {
  await tap(page, 'MainMenu/BottomRow/LanguageButton');
  await waitForScreen(page, 'SettingsScreen');
  await tap(page, 'Farsi_icon');  // picks the language and closes the screen
  await waitGone(page, 'SettingsScreen');
}

test('a game in Farsi: its turns show Persian words on a drawn play screen, on to the results', async () => {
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
  await playTwoPlayerGame(page, true);  // and on to the results, in Farsi
  assert.deepEqual(errors, []);
  await context.close();
});
