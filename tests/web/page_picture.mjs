// The gallery's picture of the page: vistal in Chromium, the teapot with its line overlay and the
// console beside it, as a class sees it. Run by scripts/make-gallery.sh.
// Usage: node tests/web/page_picture.mjs OUTPUT.png   (the pages in build-web/, or VISTAL_WEB_BUILD)
import { WebViewer, launchBrowser } from './support.mjs';

const browser = await launchBrowser();
const page = await WebViewer.open(browser, 'vistal');
await page.page.setViewportSize({ width: 1100, height: 540 });
for (const key of ['l', 'c', 'Shift+C', 'ArrowUp', 'ArrowUp', 'ArrowRight']) {
  await page.page.keyboard.press(key);
}
await page.settled();
await page.page.screenshot({ path: process.argv[2] });
await browser.close();
