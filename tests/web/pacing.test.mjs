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
const PACING_REPORTS = 3; // a report every 100 frames: 2 s apart at 20 ms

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

  // A frame that draws nothing but the background: the teapot alone can take longer than the
  // interval on a busy processor, and the report would then measure its drawing, not the pacing.
  // The first frames of the spin are slower while the browser still compiles the program's code
  // for its hot paths, more so on few processors, so the first report is left out. A busy machine
  // can only make a frame late, never early: no report may be short of 20 ms, and one of the later
  // ones must be within 0.5 ms of it.
  test('the frame-rate reports of an empty spinning frame at the 20 ms interval', async (t) => {
    const page = await WebViewer.openFor(t, browser, 'vistal');
    await page.press('f');
    const from = await page.lineCount();
    await page.press('r');
    await page.page.waitForFunction(([from, count]) =>
      [...document.querySelectorAll('#console > div')].slice(from)
        .filter((line) => line.textContent.startsWith('<ms/frame>= ')).length >= count,
    [from, PACING_REPORTS], { timeout: 20000 });
    const reports = (await page.lines()).slice(from).filter((line) => line.startsWith('<ms/frame>= '))
      .map((line) => Number(line.slice(12)));
    t.diagnostic(`reports: ${reports.join(', ')} ms a frame`);
    assert.ok(Math.min(...reports) >= 20, `${reports} ms a frame`);
    const best = Math.min(...reports.slice(1));
    assert.ok(best <= 20.5, `${reports} ms a frame`);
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
