// What players make stays: a topic typed through the phone's keyboard path (Persian, composed
// input included) is in IndexedDB when the save reports, and the game finds it after a reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, screens, waitFor, waitForScreen, waitGone, swipe, playTwoPlayerGame, storedFile, toTopicScreen, waitUntilPlaying } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

const userFile = '/data/XMLSerialization/addedbyuser/useradded.json';

const name = 'سفر جاده';
const words = ['چمدان', 'نقشه'];

test('a Persian topic typed on the keyboard, with its words, is still there after a reload', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  await toTopicScreen(page);
  await tap(page, 'CreateNewTopic');
  await waitForScreen(page, 'NewTopicDialog');

  // A tap on the field puts the keyboard's focus on the page's hidden field.
  await tap(page, 'Card/NameInput');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'charades-text');
  // The keyboard takes the lower part of the screen: the field stays in what is left.
  await page.setViewportSize({ width: 390, height: 500 });
  await page.waitForTimeout(200);
  const field = await find(page, 'Card/NameInput');
  assert.ok(field.y >= 0 && field.y + field.h <= 500, JSON.stringify(field));
  await page.setViewportSize(phone.viewport);
  await page.waitForTimeout(200);
  await page.keyboard.type('سفر ');
  // The last word composed, as Persian phone keyboards send it: composition, then the commit.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.imeSetComposition', { text: 'جا', selectionStart: 2, selectionEnd: 2 });
  await page.waitForTimeout(100);
  assert.equal((await find(page, 'Card/NameInput')).text, 'سفر جا');  // shown while composing
  await cdp.send('Input.insertText', { text: 'جاده' });
  await page.waitForTimeout(150);
  assert.equal((await find(page, 'Card/NameInput')).text, name);
  await page.keyboard.press('Enter');  // confirms: the keyboard closes
  await page.waitForTimeout(150);
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'charades-text');

  await tap(page, 'Card/Languages/FarsiToggle');
  await tap(page, 'Card/DoneButton');
  await waitForScreen(page, 'CategoryEdit');
  for (const word of words) {
    await tap(page, 'CategoryEdit/Entry/WordInput');
    await page.keyboard.type(word);
    await tap(page, 'CategoryEdit/Entry/AddButton');
  }
  // Saved means kept: IndexedDB holds the topic and both words before anything else happens.
  const stored = JSON.parse(await storedFile(page, userFile));
  const topic = stored.allCategoriesWithWords.listOfCategories.find((t) => t.categoryName === name);
  assert.ok(topic, `no topic "${name}" in ${JSON.stringify(stored)}`);
  assert.equal(topic.categoryLanguage, 'Farsi');
  assert.deepEqual(topic.listOfWords.map((w) => w.name), words);

  await page.reload();
  await waitUntilPlaying(page);
  await toTopicScreen(page);
  // Players' topics come after the shipped ones: flick through the pages to it.
  const grid = await find(page, 'CategorySelection/TopicList');
  const y = grid.y + grid.h / 2;
  let tile = null;
  for (let flicks = 0; flicks < 8 && !(tile && tile.w > 0); ++flicks) {
    await swipe(page, { x: grid.x + grid.w * 0.85, y }, { x: grid.x + grid.w * 0.15, y });
    tile = await find(page, 'UserCategoryView/NameStrip/CategoryName');
  }
  assert.ok(tile && tile.w > 0, 'the topic is not on any page');
  assert.ok(tile.text.length > 0);
  assert.equal(await find(page, 'UserCategoryView', 1), null);  // exactly one
  assert.deepEqual(errors, []);
  await context.close();
});

// The game deletes its saved game at the results; the deletion must reach IndexedDB, or a
// reload offers to continue a game that is over. (Every save had replaced the file by a rename,
// which left the browser's file system resolving the name after the deletion.)
test('a finished game is not offered to continue after a reload', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, server.url);
  await playTwoPlayerGame(page);
  assert.equal(await find(page, 'MainMenu/ContinueButton'), null);
  await page.reload();
  await waitUntilPlaying(page);
  assert.equal(await find(page, 'MainMenu/ContinueButton'), null, 'the finished game came back');
  await context.close();
});

test('a browser that refuses storage gets told, can still play, and sees saves fail', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.addInitScript(() => {
    IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
  });
  await page.goto(server.url + '?test-hooks');
  const message = page.locator('#message');
  await message.getByText('Play without saving').waitFor({ timeout: 60000 });
  assert.match(await message.innerText(), /does not let the game keep anything/);
  await message.getByText('Play without saving').tap();
  await waitFor(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  // Keeping the game as it starts is already a save: its failure is said, not passed over.
  await waitForScreen(page, 'AlertBox');
  await context.close();
});

test('a browser without WebAssembly gets a message, not a blank page', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.addInitScript(() => { delete window.WebAssembly; });
  await page.goto(server.url);
  assert.match(await page.locator('#message').innerText(), /no WebAssembly/);
  await context.close();
});

// A browser's text field can hold half of a UTF-16 pair (a cut-off emoji); the game keeps one
// replacement character for it, in the field, on the page and in the file alike.
test('a lone half of an emoji typed in the page field is kept as one replacement character', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, server.url);
  await toTopicScreen(page);
  await tap(page, 'CreateNewTopic');
  await waitForScreen(page, 'NewTopicDialog');
  await tap(page, 'Card/NameInput');
  const typeIn = (value) => page.evaluate((v) => {
    const field = document.getElementById('charades-text');
    field.value = v;
    field.dispatchEvent(new Event('input'));
  }, value);
  for (const [value, kept] of [['\uDC00Emu', '\uFFFDEmu'], ['Emu\uD83D', 'Emu\uFFFD']]) {
    await typeIn(value);
    await page.waitForTimeout(200);
    assert.equal((await find(page, 'Card/NameInput')).text, kept);
    assert.equal(await page.evaluate(() => document.getElementById('charades-text').value), kept);
  }
  await tap(page, 'Card/DoneButton');
  await waitForScreen(page, 'CategoryEdit');
  const stored = JSON.parse(await storedFile(page));
  assert.deepEqual(stored.allCategoriesWithWords.listOfCategories.map((t) => t.categoryName), ['Emu\uFFFD']);
  await context.close();
});
