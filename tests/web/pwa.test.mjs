// Installable and offline: after one visit the game starts with no network, and a new build
// replaces the old one whole.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, siteDir, launch, phone, openGame, waitFor } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); server?.setDir(siteDir); });

// Waits until the service worker controls the page, and returns the caches it keeps.
async function offlineReady(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    const keys = await caches.keys();
    const files = [];
    for (const k of keys) for (const r of await (await caches.open(k)).keys()) files.push(new URL(r.url).pathname);
    return { keys, files };
  });
}

test('after one visit the game starts offline, and a new version replaces the old cleanly', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, server.url);
  const first = await offlineReady(page);
  assert.equal(first.keys.length, 1);
  for (const f of ['/', '/index.html', '/charades.js', '/charades.wasm', '/charades.data',
                   '/manifest.webmanifest', '/icons/icon-192.png'])
    assert.ok(first.files.includes(f), `${f} not kept`);

  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => document.getElementById('cover').style.display === 'none');
  await waitFor(page, 'MainMenu/OneOnOneButton');
  await context.setOffline(false);

  // The next build: another version, a changed page.
  const next = await mkdtemp(join(tmpdir(), 'charades-site-'));
  await cp(siteDir, next, { recursive: true });
  const sw = await readFile(join(next, 'sw.js'), 'utf8');
  await writeFile(join(next, 'sw.js'), sw.replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
  const html = await readFile(join(next, 'index.html'), 'utf8');
  await writeFile(join(next, 'index.html'), html.replace('<title>Charades</title>', '<title>Charades next</title>'));
  server.setDir(next);
  try {
    await page.reload();
    // The new worker keeps the new files and the sounds heard so far, then drops the old
    // version's cache.
    await page.evaluate(async () => {
      while ((await caches.keys()).join() !== 'charades-next') await new Promise((r) => setTimeout(r, 100));
    });
    assert.ok(await page.evaluate(async () => !!(await (await caches.open('charades-next')).match('audio/music.ogg'))),
              'the music heard in the old version is kept in the new');
    await context.setOffline(true);
    await page.reload();
    assert.equal(await page.title(), 'Charades next');
    await waitFor(page, 'MainMenu/OneOnOneButton');
  } finally {
    server.setDir(siteDir);
    await rm(next, { recursive: true, force: true });
  }
  await context.close();
});

test('the manifest makes the game installable: standalone, portrait, its own icons', async () => {
  const manifest = JSON.parse(await readFile(join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  const sizes = manifest.icons.map((i) => i.sizes);
  assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
  for (const icon of manifest.icons) {
    const png = await readFile(join(siteDir, icon.src));
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${w}x${h}`, icon.sizes, icon.src);
  }
});
