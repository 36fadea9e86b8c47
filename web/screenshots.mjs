// Takes the page's pictures for the README: each of the six pages at a
// desktop width and at a phone's 360 px, the study pages after Compute, in
// Debian's Chromium.
//   node screenshots.mjs <earthing.html> <folder>
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, out] = process.argv.slice(2);
if (!pagePath || !out) {
  console.error('usage: node screenshots.mjs <earthing.html> <folder>');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu', '--hide-scrollbars'];
if (process.getuid?.() === 0) args.unshift('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
const names = ['title', 'task', 'coefficients', 'study-L', 'study-L1', 'study-F'];
for (const [width, height, label] of [[1000, 720, 'desktop'], [360, 740, 'phone']]) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.goto(pathToFileURL(resolve(pagePath)).href);
  await page.waitForSelector('#tab-0');
  for (let i = 0; i < 6; ++i) {
    if (i > 0) await page.click(i === 1 ? '#page-0 .next' : `#tab-${i}`);
    if (i >= 3) {
      await page.click(`#page-${i} .compute`);
      await page.waitForFunction((k) => window.earthing.studies[k].computed, {}, i - 3);
      // The read-out of the optimum, as a user would ask for it.
      await page.focus(`#page-${i} .chart-box`);
      await page.keyboard.press('o');
    }
    await page.evaluate(() => window.scrollTo(0, 0));
    const file = join(out, `${label}-${i}-${names[i]}.png`);
    await page.screenshot({ path: file, fullPage: label === 'phone' });
    console.log(file);
  }
  await page.close();
}
await browser.close();
