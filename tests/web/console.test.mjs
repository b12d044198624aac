// The pages' console against the Linux programs' on softpipe: the start-up report and the lines a
// table of keys prints, in the same order and words.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LinuxViewer, PROGRAMS, WebViewer, launchBrowser } from './support.mjs';

// Where the page's GL differs from the X server's: OSMesa renders into one buffer, which the
// canvas shows at each swap, so GL says it is single-buffered. Every other line is the same.
const CONTEXT_DIFFERENCES = { 'GL_DOUBLEBUFFER: 1': 'GL_DOUBLEBUFFER: 0' };

const asInThePage = (lines) => lines.map((line) => CONTEXT_DIFFERENCES[line] ?? line);

// Each key as Playwright and xdotool name it, with the number of lines it prints from the start
// state and the keys before it. Modifiers come as GLUT reports them: Escape with one held does not
// end the program, Alt+F4 (last) does, Ctrl+S saves.
const KEYS = [
  ['c', 'c', 1], ['Shift+C', 'C', 1], ['Shift+C', 'C', 1], ['l', 'l', 1], ['f', 'f', 1],
  ['f', 'f', 1], ['s', 's', 1], ['a', 'a', 1], ['t', 't', 1], ['p', 'p', 1], ['k', 'k', 1],
  ['k', 'k', 1], ['j', 'j', 1], ['r', 'r', 1], ['r', 'r', 1], ['+', 'plus', 1], ['-', 'minus', 1],
  ['h', 'h', 1], ['g', 'g', 1], ['h', 'h', 1], ['g', 'g', 1], ['i', 'i', 1], ['l', 'l', 0],
  ['i', 'i', 1], ['PageUp', 'Page_Up', 1], ['PageDown', 'Page_Down', 1],
  ['PageDown', 'Page_Down', 1], ['Home', 'Home', 0], ['ArrowUp', 'Up', 0],
  ['ArrowLeft', 'Left', 0], ['Shift+Escape', 'shift+Escape', 0], ['Control+Escape', 'ctrl+Escape', 0],
  ['Alt+Escape', 'alt+Escape', 0], ['x', 'x', 0], ['F4', 'F4', 0], ['Control+s', 'ctrl+s', 1],
  ['c', 'c', 1],
];
const COLOR_MATERIAL_KEYS = [['m', 'm', 1], ['m', 'm', 1]];

// The picture's name holds the local time of the save, which two runs cannot share.
const sameSecond = (line) => line.replace(/-\d{8}-\d{6}(-\d+)?\.png$/, '-<time>.png');

describe('the console of the page against Linux', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser.close(); });

  for (const program of PROGRAMS) {
    test(`${program}: the start-up report, with this GL's values`, async (t) => {
      const linux = await LinuxViewer.startFor(t, program);
      const expected = asInThePage(linux.lines());
      const page = await WebViewer.openFor(t, browser, program);
      assert.deepEqual(await page.lines(), expected);
      assert.deepEqual(page.problems, []);
    });

    test(`${program}: the lines of a table of keys, then Alt+F4 ending it`, async (t) => {
      const keys = program === 'vistal_colormat' ? [...COLOR_MATERIAL_KEYS, ...KEYS] : KEYS;
      const linux = await LinuxViewer.startFor(t, program);
      const page = await WebViewer.openFor(t, browser, program);
      await page.pointAtCanvas();
      for (const [webKey, x11Key, lines] of keys) {
        const expected = (await linux.press(x11Key, lines)).map(sameSecond);
        const seen = (await page.press(webKey, lines)).map(sameSecond);
        assert.deepEqual(seen, expected, `after ${webKey}`);
      }
      // A key without a report waits for nothing: the lines after the whole table must agree too.
      assert.deepEqual((await page.lines()).map(sameSecond), asInThePage(linux.lines()).map(sameSecond));
      await linux.press('alt+F4', 0);
      assert.equal(await linux.ended, 0);
      await page.page.keyboard.press('Alt+F4');
      await page.page.waitForSelector('#ended:not([hidden])');
      assert.match((await page.lines()).at(-1), /^\S+ has ended \(status 0\)\.$/);
      assert.deepEqual(page.problems, []);
    });
  }
});
