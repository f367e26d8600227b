// Walks the web game through its screens on three phone sizes, in English and Farsi, and saves a
// picture of each, to look at by eye (and to set one build's pictures beside another's).
//   node tests/web/screens.mjs OUT_DIR [SITE_DIR] [PORT]
// Pictures go to OUT_DIR/<width>x<height>/<language>/NN-name.png.
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { serve, launch, siteDir, waitUntilPlaying, tap, find, waitFor, waitForScreen, waitGone, toNewTopic } from './support.mjs';

const [outArg, siteArg, portArg] = process.argv.slice(2);
if (!outArg) {
  console.error('usage: node tests/web/screens.mjs OUT_DIR [SITE_DIR] [PORT]');
  process.exit(2);
}
const out = resolve(outArg);
const sizes = [[360, 640], [390, 844], [412, 915]];
const languages = ['English', 'Farsi'];

async function walk(browser, url, [width, height], language) {
  const dir = join(out, `${width}x${height}`, language);
  await mkdir(dir, { recursive: true });
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  let n = 0;
  const shot = async (name) => {
    await page.waitForTimeout(300);  // the screen's own motion settles
    const file = join(dir, `${String(++n).padStart(2, '0')}-${name}.png`);
    await writeFile(file, await page.screenshot());
  };
  // A page of its own for each size, so a language chosen on one walk is not the next one's.
  await page.goto(url + '?test-hooks');
  await page.waitForTimeout(150);
  await shot('loading');
  await waitUntilPlaying(page);
  await tap(page, 'MainMenu/BottomRow/LanguageButton');
  await waitForScreen(page, 'SettingsScreen');
  await shot('settings');
  // The language on show has no icon of its own: the back key leaves it as it is.
  if ((await find(page, `${language}_icon`))?.w) await tap(page, `${language}_icon`);
  else await tap(page, 'BackButton');
  await waitGone(page, 'SettingsScreen');
  await shot('main-menu');

  await page.evaluate(() => history.back());
  await waitForScreen(page, 'ExitPopUp');
  await shot('exit-dialog');
  await tap(page, 'ExitPopUp/Card/NoButton');

  await tap(page, 'MainMenu/OneOnOneButton');
  await waitForScreen(page, 'GamePlaySettings');
  await shot('setup');
  await tap(page, 'GamePlaySettings/NextButton');
  await waitForScreen(page, 'CategorySelection');
  await shot('topic-selection');

  await tap(page, 'SelectionToggle', 0);
  await tap(page, 'CategorySelection/PlayButton');
  await waitForScreen(page, 'RoundMenu');
  await page.waitForTimeout(700);  // the round's disc has popped in
  await shot('round');
  await tap(page, 'RoundMenu/TapArea');
  await waitFor(page, 'TurnMenu/StartButton');
  await shot('turn');
  await tap(page, 'TurnMenu/StartButton');
  await shot('countdown');
  await page.waitForTimeout(3200);
  await waitFor(page, 'PlayScreen/Controls/Answers/CorrectButton');
  await shot('play');
  // Every answer right away: on to the next turn, then the results.
  for (let turn = 0; turn < 4; ++turn) {
    if (turn > 0) {
      await waitForScreen(page, 'CategorySelection');
      await tap(page, 'SelectionToggle', turn);
      await tap(page, 'CategorySelection/PlayButton');
      if ((await find(page, 'RoundMenu/TapArea'))?.w) await tap(page, 'RoundMenu/TapArea');
      await tap(page, 'TurnMenu/StartButton');
      await page.waitForTimeout(3200);
    }
    for (let i = 0; i < 3; ++i) await tap(page, 'PlayScreen/Controls/Answers/CorrectButton');
  }
  await waitForScreen(page, 'ResultScreen');
  await page.waitForTimeout(1500);
  await shot('results');

  // The editor last, so its new topic is not among the ones played.
  await tap(page, 'MainMenuButton');
  await toNewTopic(page, language === 'Farsi' ? 'سفر' : 'My Trip', async () => {
    await shot('new-topic');
    await page.keyboard.press('Enter');
  });
  for (const word of language === 'Farsi' ? ['چمدان', 'New York'] : ['Suitcase', 'Pizza \u{1F355}']) {
    await tap(page, 'CategoryEdit/WordInput');
    await page.keyboard.type(word);
    await tap(page, 'CategoryEdit/AddButton');
  }
  await shot('editor');
  // A keyboard of 45% of the screen's height, as a phone's: the field slides into view above it.
  await tap(page, 'CategoryEdit/WordInput');
  await page.evaluate((h) => Module.charadesWeb.slide(h), Math.round(height * 0.55));
  await shot('editor-keyboard');
  await page.evaluate((h) => Module.charadesWeb.slide(h), height);

  await context.close();
  return errors;
}

const server = await serve(siteArg ? resolve(siteArg) : siteDir, Number(portArg || 8742));
const browser = await launch();
let failed = false;
try {
  for (const size of sizes) {
    for (const language of languages) {
      try {
        const errors = await walk(browser, server.url, size, language);
        if (errors.length) console.log(`${size.join('x')} ${language}: page errors`, errors);
        console.log(`${size.join('x')} ${language}: done`);
      } catch (e) {
        failed = true;
        console.log(`${size.join('x')} ${language}: stopped: ${e.message}`);
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
