// A topic travels from phone to phone in its link alone: one page shares a topic it made, a
// second page opened at that link asks about it and adds it, and a reload does not ask again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, find, screens, waitFor, waitForScreen, waitGone, storedFile, toNewTopic } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

const userFile = '/data/XMLSerialization/addedbyuser/useradded.json';
const name = 'Road Trip';
const words = ['Car', 'Map', 'Snacks'];

// The user topic file as IndexedDB holds it, parsed; null when there is none.
async function storedTopics(page) {
  const text = await storedFile(page, userFile);
  return text === null ? null : JSON.parse(text);
}

async function makeTopic(page) {
  await toNewTopic(page, name, () => tap(page, 'Card/Languages/EnglishToggle'));
  for (const word of words) {
    await tap(page, 'CategoryEdit/Entry/WordInput');
    await page.keyboard.type(word);
    await tap(page, 'CategoryEdit/Entry/AddButton');
  }
}

test('a topic shared from one page is added by a second page opened at its link, once', async () => {
  // The first phone: no share sheet here, so Copy Link, onto the real clipboard.
  const sender = await browser.newContext(phone);
  await sender.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const page = await sender.newPage();
  const errors = await openGame(page, server.url);
  await makeTopic(page);
  await tap(page, 'CategoryEdit/ShareButton');
  await waitForScreen(page, 'ShareScreen');
  assert.equal((await find(page, 'ShareScreen/TopicName')).text, name);
  assert.equal((await find(page, 'ShareScreen/WordCount')).text, '3 words');
  assert.ok((await find(page, 'ShareScreen/QrCard/QrCode')).w > 0, 'no QR code shows');
  const shareSheet = await page.evaluate(() => !!navigator.share);
  assert.equal(!!(await find(page, 'ShareScreen/CopyButton')), !shareSheet);
  if (shareSheet) {
    // A browser with a share sheet: the link it is handed is the one to follow.
    await page.evaluate(() => {
      navigator.share = (data) => { window.sharedUrl = data.url; return Promise.resolve(); };
    });
    await tap(page, 'ShareScreen/ShareButton');
  } else {
    await tap(page, 'ShareScreen/CopyButton');
  }
  const link = shareSheet ? await page.evaluate(() => window.sharedUrl)
                          : await page.evaluate(() => navigator.clipboard.readText());
  // The page the game was served from, with the topic after the fragment.
  assert.match(link, new RegExp('^' + server.url.replace(/[.]/g, '\\.') + '#t=[A-Za-z0-9_-]+$'));
  assert.deepEqual(errors, []);
  await sender.close();

  // The second phone opens the link: after loading, the question.
  const receiver = await browser.newContext(phone);
  const other = await receiver.newPage();
  const otherErrors = [];
  other.on('pageerror', (e) => otherErrors.push(e.message));
  await other.goto(link.replace('#', '?test-hooks#'));
  // The link leaves the address bar at once.
  assert.equal(new URL(other.url()).hash, '');
  await waitForScreen(other, 'QuestionBox', 60000);
  assert.equal((await find(other, 'QuestionBox/Card/Message')).text,
               'Add the topic Road Trip with 3 words?');
  assert.equal(await storedTopics(other), null);
  await tap(other, 'QuestionBox/Card/FirstButton');
  await waitFor(other, 'AlertBox/Card/OkButton');
  const stored = await storedTopics(other);
  const topic = stored.allCategoriesWithWords.listOfCategories.find((t) => t.categoryName === name);
  assert.ok(topic, JSON.stringify(stored));
  assert.deepEqual(topic.listOfWords.map((w) => w.name), words);
  await tap(other, 'AlertBox/Card/OkButton');
  await waitGone(other, 'AlertBox');

  // A reload asks nothing, and the topic is there once.
  await other.reload();
  await other.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await waitFor(other, 'MainMenu/OneOnOneButton', 0, 60000);
  await other.waitForTimeout(1500);
  assert.ok(!(await screens(other)).includes('QuestionBox'), `${await screens(other)}`);
  const again = await storedTopics(other);
  assert.equal(again.allCategoriesWithWords.listOfCategories.filter((t) => t.categoryName === name).length, 1);
  assert.deepEqual(otherErrors, []);
  await receiver.close();
});
