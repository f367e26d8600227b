// A frame the web game draws in part (only what changed, onto the canvas it keeps) against the
// same frame drawn whole: the canvas read back both ways, at the 3-2-1 and mid-turn.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, openGame, tap, toTopicScreen } from './support.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

// Waits for a frame drawn in part, reads the canvas back, draws the same frame whole and reads it
// again: the share of the canvas the frame drew and the pixels that differ by more than a
// rounding step in any channel.
function compareWithWholeRedraw(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    const read = () => {
      const copy = document.createElement('canvas');
      copy.width = canvas.width; copy.height = canvas.height;
      const g = copy.getContext('2d');
      g.drawImage(canvas, 0, 0);
      return g.getImageData(0, 0, copy.width, copy.height).data;
    };
    let frames = 0;
    Module.postMainLoop = () => {
      const painted = Module._charades_web_test_painted();
      if ((painted <= 0 || painted >= 0.6) && ++frames < 180) return;
      Module.postMainLoop = undefined;
      const drawn = read();
      Module._charades_web_test_paint_whole();
      const whole = read();
      let differing = 0;
      for (let i = 0; i < drawn.length; i += 4) {
        if (Math.abs(drawn[i] - whole[i]) > 2 || Math.abs(drawn[i + 1] - whole[i + 1]) > 2 ||
            Math.abs(drawn[i + 2] - whole[i + 2]) > 2) ++differing;
      }
      resolve({ painted, differing, pixels: drawn.length / 4 });
    };
  }));
}

test('a turn drawn in part on the kept canvas shows what a whole redraw shows', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = await openGame(page, server.url);
  await toTopicScreen(page);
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
