// Bad input to the page: a query string with junk, sizes no window can have, the window resized
// to a pixel and back, a key held for ten seconds. No exception reaches the page's log, and the
// program goes on drawing and answering.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { WebViewer, launchBrowser, pixelsDiffering } from './support.mjs';

const BACKGROUND = [0xe6, 0xe6, 0xe6];

// Pixels that are not the background: the object is on show.
function objectPixels(rgb) {
  let count = 0;
  for (let i = 0; i < rgb.length; i += 3) {
    if (rgb[i] !== BACKGROUND[0] || rgb[i + 1] !== BACKGROUND[1] || rgb[i + 2] !== BACKGROUND[2]) {
      ++count;
    }
  }
  return count;
}

async function assertAlive(page) {
  await page.settled();
  assert.ok(objectPixels(await page.pixels()) > 1000, 'the object is drawn');
  assert.deepEqual(await page.press('c'), ['BezierSurface'], 'keys are answered');
  assert.deepEqual(page.problems, []);
}

describe('bad input to the page', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser.close(); });

  // What -geometry makes of each, as on Linux, but that the page's canvas holds at most 4096 a side.
  const QUERIES = [
    ['?geometry=abc&geometry=%00%FF%FE&foo=%E2%28&geometry=', 'reshape: 480x360'],
    ['?geometry=640x&x=' + 'y'.repeat(5000), 'reshape: 480x360'],
    ['?geometry=0x0', 'reshape: 480x360'],
    ['?geometry=40000x40000', 'reshape: 4096x4096'],
    ['?geometry=-5x-5', 'reshape: 480x360'],
    ['?geometry=2x3', 'reshape: 2x3'],
  ];
  for (const [query, reshape] of QUERIES) {
    test(`the query string ${query.slice(0, 60)}`, async (t) => {
      const page = await WebViewer.openFor(t, browser, 'vistal', query);
      assert.equal((await page.lines()).at(-1), reshape);
      const { width, height } = await page.canvasSize();
      if (width * height > 1000) {
        await assertAlive(page);
      } else {
        assert.deepEqual(await page.press('c'), ['BezierSurface']);
        assert.deepEqual(page.problems, []);
      }
    });
  }

  test('the window resized to 1 x 1 and back', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    await page.settled();
    const before = await page.pixels();
    const from = await page.lineCount();
    const resize = (width, height) => page.page.evaluate(([width, height]) => {
      const frame = document.getElementById('window');
      frame.style.width = width + 'px';
      frame.style.height = height + 'px';
    }, [width, height]);
    await resize(1, 1);
    await page.waitForLine(/^reshape: 1x1$/, from);
    await resize(480, 360);
    await page.waitForLine(/^reshape: 480x360$/, from + 1);
    await page.settled();
    assert.equal(pixelsDiffering(await page.pixels(), before), 0, 'the same picture back');
    await assertAlive(page);
  });

  test('an arrow key held for 10 s', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    await page.settled();
    const before = await page.pixels();
    // A held key repeats about 30 times a second.
    for (const start = Date.now(); Date.now() - start < 10000;) {
      await page.page.keyboard.down('ArrowRight');
      await page.page.waitForTimeout(33);
    }
    await page.page.keyboard.up('ArrowRight');
    await page.settled();
    assert.ok(pixelsDiffering(await page.pixels(), before) > 0, 'the teapot has turned');
    await assertAlive(page);
  });
});
