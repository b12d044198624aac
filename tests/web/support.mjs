// What the web tests share: the pages in Debian's Chromium driven by playwright-core with real
// input events, and the Linux programs on the X server the tests run under (DISPLAY), drawing
// with softpipe as the pages do, driven by xdotool and read back with ImageMagick's import.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

export const ROOT = path.resolve(import.meta.dirname, '../..');
export const WEB_BUILD = process.env.VISTAL_WEB_BUILD ?? path.join(ROOT, 'build-web');
export const LINUX_BUILD = process.env.VISTAL_LINUX_BUILD ?? path.join(ROOT, 'build-tests');
// The programs, as the build names them: scripts/common.sh's program_names, which
// run_web_tests.sh hands over. No list of them is kept here.
if (!process.env.VISTAL_PROGRAMS) {
    throw new Error('VISTAL_PROGRAMS is unset: run the tests through tests/web/run_web_tests.sh');
}
export const PROGRAMS = process.env.VISTAL_PROGRAMS.split(' ');
export const WIDTH = 480;
export const HEIGHT = 360;
// The browser's window, as large as the tests' X screen, so that full screen has its size.
export const SCREEN = { width: 1280, height: 1024 };

// softpipe as the pages have it: Mesa compiled without LLVM draws vertices without LLVM too.
const SOFTPIPE = { LIBGL_ALWAYS_SOFTWARE: '1', GALLIUM_DRIVER: 'softpipe', DRAW_USE_LLVM: '0' };

function chromiumPath() {
  if (process.env.VISTAL_CHROMIUM) return process.env.VISTAL_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Chromium's sandbox cannot start as root; anyone else keeps it.
export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    chromiumSandbox: process.getuid?.() !== 0,
    args: [`--window-size=${SCREEN.width},${SCREEN.height}`, '--disable-gpu',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
}

export function pageUrl(program, query = '') {
  return 'file://' + path.join(WEB_BUILD, program + '.html') + query;
}

// One page of a program: its console panel's lines, the exceptions it raised and the errors it
// wrote to the browser's log, the canvas's pixels.
export class WebViewer {
  static async open(browser, program, query = '', url = pageUrl(program, query)) {
    const context = await browser.newContext({ viewport: SCREEN, acceptDownloads: true });
    const page = await context.newPage();
    const viewer = new WebViewer(context, page);
    await page.goto(url);
    await viewer.waitForLine(/^reshape: /);
    return viewer;
  }

  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push('exception: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push('error: ' + message.text());
    });
  }

  async close() {
    await this.context.close();
  }

  // The page closed when the test ends, however it ends.
  static async openFor(t, browser, program, query = '', url = undefined) {
    const viewer = await WebViewer.open(browser, program, query, url);
    t.after(() => viewer.close());
    return viewer;
  }

  lines() {
    return this.page.$$eval('#console > div', (lines) => lines.map((line) => line.textContent));
  }

  // Waits until a line after the first `from` matches, and returns the lines from `from` on.
  async waitForLine(pattern, from = 0, timeout = 10000) {
    const source = pattern.source;
    const flags = pattern.flags;
    await this.page.waitForFunction(([source, flags, from]) => {
      const pattern = new RegExp(source, flags);
      return [...document.querySelectorAll('#console > div')].slice(from)
        .some((line) => pattern.test(line.textContent));
    }, [source, flags, from], { timeout });
    return (await this.lines()).slice(from);
  }

  async lineCount() {
    return this.page.$$eval('#console > div', (lines) => lines.length);
  }

  // The pointer over the canvas, as a user's before a key.
  async pointAtCanvas(x = 5, y = 5) {
    const box = await this.canvasBox();
    await this.page.mouse.move(box.x + x, box.y + y);
  }

  async canvasBox() {
    return this.page.locator('#canvas').boundingBox();
  }

  // Presses a key (Playwright's names) and waits for `lines` new console lines; returns them.
  async press(key, lines = 1) {
    const before = await this.lineCount();
    await this.page.keyboard.press(key);
    if (lines === 0) return [];
    await this.page.waitForFunction(([n]) =>
      document.querySelectorAll('#console > div').length >= n, [before + lines]);
    return (await this.lines()).slice(before, before + lines);
  }

  // Waits for the frames the browser was asked for (glutPostRedisplay draws at its next
  // animation frame): two animation frames.
  async settled() {
    await this.page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  // The canvas's pixels as RGB rows, top first.
  async pixels() {
    const base64 = await this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let text = '';
      for (let i = 0; i < rgba.length; i += 4) {
        text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
      }
      return btoa(text);
    });
    return Buffer.from(base64, 'base64');
  }

  async canvasSize() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return { width: canvas.width, height: canvas.height };
    });
  }
}

// A Linux program on the X server, its console read through a pipe, in a scratch directory of its
// own (where Ctrl+S writes).
export class LinuxViewer {
  static async start(program, args = []) {
    // freeglut names no process on its window: the program's window is the one that is new.
    const others = viewerWindows();
    const viewer = new LinuxViewer(program, args);
    await viewer.waitForLine(/^reshape: /);
    for (const start = Date.now(); !viewer.window; await sleep(10)) {
      viewer.window = viewerWindows().find((window) => !others.includes(window));
      if (Date.now() - start > 10000) throw new Error(`no window of the Linux ${program}`);
    }
    // No window manager runs: the keyboard focus follows the pointer.
    execFileSync('xdotool', ['mousemove', '--window', viewer.window, '5', '5']);
    return viewer;
  }

  constructor(program, args) {
    this.directory = mkdtempSync(path.join(tmpdir(), 'vistal-web-test-'));
    this.output = '';
    this.process = spawn(path.join(LINUX_BUILD, program), args, {
      cwd: this.directory, env: { ...process.env, ...SOFTPIPE }, stdio: ['ignore', 'pipe', 'pipe'],
    });
    this.process.stdout.on('data', (data) => { this.output += data; });
    this.process.stderr.on('data', (data) => { this.output += data; });
    this.ended = new Promise((resolve) => this.process.on('exit', (code) => resolve(code)));
  }

  lines() {
    return this.output.split('\n').slice(0, -1);
  }

  async waitForLine(pattern, from = 0, timeout = 10000) {
    for (const start = Date.now(); Date.now() - start < timeout; await sleep(10)) {
      const lines = this.lines().slice(from);
      if (lines.some((line) => pattern.test(line))) return lines;
    }
    throw new Error(`no line like ${pattern} from the Linux program; it wrote:\n${this.output}`);
  }

  // Presses a key (xdotool's names) and waits for `lines` new console lines; returns them.
  async press(key, lines = 1) {
    const before = this.lines().length;
    execFileSync('xdotool', ['key', key]);
    for (const start = Date.now(); this.lines().length < before + lines; await sleep(5)) {
      if (Date.now() - start > 10000) {
        throw new Error(`no report for ${key} from the Linux program; it wrote:\n${this.output}`);
      }
    }
    return this.lines().slice(before, before + lines);
  }

  xdotool(...args) {
    execFileSync('xdotool', args);
  }

  snapshot() {
    return execFileSync('import', ['-window', this.window, '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 26 });
  }

  // The window's picture once it has settled: the same in two snapshots 30 ms apart.
  async settledPixels() {
    let previous = this.snapshot();
    for (let tries = 0; tries < 100; ++tries) {
      await sleep(30);
      const now = this.snapshot();
      if (now.equals(previous)) return now;
      previous = now;
    }
    throw new Error('the Linux window never held still');
  }

  async stop() {
    this.process.kill();
    await this.ended;
    rmSync(this.directory, { recursive: true, force: true });
  }

  // The program stopped when the test ends, however it ends.
  static async startFor(t, program, args = []) {
    const viewer = await LinuxViewer.start(program, args);
    t.after(() => viewer.stop());
    return viewer;
  }
}

function viewerWindows() {
  try {
    return execFileSync('xdotool', ['search', '--name', '^Objetos en Glut$'], { encoding: 'utf8' })
      .trim().split('\n');
  } catch {
    return []; // xdotool fails when it finds none
  }
}

// Pixels (of RGB triples) in which two pictures differ.
export function pixelsDiffering(a, b) {
  if (a.length !== b.length) return Infinity;
  let count = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

// An 8-bit RGB or RGBA PNG, non-interlaced, as libpng writes the viewer's pictures: its size and
// its pixels as RGB rows, top first.
export function readPng(file) {
  const data = readFileSync(file);
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const compressed = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString('latin1', offset + 4, offset + 8);
    const chunk = data.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      if (chunk[8] !== 8 || chunk[12] !== 0) throw new Error('not an 8-bit non-interlaced PNG');
      channels = { 2: 3, 6: 4 }[chunk[9]];
    } else if (type === 'IDAT') {
      compressed.push(chunk);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const predictors = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
      rows[y * stride + x] = (line[x] + predictors[filter]) & 0xff;
    }
  }
  if (channels === 3) return { width, height, rgb: rows };
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) rows.copy(rgb, i * 3, i * 4, i * 4 + 3);
  return { width, height, rgb };
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
