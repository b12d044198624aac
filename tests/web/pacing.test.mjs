// Pacing in the page: the frame-rate report at 20 ms, and what a page costs while its frames are
// 5 s apart or while nothing moves: the browser's timer waits, nothing polls.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { WebViewer, launchBrowser } from './support.mjs';

const TICKS_PER_SECOND = 100; // the kernel's clock ticks in /proc/PID/stat
const MOST_CORE_SHARE = 0.05;
const MEASURED_SECONDS = 6; // longer than one frame at 5 s

// User and system time, in ticks, of a process and all its descendants: the browser's processes.
function processTreeTicks(root) {
  const stats = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // a process that ended meanwhile
    }
  }
  let total = -stats.get(root).ticks; // the test's own time is not the page's
  const inTree = (pid) => pid === root || (stats.has(pid) && pid > 1 && inTree(stats.get(pid).parent));
  for (const [pid, { ticks }] of stats) if (inTree(pid)) total += ticks;
  return total;
}

// This test process starts nothing but the browser.
async function coreShare() {
  const root = process.pid;
  const start = processTreeTicks(root);
  await sleep(MEASURED_SECONDS * 1000);
  return (processTreeTicks(root) - start) / TICKS_PER_SECOND / MEASURED_SECONDS;
}

describe('pacing in the page', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser.close(); });

  test('the frame-rate report of a spinning teapot at the 20 ms interval', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    const from = await page.lineCount();
    await page.press('r');
    const lines = await page.waitForLine(/^<ms\/frame>= /, from);
    const report = Number(lines.find((line) => line.startsWith('<ms/frame>= ')).slice(12));
    t.diagnostic(`first report: ${report} ms a frame`);
    assert.ok(report >= 20 && report <= 20.5, `${report} ms a frame`);
    assert.deepEqual(page.problems, []);
  });

  test('a spinning teapot at 5 s per frame, then a still one: under 5 % of a core', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    await page.press('r');
    for (let i = 0; i < 7; ++i) await page.press('PageDown');
    assert.deepEqual((await page.lines()).at(-1), '5s/frame)');
    await sleep(1000);
    const spinning = await coreShare();
    await page.press('r');
    const still = await coreShare();
    t.diagnostic(`spinning at 5 s per frame: ${(spinning * 100).toFixed(1)} % of a core; ` +
      `still: ${(still * 100).toFixed(1)} %`);
    assert.ok(spinning < MOST_CORE_SHARE, `spinning: ${spinning}`);
    assert.ok(still < MOST_CORE_SHARE, `still: ${still}`);
    assert.deepEqual(page.problems, []);
  });
});
