// Every catalogue entry of both programs, with its faces and with its lines, as the page draws it
// against the Linux program drawing with softpipe: the same pixels, to the last one. Both draw with
// the same Mesa, driver and settings (no LLVM in either), so nothing may differ; a tolerance here
// would hide a difference of state between the two.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LinuxViewer, PROGRAMS, WebViewer, launchBrowser, pixelsDiffering } from './support.mjs';

const ENTRIES = { vistal: 13, vistal_colormat: 12 };
// At 5 s per frame the finger holds still between the keys, in both, for as many draws.
const TO_FIVE_SECONDS = 7;

describe('the catalogue in the page against Linux', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser.close(); });

  for (const program of PROGRAMS) {
    test(`${program}: every entry, faces and lines, 0 pixels different`, async (t) => {
      const linux = await LinuxViewer.startFor(t, program);
      const page = await WebViewer.openFor(t, browser, program);
      for (let i = 0; i < TO_FIVE_SECONDS; ++i) {
        await linux.press('Page_Down');
        await page.press('PageDown');
      }
      const differences = [];
      let name = 'Teapot';
      const compare = async (what) => {
        await page.settled();
        const count = pixelsDiffering(await page.pixels(), await linux.settledPixels());
        if (count !== 0) differences.push(`${name} ${what}: ${count} pixels`);
      };
      for (let entry = 0; entry < ENTRIES[program]; ++entry) {
        await compare('faces');
        assert.deepEqual(await page.press('l'), await linux.press('l'));
        await compare('lines');
        assert.deepEqual(await page.press('l'), await linux.press('l'));
        [name] = await linux.press('c');
        assert.deepEqual(await page.press('c'), [name]);
      }
      assert.equal(name, 'Teapot', 'the catalogue went round');
      assert.deepEqual(differences, []);
      assert.deepEqual(page.problems, []);
    });
  }
});
