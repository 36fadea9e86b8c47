// Times a Compute click on each study page, in Debian's Chromium and Firefox
// ESR, from the click to the frame that shows the curve, and takes it apart:
//   before    the click's handler until the request leaves for the worker
//   worker    the study in the worker (the model's runStudy)
//   transfer  the request's and the answer's way between the threads
//   replay    the events and points applied to the page
//   drawing   the chart drawn (the SVG built)
//   memos     the memos and the read-out filled
//   click     all of the above: the click until its curve is drawn
//   frame     the wait from then until the frame that shows it has painted
// beside the worker's study alone (runStudy asked for without a click), with
// click / alone. Every click draws a new curve: Q is 210 and 220 Ω·m in
// turn, as for the window's benchmark. Medians of the clicks, in ms.
// A measurement, not a test: nothing fails on a slow figure.
//   node bench.mjs <earthing.html> [clicks]      clicks: 21
import { cpus, loadavg } from 'node:os';
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { close, launch, setSize } from './tests/browsers.mjs';

const [pagePath, clicksText] = process.argv.slice(2);
if (!pagePath) {
  console.error('bench.mjs <earthing.html> [clicks]');
  process.exit(2);
}
const clicks = Math.max(1, Number(clicksText ?? 21));
const WARM_UP = 4;
const names = ['V(L)', 'V(L1)', 'V(F)'];
const columns = ['before', 'worker', 'transfer', 'replay', 'drawing', 'memos', 'click', 'frame', 'alone'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const m = sorted.length >> 1;
  return sorted.length % 2 ? sorted[m] : (sorted[m - 1] + sorted[m]) / 2;
};
const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');

// In the page: `count` clicks on study `kind`, Q alternating; answers each
// click's parts.
async function timeClicks(kind, count) {
  const st = window.earthing.studies[kind];
  const model = window.earthing.model;
  const q = document.getElementById('Edit_Q');
  const frame = () => new Promise((r) => requestAnimationFrame(r));
  const task = () => new Promise((r) => setTimeout(r, 0));
  const setQ = (i) => {
    q.value = i % 2 ? '220' : '210';
    q.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const out = [];
  for (let i = 0; i < count; ++i) {
    setQ(i);
    await frame();
    await task();
    const start = performance.now();
    document.querySelector(`#page-${kind + 3} .compute`).click();
    // The first frame after the curve was drawn shows it; its paint is
    // done when a task queued from its animation frame runs.
    while (!(st.drawnAt > start)) await frame();
    await task();
    const painted = performance.now();
    const run = { ...model.timing.run };
    const worker = run.took;
    const click = st.drawnAt - start;
    out.push({
      before: run.sent - start,
      worker,
      transfer: run.answered - run.sent - worker,
      replay: st.drawnAt - run.answered - st.drawTimes.chart - st.drawTimes.memos,
      drawing: st.drawTimes.chart,
      memos: st.drawTimes.memos,
      click,
      frame: painted - st.drawnAt,
    });
    while (document.body.classList.contains('busy')) await task();
  }
  // The study alone, the same curves in turn.
  const texts = [...window.earthing.fieldTexts];
  for (let i = 0; i < count; ++i) {
    texts[5] = i % 2 ? '220' : '210';
    await model.run(kind, texts);
    out[i].alone = model.timing.run.took;
  }
  return out;
}

console.log(`page file: ${(statSync(pagePath).size / 1024).toFixed(0)} KiB; ${cpus().length} cores, load average ${load()} at the start`);
for (const name of ['chromium', 'firefox']) {
  // Firefox rounds performance.now() to a millisecond unless told not to.
  const browser = await launch(name, [], { 'privacy.reduceTimerPrecision': false });
  try {
    const page = await browser.newPage();
    await setSize(page, 1000, 720);
    await page.goto(pathToFileURL(resolve(pagePath)).href);
    await page.waitForSelector('#tab-0');
    console.log(`\n${await browser.version()}: medians of ${clicks} clicks, ms`);
    console.log(['study ', ...columns.map((c) => c.padStart(8)), '  click/alone'].join(' '));
    for (const kind of [0, 1, 2]) {
      await page.click(`#tab-${kind + 3}`);
      await page.waitForFunction((i) => document.getElementById(`tab-${i}`).getAttribute('aria-selected') === 'true', {}, kind + 3);
      await page.evaluate(timeClicks, kind, WARM_UP);
      const times = await page.evaluate(timeClicks, kind, clicks);
      const m = Object.fromEntries(columns.map((c) => [c, median(times.map((t) => t[c]))]));
      const ratio = m.click / m.alone;
      console.log([names[kind].padEnd(6), ...columns.map((c) => m[c].toFixed(2).padStart(8)), ratio.toFixed(2).padStart(12)].join(' '));
    }
  } finally {
    await close(browser);
  }
}
console.log(`\nload average ${load()} at the end`);
