// Times, in Debian's Chromium, a Compute click on each study page until the
// curve is painted (the click, the study in the worker, the events replayed,
// the chart drawn, the next frame), the least of several clicks, and prints
// the page file's size.
//   node bench.mjs <earthing.html> [clicks]
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, clicksText] = process.argv.slice(2);
const clicks = Number(clicksText ?? 7);
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu'];
if (process.getuid?.() === 0) args.unshift('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
const page = await browser.newPage();
await page.setViewport({ width: 1000, height: 720 });
await page.goto(pathToFileURL(resolve(pagePath)).href);
await page.waitForSelector('#tab-0');
console.log(`page file: ${(statSync(pagePath).size / 1024).toFixed(0)} KiB`);
for (const kind of [0, 1, 2]) {
  await page.click(`#tab-${kind + 3}`);
  const times = [];
  for (let i = 0; i < clicks; ++i) {
    times.push(await page.evaluate(async (k) => {
      const st = window.earthing.studies[k];
      const start = performance.now();
      document.querySelector(`#page-${k + 3} .compute`).click();
      while (!(st.drawnAt > start)) await new Promise((r) => setTimeout(r, 0));
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      const painted = performance.now() - start;
      while (document.body.classList.contains('busy')) await new Promise((r) => setTimeout(r, 0));
      return painted;
    }, kind));
  }
  console.log(`Compute to painted curve, ${['V(L)', 'V(L1)', 'V(F)'][kind]}: least ${Math.min(...times).toFixed(1)} ms, median ${times.sort((a, b) => a - b)[times.length >> 1].toFixed(1)} ms`);
}
await browser.close();
