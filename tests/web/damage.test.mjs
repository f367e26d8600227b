// A frame the web game draws in part (only what changed, onto the canvas it keeps) against the
// same frame drawn whole: the canvas read back both ways, at the 3-2-1 and mid-turn, and while the
// topic pages move as pictures.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, toTopicScreen } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

// Waits for a frame drawn in part (or, with `pictures`, any frame that copied pictures of moving
// pages), reads the canvas back, draws the same frame whole and reads it again: the share of the
// canvas the frame drew and the pixels that differ by more than a rounding step in any channel.
function compareWithWholeRedraw(page, pictures = false) {
  return page.evaluate((pictures) => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    const read = () => {
      const copy = document.createElement('canvas');
      copy.width = canvas.width; copy.height = canvas.height;
      const g = copy.getContext('2d');
      g.drawImage(canvas, 0, 0);
      return g.getImageData(0, 0, copy.width, copy.height).data;
    };
    let frames = 0;
    let copied = Module._charades_web_test_page_pictures();
    Module.postMainLoop = () => {
      const painted = Module._charades_web_test_painted();
      const before = copied;
      copied = Module._charades_web_test_page_pictures();
      const wanted = pictures ? copied > before : painted > 0 && painted < 0.6;
      if (!wanted && ++frames < 180) return;
      Module.postMainLoop = undefined;
      const drawn = read();
      Module._charades_web_test_paint_whole();
      const whole = read();
      let differing = 0;
      for (let i = 0; i < drawn.length; i += 4) {
        if (Math.abs(drawn[i] - whole[i]) > 2 || Math.abs(drawn[i + 1] - whole[i + 1]) > 2 ||
            Math.abs(drawn[i + 2] - whole[i + 2]) > 2) ++differing;
      }
      resolve({ painted, differing, pixels: drawn.length / 4, copied: copied > before });
    };
  }), pictures);
}

test('a turn drawn in part on the kept canvas shows what a whole redraw shows', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  await toTopicScreen(page);
  // Watching from before the tap: in a browser the move can be over in a few frames.
  const [moving] = await Promise.all([compareWithWholeRedraw(page, true),
                                      tap(page, 'CategorySelection/Pages/NextPage')]);
  assert.ok(moving.copied, 'a frame copied the moving pages from their pictures');
  assert.ok(moving.differing <= moving.pixels * 1e-4,
            `moving pages: ${moving.differing} of ${moving.pixels} pixels differ from a whole redraw`);
  await tap(page, 'CategorySelection/Pages/PreviousPage');
  await page.waitForTimeout(1000);  // at rest on the first page again
  await tap(page, 'SelectionToggle', 0);
  await tap(page, 'CategorySelection/PlayButton');
  await tap(page, 'RoundMenu/TapArea');
  await tap(page, 'TurnMenu/StartButton');  // the 3-2-1 is on after the tap's pause
  for (const moment of ['3-2-1 countdown', 'mid-turn']) {
    const r = await compareWithWholeRedraw(page);
    assert.ok(r.painted > 0 && r.painted < 0.6, `${moment}: a frame drawn in part (drew ${r.painted})`);
    assert.ok(r.differing <= r.pixels * 1e-4,
              `${moment}: ${r.differing} of ${r.pixels} pixels differ from a whole redraw`);
    if (moment === '3-2-1 countdown') await page.waitForTimeout(4000);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
