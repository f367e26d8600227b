// The game's sound in a browser: played by the page's Web Audio (nothing mixed on the page's
// thread), each clip fetched at its first use and then kept for offline play, and still heard
// where the browser cannot decode Ogg Vorbis itself.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, waitFor } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

const voices = (page, channel) => page.evaluate((c) => Module.charadesAudio.voices(c), channel);
// The sounds the page fetched, each once (the offline copy may have it pass through again).
const fetched = (page) => page.evaluate(() => [...new Set(performance.getEntriesByType('resource')
  .map((e) => new URL(e.name).pathname).filter((p) => p.startsWith('/audio/')))]);

async function waitUntil(page, what, check, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what} did not happen`);
    await page.waitForTimeout(50);
  }
}

test('the music plays through Web Audio, pauses with the volume switch, and effects come at their first use', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  // The menu's music, looping; SDL opened no audio device of its own.
  const [music] = await waitUntil(page, 'the music', async () => {
    const v = await voices(page, 0);
    return v.length === 1 && v[0].sounding && v;
  });
  assert.ok(music.loop && music.seconds > 1, JSON.stringify(music));
  assert.equal(await page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audio)), false);
  assert.deepEqual(await fetched(page), ['/audio/music.ogg']);  // no effect before it is played

  // Sound off: the music stops where it is; on again: it plays again.
  await tap(page, 'MainMenu/BottomRow/VolumeToggle');
  assert.deepEqual((await voices(page, 0)).map((v) => v.sounding), [false]);
  await tap(page, 'MainMenu/BottomRow/VolumeToggle');
  await waitUntil(page, 'the music again', async () => (await voices(page, 0)).some((v) => v.sounding));
  // A button's tap sound, fetched then.
  await tap(page, 'MainMenu/OneOnOneButton');
  await waitFor(page, 'GamePlaySettings/NextButton');
  assert.ok((await fetched(page)).includes('/audio/tap.ogg'));
  assert.equal(await page.evaluate(() => Module.charadesAudio.context().state), 'running');
  // Effects paused, then stopped: the next one sounds at once (stopped is not paused).
  const next = await page.evaluate(async () => {
    const sound = Module.charadesAudio;
    sound.play(1, 'audio/tap', false, false);
    sound.pause(1);
    sound.stop(1);
    sound.play(1, 'audio/tap', false, false);
    for (let i = 0; i < 100 && !sound.voices(1).some((v) => v.sounding); ++i) await new Promise((r) => setTimeout(r, 20));
    return sound.voices(1).map((v) => v.sounding);
  });
  assert.deepEqual(next, [true]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('sounds heard on the first visit play offline on the next', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await openGame(page, server.url);
  await waitUntil(page, 'the music', async () => (await voices(page, 0)).some((v) => v.sounding));
  // Fetched before the offline copy was made, and kept all the same.
  await waitUntil(page, 'the music kept', () => page.evaluate(async () => {
    const keys = await caches.keys();
    return keys.length === 1 && !!(await (await caches.open(keys[0])).match('audio/music.ogg'));
  }));
  await context.setOffline(true);
  await page.reload();
  await waitFor(page, 'MainMenu/OneOnOneButton');
  await waitUntil(page, 'the music offline', async () => (await voices(page, 0)).some((v) => v.sounding));
  await context.close();
});

test("a browser that cannot decode Ogg Vorbis hears the game's own decoding of it", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  // The browser's own decoding, for comparison, then refused as an older Safari refuses it.
  await page.addInitScript(() => {
    const real = AudioContext.prototype.decodeAudioData;
    window.__decoded = [];
    AudioContext.prototype.decodeAudioData = function (bytes, ok, fail) {
      real.call(this, bytes.slice(0)).then((b) => window.__decoded.push(b.duration));
      setTimeout(() => fail(new DOMException('no Ogg here', 'EncodingError')), 0);
      return new Promise(() => {});
    };
  });
  const errors = await openGame(page, server.url);
  const [music] = await waitUntil(page, 'the music', async () => {
    const v = await voices(page, 0);
    return v.length === 1 && v[0].sounding && v;
  });
  await page.waitForFunction(() => window.__decoded.length > 0);
  const browserSeconds = await page.evaluate(() => window.__decoded[0]);
  assert.ok(Math.abs(music.seconds - browserSeconds) < 0.05,
            `the game's decoding lasts ${music.seconds} s, the browser's ${browserSeconds} s`);
  assert.deepEqual(errors, []);
  await context.close();
});
