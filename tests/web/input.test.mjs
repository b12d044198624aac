// The page under real input: the menu by a right click, the drags and the wheel, ?geometry=, full
// screen, Ctrl+S and Ctrl+E as downloads, the overlays, and the end and a new start. What the Linux program
// shows for the same input is the reference wherever both can be given it alike.
import assert from 'node:assert/strict';
import { createReadStream, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  LinuxViewer, SCREEN, WEB_BUILD, WebViewer, launchBrowser, pixelsDiffering, readPng,
} from './support.mjs';

describe('the page under real input', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser.close(); });

  for (const [program, entries] of [['vistal', 21], ['vistal_colormat', 22]]) {
    test(`${program}: the menu, by a right click in the page, with every entry; entries act as keys`,
      async (t) => {
        const page = await WebViewer.openFor(t, browser, program);
        const box = await page.canvasBox();
        await page.page.evaluate(() => {
          window.contextMenuShown = false;
          window.addEventListener('contextmenu', (event) => {
            if (!event.defaultPrevented) window.contextMenuShown = true;
          });
        });
        await page.page.mouse.click(box.x + 100, box.y + 100, { button: 'right' });
        const labels = await page.page.$$eval('#menu:not([hidden]) li', (items) =>
          items.map((item) => item.textContent));
        assert.equal(labels.length, entries);
        assert.ok(labels.every((label) => label.length === 31), 'every label 31 characters');
        assert.equal(labels[6], '     [l]_Lineas                ');
        assert.equal(labels.at(-1), '   [Esc]_Exit                  ');
        assert.equal(await page.page.evaluate(() => window.contextMenuShown), false,
          "the browser's own menu held back over the canvas");
        // A click on an entry; a press held from the canvas and released over one; Escape.
        const before = await page.lineCount();
        await page.page.locator('#menu li', { hasText: '[l]_Lineas' }).click();
        await page.waitForLine(/^Lineas$/, before);
        await page.page.mouse.move(box.x + 50, box.y + 50);
        await page.page.mouse.down({ button: 'right' });
        await page.page.locator('#menu li', { hasText: '[c]_Objeto Siguiente' }).hover();
        await page.page.mouse.up({ button: 'right' });
        await page.waitForLine(/^BezierSurface$/, before);
        await page.page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
        await page.page.keyboard.press('Escape');
        assert.equal(await page.page.isHidden('#menu'), true, 'Escape closes the menu');
        await page.page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
        await page.page.locator('#menu li', { hasText: '[PgUp]_Aumenta Framerate' }).click();
        await page.waitForLine(/^100fps$/, before);
        assert.deepEqual((await page.lines()).slice(before), ['Lineas', 'BezierSurface', '100fps'],
          'Escape in the menu did not end the program');
        assert.deepEqual(page.problems, []);
      });
  }

  test('drags of each button and wheel notches both ways, as on Linux to the pixel', async (t) => {
    const linux = await LinuxViewer.startFor(t, 'vistal');
    const page = await WebViewer.openFor(t, browser, 'vistal');
    // Each step, and whether it changes the picture.
    const steps = [
      ['a left drag turning', true, (v) => v.drag('left', [240, 180], [300, 150])],
      ['a Shift drag zooming', true, (v) => v.drag('left', [240, 200], [240, 160], 'shift')],
      ['a middle drag', false, (v) => v.drag('middle', [100, 100], [200, 200])],
      ['two notches in', true, (v) => v.wheel(-2)],
      ['three notches out', true, (v) => v.wheel(3)],
    ];
    let previous = await page.pixels();
    for (const [what, changes, act] of steps) {
      await act(linuxInput(linux));
      await act(pageInput(page));
      await page.settled();
      const pixels = await page.pixels();
      assert.equal(pixelsDiffering(pixels, previous) > 0, changes, `${what} changes the picture`);
      assert.equal(pixelsDiffering(pixels, await linux.settledPixels()), 0, what);
      previous = pixels;
    }
    assert.deepEqual(page.problems, []);
  });

  test('?geometry=960x720 as -geometry 960x720, and F11 to the screen and back', async (t) => {
    const linux = await LinuxViewer.startFor(t, 'vistal', ['-geometry', '960x720']);
    const page = await WebViewer.openFor(t, browser, 'vistal', '?geometry=960x720');
    assert.deepEqual(await page.canvasSize(), { width: 960, height: 720 });
    await page.settled();
    assert.equal(pixelsDiffering(await page.pixels(), await linux.settledPixels()), 0);
    assert.deepEqual((await page.lines()).at(-1), linux.lines().at(-1));
    const before = await page.lineCount();
    await page.page.keyboard.press('F11');
    await page.waitForLine(new RegExp(`^reshape: ${SCREEN.width}x${SCREEN.height}$`), before);
    assert.deepEqual(await page.canvasSize(), SCREEN);
    await page.page.keyboard.press('F11');
    await page.waitForLine(/^reshape: 960x720$/, before + 1);
    assert.deepEqual((await page.lines()).slice(before),
      [`reshape: ${SCREEN.width}x${SCREEN.height}`, 'reshape: 960x720']);
    assert.deepEqual(page.problems, []);
  });

  test('Ctrl+S downloads a PNG equal to the canvas, named as on Linux', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    await page.press('c');
    await page.press('l');
    const [download] = await Promise.all([
      page.page.waitForEvent('download'), page.press('Control+s')]);
    const [line] = (await page.lines()).slice(-1);
    assert.match(line, /^Imagen: vistal-BezierSurface-\d{8}-\d{6}\.png$/);
    assert.equal(download.suggestedFilename(), line.slice('Imagen: '.length));
    const picture = readPng(await download.path());
    assert.deepEqual([picture.width, picture.height], [480, 360]);
    assert.equal(pixelsDiffering(picture.rgb, await page.pixels()), 0);
    assert.deepEqual(page.problems, []);
  });

  test("Ctrl+E downloads the frame's program, the one the Linux program writes", async (t) => {
    const linux = await LinuxViewer.startFor(t, 'vistal');
    const page = await WebViewer.openFor(t, browser, 'vistal');
    for (const key of ['c', 'l']) {
      assert.deepEqual(await page.press(key), await linux.press(key));
    }
    const [download] = await Promise.all([
      page.page.waitForEvent('download'), page.press('Control+e')]);
    const [line] = (await page.lines()).slice(-1);
    assert.match(line, /^Programa: vistal-BezierSurface-\d{8}-\d{6}\.c$/);
    assert.equal(download.suggestedFilename(), line.slice('Programa: '.length));
    const [linuxLine] = await linux.press('ctrl+e');
    assert.match(linuxLine, /^Programa: /);
    assert.equal(readFileSync(await download.path(), 'utf8'),
      readFileSync(path.join(linux.directory, linuxLine.slice('Programa: '.length)), 'utf8'));
    assert.deepEqual(page.problems, []);
  });

  for (const program of ['vistal', 'vistal_colormat']) {
    test(`${program}: the h and g overlays, alone and together, as on Linux to the pixel`, async (t) => {
      const linux = await LinuxViewer.startFor(t, program);
      const page = await WebViewer.openFor(t, browser, program);
      let previous = await page.pixels();
      for (const key of ['h', 'g', 'h']) {
        assert.deepEqual(await page.press(key), await linux.press(key));
        await page.settled();
        const pixels = await page.pixels();
        assert.ok(pixelsDiffering(pixels, previous) > 0, `${program}: ${key} changes the picture`);
        assert.equal(pixelsDiffering(pixels, await linux.settledPixels()), 0,
          `${program} after ${key}`);
        previous = pixels;
      }
      assert.deepEqual(page.problems, []);
    });
  }

  test('keys reach the program only while the canvas has the focus or the pointer', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    const box = await page.canvasBox();
    await page.page.click('#keys');
    await page.page.mouse.move(box.x + box.width + 40, box.y + 40);
    const lines = await page.lineCount();
    await page.page.evaluate(() => {
      window.keysHeldBack = 0;
      window.addEventListener('keydown', (event) => {
        if (event.defaultPrevented) window.keysHeldBack += 1;
      });
    });
    await page.page.keyboard.press('c');
    await page.page.keyboard.press('PageDown');
    await page.page.waitForTimeout(100);
    assert.equal(await page.lineCount(), lines, 'no report');
    assert.equal(await page.page.evaluate(() => window.keysHeldBack), 0, 'the browser keeps them');
    await page.page.mouse.move(box.x + 40, box.y + 40);
    assert.deepEqual(await page.press('c'), ['BezierSurface'], 'with the pointer over the canvas');
    assert.equal(await page.page.evaluate(() => window.keysHeldBack), 1);
    assert.deepEqual(page.problems, []);
  });

  test('the page served from a web server, as from disk', async (t) => {
    const server = createServer((request, response) => {
      const name = new URL(request.url, 'http://localhost').pathname.slice(1);
      if (!/^vistal(_colormat)?\.html$/.test(name)) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': 'text/html' });
      createReadStream(path.join(WEB_BUILD, name)).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    t.after(() => server.close());
    const url = `http://127.0.0.1:${server.address().port}/vistal_colormat.html?geometry=640x480`;
    const page = await WebViewer.openFor(t, browser, 'vistal_colormat', '', url);
    assert.equal((await page.lines()).at(-1), 'reshape: 640x480');
    assert.deepEqual(await page.press('m'), ['Color']);
    assert.deepEqual(page.problems, []);
  });

  test('Escape ends the program as the page can, and the button starts it again', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    const startup = await page.lines();
    await page.page.keyboard.press('Escape');
    await page.page.waitForSelector('#ended:not([hidden])');
    assert.deepEqual((await page.lines()).slice(startup.length), ['vistal has ended (status 0).']);
    const picture = await page.pixels();
    await page.page.keyboard.press('c');
    await page.page.mouse.wheel(0, 100);
    await page.page.waitForTimeout(100);
    assert.equal((await page.lines()).length, startup.length + 1, 'nothing runs once it has ended');
    assert.equal(pixelsDiffering(await page.pixels(), picture), 0, 'nothing drawn once ended');
    await page.page.click('#restart');
    await page.waitForLine(/^reshape: 480x360$/);
    assert.deepEqual(await page.lines(), startup);
    assert.deepEqual(page.problems, []);
  });
});

// The same input for both: positions in the window's pixels, buttons by name.
const X11_BUTTONS = { left: 1, middle: 2, right: 3 };

function linuxInput(linux) {
  const xdotool = (...args) => linux.xdotool(...args);
  const at = ([x, y]) => xdotool('mousemove', '--window', linux.window, String(x), String(y));
  return {
    async drag(button, from, to, modifier = null) {
      at(from);
      if (modifier) xdotool('keydown', modifier);
      xdotool('mousedown', String(X11_BUTTONS[button]));
      at(to);
      xdotool('mouseup', String(X11_BUTTONS[button]));
      if (modifier) xdotool('keyup', modifier);
    },
    async wheel(notches) {
      at([240, 180]);
      xdotool('click', '--repeat', String(Math.abs(notches)), notches < 0 ? '4' : '5');
    },
  };
}

function pageInput(page) {
  const mouse = page.page.mouse;
  return {
    async drag(button, from, to, modifier = null) {
      const box = await page.canvasBox();
      const at = ([x, y]) => mouse.move(box.x + x, box.y + y);
      await at(from);
      if (modifier) await page.page.keyboard.down(modifier === 'shift' ? 'Shift' : modifier);
      await mouse.down({ button });
      await at(to);
      await mouse.up({ button });
      if (modifier) await page.page.keyboard.up(modifier === 'shift' ? 'Shift' : modifier);
    },
    async wheel(notches) {
      await page.pointAtCanvas(240, 180);
      for (let i = 0; i < Math.abs(notches); ++i) await mouse.wheel(0, Math.sign(notches) * 100);
    },
  };
}
