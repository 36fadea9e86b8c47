// Takes the page's pictures for the README: each of the six pages at a
// desktop width and at a phone's 360 px, in the light and the dark theme,
// the study pages after Compute with the optimum read out, and the help, in
// Debian's Chromium, whose language is Russian or `language` ("en").
//   node screenshots.mjs <earthing.html> <folder> [language]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { close, launch } from './tests/browsers.mjs';

const [pagePath, out, language = 'ru'] = process.argv.slice(2);
if (!pagePath || !out) {
  console.error('usage: node screenshots.mjs <earthing.html> <folder> [language]');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const browser = await launch('chromium', ['--hide-scrollbars'], {}, language);
try {
  const names = ['title', 'task', 'coefficients', 'study-L', 'study-L1', 'study-F'];
  for (const theme of ['light', 'dark']) {
    for (const [width, height, label] of [[1000, 720, 'desktop'], [360, 740, 'phone']]) {
      const page = await browser.newPage();
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: theme }]);
      await page.goto(pathToFileURL(resolve(pagePath)).href);
      await page.waitForSelector('#tab-0');
      const prefix = `${label}${theme === 'dark' ? '-dark' : ''}`;
      const shot = async (name) => {
        await page.evaluate(() => window.scrollTo(0, 0));
        const file = join(out, `${prefix}-${name}.png`);
        await page.screenshot({ path: file, fullPage: label === 'phone' });
        console.log(file);
      };
      for (let i = 0; i < 6; ++i) {
        if (i > 0) await page.click(i === 1 ? '#buttons-0 .next' : `#tab-${i}`);
        if (i >= 3) {
          await page.click(`#buttons-${i} .compute`);
          await page.waitForSelector(`#page-${i} .chart-box[data-state="computed"]`);
          // The read-out of the optimum, as a user would ask for it.
          await page.focus(`#page-${i} .chart-box`);
          await page.keyboard.press('o');
        }
        await shot(`${i}-${names[i]}`);
      }
      await page.keyboard.press('F1');
      await page.waitForSelector('#help[open]');
      const file = join(out, `${prefix}-help.png`);
      await page.screenshot({ path: file });
      console.log(file);
      await page.close();
    }
  }
} finally {
  await close(browser);
}
