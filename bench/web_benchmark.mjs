// The web pages against the Linux program on the same machine, in one run: one frame as a key
// draws it of a few entries, in Chromium (the page's own code, timed in the page) and natively on
// softpipe (frame_benchmark_vistal's KeyFrame/ figures), as a user's Linux draws without a
// graphics card and with the page's own code paths (no LLVM for the vertices); the wasm's size,
// compressed; the time from the page's start to its first frame.
// Usage, under an X server: node bench/web_benchmark.mjs WEB_BUILD FRAME_BENCHMARK
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { WebViewer, launchBrowser, pageUrl } from '../tests/web/support.mjs';

const [webBuild, frameBenchmark] = process.argv.slice(2);
process.env.VISTAL_WEB_BUILD = path.resolve(webBuild);
const FRAMES = [['Teapot', 16], ['NurbsSurface', 16], ['NurbsSurface', 40], ['Dedo', 16]];
const MOST_RATIO = 1.5;
const MOST_WASM_BYTES = 3 * 1024 * 1024;
const MOST_START_MS = 1000;
// The page's clock counts tenths of a millisecond: frames are timed ten at a time, and the
// median taken of the groups.
const PAGE_GROUPS = 21;
const GROUP_FRAMES = 10;
const PAGE_LOADS = 5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function nativeFrames(environment) {
  const out = path.join(tmpdir(), `web-benchmark-${process.pid}.json`);
  execFileSync(frameBenchmark, ['--benchmark_filter=^KeyFrame/', `--benchmark_out=${out}`,
    '--benchmark_out_format=json'], {
    env: { ...process.env, LIBGL_ALWAYS_SOFTWARE: '1', GALLIUM_DRIVER: 'softpipe', ...environment },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const medians = {};
  for (const run of JSON.parse(readFileSync(out, 'utf8')).benchmarks) {
    const [, name, detail] = run.name.match(/^KeyFrame\/([^/]+)\/detail:(\d+)/);
    medians[`${name}/${detail}`] = run.median_ms;
  }
  return medians;
}

// Keys to the entry and the level of detail, then frames drawn by a key that only redraws, timed
// in the page around its handler (the frame, its swap and its trip to the canvas).
async function pageFrames(browser) {
  const page = await WebViewer.open(browser, 'vistal');
  const medians = {};
  let detail = 16;
  for (const [name, level] of FRAMES) {
    while ((await page.lines()).at(-1) !== name && !(name === 'Teapot' && detail === 16)) {
      await page.press('c');
    }
    for (; detail < level; ++detail) await page.press('+');
    for (; detail > level; --detail) await page.press('-');
    medians[`${name}/${level}`] = await page.page.evaluate(([groups, size]) => {
      const times = [];
      for (let group = 0; group < groups; ++group) {
        const start = performance.now();
        for (let i = 0; i < size; ++i) {
          window.dispatchEvent(new KeyboardEvent('keydown', { key: 'z', code: 'KeyZ' }));
        }
        times.push((performance.now() - start) / size);
      }
      times.sort((a, b) => a - b);
      return times[groups >> 1];
    }, [PAGE_GROUPS, GROUP_FRAMES]);
  }
  await page.close();
  return medians;
}

async function startUpMs(browser) {
  const times = [];
  for (let i = 0; i < PAGE_LOADS; ++i) {
    const page = await WebViewer.open(browser, 'vistal');
    times.push(await page.page.evaluate(() => performance.getEntriesByName('first frame')[0].startTime));
    await page.close();
  }
  return median(times);
}

function wasmBytes(program) {
  const html = readFileSync(new URL(pageUrl(program)), 'latin1');
  const wasm = Buffer.from(html.match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/)[1],
    'base64');
  return { html: html.length, wasm: wasm.length, compressed: gzipSync(wasm, { level: 9 }).length };
}

const withLlvm = nativeFrames({});
const withoutLlvm = nativeFrames({ DRAW_USE_LLVM: '0' });
const browser = await launchBrowser();
const inPage = await pageFrames(browser);
const startMs = await startUpMs(browser);
await browser.close();

let met = true;
console.log('one frame as a key draws it (renderFrame, its swap, glFinish), 480 x 360, medians in ms');
console.log(`${'object'.padEnd(14)} ${'detail'.padStart(6)} ${'page'.padStart(8)} ` +
  `${'softpipe'.padStart(9)} ${'ratio'.padStart(6)} ${'no LLVM'.padStart(8)} ${'ratio'.padStart(6)}`);
for (const [name, level] of FRAMES) {
  const key = `${name}/${level}`;
  const ratio = inPage[key] / withLlvm[key];
  met &&= ratio <= MOST_RATIO;
  console.log(`${name.padEnd(14)} ${String(level).padStart(6)} ${inPage[key].toFixed(3).padStart(8)} ` +
    `${withLlvm[key].toFixed(3).padStart(9)} ${ratio.toFixed(2).padStart(6)} ` +
    `${withoutLlvm[key].toFixed(3).padStart(8)} ${(inPage[key] / withoutLlvm[key]).toFixed(2).padStart(6)}` +
    (ratio <= MOST_RATIO ? '' : '  over the bound'));
}
console.log(`bound: the page at most ${MOST_RATIO} times native softpipe\n`);
for (const program of ['vistal', 'vistal_colormat']) {
  const size = wasmBytes(program);
  met &&= size.compressed <= MOST_WASM_BYTES;
  console.log(`${program}: page ${(size.html / 1e6).toFixed(1)} MB, wasm ${(size.wasm / 1e6).toFixed(1)} MB, ` +
    `${(size.compressed / 1e6).toFixed(2)} MB compressed (gzip -9)` +
    (size.compressed <= MOST_WASM_BYTES ? '' : '  over the bound'));
}
console.log('bound: the wasm at most 3 MB compressed\n');
met &&= startMs < MOST_START_MS;
console.log(`vistal: from the page's start to its first frame, median of ${PAGE_LOADS} loads from disk: ` +
  `${startMs.toFixed(0)} ms${startMs < MOST_START_MS ? '' : '  over the bound'}`);
console.log('bound: under 1 s');
process.exit(met ? 0 : 1);
