// What a first visit downloads: each of the game's files once, the wasm and the packed data from
// the start, the title faces shared by the loading screen and the game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { serve, siteDir, launch, phone, openGame } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

test('a first visit fetches every file once, and the game reads the title faces the loading screen fetched', async () => {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(new URL(r.url()).pathname));
  const errors = await openGame(page, server.url);
  await page.waitForTimeout(500);
  const counts = {};
  for (const p of requests) counts[p] = (counts[p] || 0) + 1;
  for (const f of ['/charades.js', '/charades.wasm', '/charades.data',
                   '/fonts/Comfortaa-Bold.ttf', '/fonts/NotoSansArabic-Bold.ttf'])
    assert.equal(counts[f], 1, `${f} fetched ${counts[f] || 0} times`);
  for (const file of ['Comfortaa-Bold.ttf', 'NotoSansArabic-Bold.ttf']) {
    const inGame = await page.evaluate((f) => FS.readFile('/assets/fonts/' + f).length, file);
    const onDisk = (await readFile(join(siteDir, 'fonts', file))).length;
    assert.equal(inGame, onDisk, `${file} in the game's files`);
  }
  // The loading screen's faces are the game's own.
  assert.deepEqual(await page.evaluate(() => [...document.fonts]
    .filter((f) => f.family.replace(/"/g, '') === 'Charades Title').map((f) => f.status)), ['loaded', 'loaded']);
  assert.deepEqual(errors, []);
  await context.close();
});
