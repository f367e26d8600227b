// One writer at a time: two pages of the game on one browser's storage (two tabs, or the
// installed app and a tab) never overwrite each other's topics. And a browser without
// IndexedDB still gets a game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, swipe, waitFor, waitForScreen, waitGone, storedFile, toTopicScreen, waitUntilPlaying } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

// From the topic screen: a new topic of that name, typed and saved, then back to the topics
// (which show the page of the new topic's tile: the first page, with the create tile, is
// flicked back to first).
async function addTopic(page, name) {
  const grid = await find(page, 'CategorySelection/TopicList');
  const y = grid.y + grid.h / 2;
  for (let flicks = 0; flicks < 8; ++flicks) {
    const create = await find(page, 'CreateNewTopic');
    if (create && create.x >= grid.x - 1 && create.x + create.w <= grid.x + grid.w + 1) break;
    await swipe(page, { x: grid.x + grid.w * 0.15, y }, { x: grid.x + grid.w * 0.85, y });
  }
  await tap(page, 'CreateNewTopic');
  await waitForScreen(page, 'NewTopicDialog');
  await tap(page, 'Card/NameInput');
  await page.keyboard.type(name);
  await tap(page, 'Card/DoneButton');
  await waitForScreen(page, 'CategoryEdit');
  await tap(page, 'CategoryEdit/BackButton');
  await waitGone(page, 'CategoryEdit');
}

async function storedTopics(page) {
  const file = JSON.parse(await storedFile(page));
  return file.allCategoriesWithWords.listOfCategories.map((t) => t.categoryName);
}

const offerOn = (page) => page.locator('#message').getByText('Play Here Instead');
const running = (page) => page.evaluate(() => !!(window.Module && Module.calledRun));

test('a second page waits while the first plays; playing there stops the first, and back', async () => {
  const context = await browser.newContext(phone);
  const first = await context.newPage();
  const errors = await openGame(first, server.url);
  await toTopicScreen(first);
  await addTopic(first, 'Alpha');

  const second = await context.newPage();
  await second.goto(server.url + '?test-hooks');
  await offerOn(second).waitFor({ timeout: 60000 });
  assert.match(await second.locator('#message').innerText(), /already open in another tab or window/);
  // It has loaded nothing and runs nothing, so it offers nothing of the first's game.
  assert.equal(await running(second), false);
  // Meanwhile the first goes on playing and saving.
  await first.bringToFront();
  await addTopic(first, 'Beta');
  assert.deepEqual(await storedTopics(first), ['Alpha', 'Beta']);

  await second.bringToFront();
  await offerOn(second).tap();
  await waitUntilPlaying(second);
  // The first has stopped, says so, and runs no more frames behind its cover, even in front.
  await first.bringToFront();
  await offerOn(first).waitFor({ timeout: 10000 });
  assert.match(await first.locator('#message').innerText(), /this one has stopped saving/);
  assert.equal(await first.evaluate(() => Module.preMainLoop()), false);

  // The second started from what the first saved last, and keeps it.
  await second.bringToFront();
  await toTopicScreen(second);
  await addTopic(second, 'Gamma');
  assert.deepEqual(await storedTopics(second), ['Alpha', 'Beta', 'Gamma']);

  // Back to the first: it starts afresh from the second's saves, and the second stops.
  await first.bringToFront();
  await offerOn(first).tap();
  await waitUntilPlaying(first);
  await offerOn(second).waitFor({ timeout: 10000 });
  await toTopicScreen(first);
  await addTopic(first, 'Delta');
  assert.deepEqual(await storedTopics(first), ['Alpha', 'Beta', 'Gamma', 'Delta']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a reload of the only page plays at once, without asking', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, server.url);
  await page.reload();
  await waitUntilPlaying(page);
  assert.equal(await offerOn(page).count(), 0);
  await context.close();
});

test('a browser without IndexedDB offers to play without saving, in the game\'s language', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const aborted = [];
  page.on('console', (m) => { if (/Aborted/.test(m.text())) aborted.push(m.text()); });
  await page.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    localStorage.setItem('charades-language', 'Farsi');
  });
  await page.goto(server.url + '?test-hooks');
  const message = page.locator('#message');
  const play = message.getByText('بازی بدون ذخیره');
  await play.waitFor({ timeout: 60000 });
  assert.equal(await message.getAttribute('dir'), 'rtl');
  assert.match(await message.innerText(), /این مرورگر اجازه نمی‌دهد/);
  await play.tap();
  await waitFor(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'MainMenu/OneOnOneButton');
  await tap(page, 'GamePlaySettings/NextButton');
  // Keeping the game as it starts is a save: its failure is said, not passed over.
  await waitForScreen(page, 'AlertBox');
  assert.deepEqual(aborted, []);
  await context.close();
});
