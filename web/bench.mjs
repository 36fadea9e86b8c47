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
// beside the study alone (runStudy in a worker of the bench's own, over the
// same model file), with click / alone, and the floor of a click: the bare
// trip (an empty message to that worker and back, sent as a click sends
// its request, after a frame) and (alone + trip) / alone. The page is read
// as its chart tells its last click's times (its data-timing). Every click
// draws a new curve: Q is 210 and 220 Ω·m in turn, as for the window's
// benchmark. Medians of the clicks, in ms.
// The page is served from 127.0.0.1 on a free port, isolated from other
// origins (COOP and COEP), so that both browsers time to a few
// microseconds: from disk Chromium rounds performance.now() to a tenth of a
// millisecond.
// A measurement, not a test: nothing fails on a slow figure.
//   node bench.mjs <earthing.html> [clicks]      clicks: 21
import { cpus, loadavg } from 'node:os';
import { readFileSync, statSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { serveFolder } from './serve.mjs';
import { close, launch, setSize } from './tests/browsers.mjs';

const [pagePath, clicksText] = process.argv.slice(2);
if (!pagePath) {
  console.error('bench.mjs <earthing.html> [clicks]');
  process.exit(2);
}
const clicks = Math.max(1, Number(clicksText ?? 21));
const WARM_UP = 4;
const names = ['V(L)', 'V(L1)', 'V(F)'];
const columns = ['before', 'worker', 'transfer', 'replay', 'drawing', 'memos', 'click', 'frame', 'alone', 'trip'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const m = sorted.length >> 1;
  return sorted.length % 2 ? sorted[m] : (sorted[m - 1] + sorted[m]) / 2;
};
const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');

// The model the page was built over, beside it (scripts/web's layout).
const modelSource = readFileSync(join(dirname(resolve(pagePath)), 'web/binding/earthing_model.js'), 'utf8');

// In the page: `count` clicks on study `kind`, Q alternating; answers each
// click's parts.
async function timeClicks(kind, count, modelSource) {
  const box = document.querySelector(`#page-${kind + 3} .chart-box`);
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
    const drawn = box.dataset.drawn;
    const start = performance.now();
    document.querySelector(`#buttons-${kind + 3} .compute`).click();
    // The first frame after the curve was drawn shows it; its paint is
    // done when a task queued from its animation frame runs.
    while (box.dataset.drawn === drawn) await frame();
    await task();
    const painted = performance.now();
    const t = JSON.parse(box.dataset.timing);
    const click = t.drawn - start;
    out.push({
      before: t.sent - start,
      worker: t.took,
      transfer: t.answered - t.sent - t.took,
      replay: t.drawn - t.answered - t.chart - t.memos,
      drawing: t.chart,
      memos: t.memos,
      click,
      frame: painted - t.drawn,
    });
    while (document.body.classList.contains('busy')) await task();
  }
  // The study alone, the same curves in turn, in a worker of its own.
  const texts = [...document.querySelectorAll('.parameters input')].map((input) => input.value);
  const alone = `${modelSource}
    const ready = createEarthingModel();
    onmessage = async (e) => {
      if (e.data === 'trip') return postMessage(0);
      const m = await ready;
      const started = performance.now();
      m.runStudy(e.data.kind, e.data.texts);
      postMessage(performance.now() - started);
    };`;
  const worker = new Worker(URL.createObjectURL(new Blob([alone], { type: 'text/javascript' })));
  const ask = (message) => new Promise((r) => ((worker.onmessage = (e) => r(e.data)), worker.postMessage(message)));
  await ask({ kind, texts });
  for (let i = 0; i < count; ++i) {
    texts[5] = i % 2 ? '220' : '210';
    out[i].alone = await ask({ kind, texts });
  }
  // The trip as a click meets it: after a frame, the worker idle.
  for (let i = 0; i < count; ++i) {
    await frame();
    await task();
    const sent = performance.now();
    await ask('trip');
    out[i].trip = performance.now() - sent;
  }
  worker.terminate();
  return out;
}

// Times the clicks in browser `name`, and prints them.
async function timeIn(name, pageUrl) {
  // Firefox rounds performance.now() to a millisecond unless told not to.
  const browser = await launch(name, [], { 'privacy.reduceTimerPrecision': false });
  try {
    const page = await browser.newPage();
    await setSize(page, 1000, 720);
    await page.goto(pageUrl);
    await page.waitForSelector('#tab-0');
    if (!(await page.evaluate(() => crossOriginIsolated))) throw new Error('the page is not isolated: its times are rounded');
    console.log(`\n${await browser.version()}: medians of ${clicks} clicks, ms`);
    console.log(['study ', ...columns.map((c) => c.padStart(8)), '  click/alone', ' floor'].join(' '));
    for (const kind of [0, 1, 2]) {
      await page.click(`#tab-${kind + 3}`);
      await page.waitForFunction((i) => document.getElementById(`tab-${i}`).getAttribute('aria-selected') === 'true', {}, kind + 3);
      await page.evaluate(timeClicks, kind, WARM_UP, modelSource);
      const times = await page.evaluate(timeClicks, kind, clicks, modelSource);
      const m = Object.fromEntries(columns.map((c) => [c, median(times.map((t) => t[c]))]));
      const ratio = m.click / m.alone;
      const floor = (m.alone + m.trip) / m.alone;
      console.log([names[kind].padEnd(6), ...columns.map((c) => m[c].toFixed(2).padStart(8)), ratio.toFixed(2).padStart(12), floor.toFixed(2).padStart(6)].join(' '));
    }
  } finally {
    await close(browser);
  }
}

const isolated = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };
const server = await serveFolder(dirname(resolve(pagePath)), 0, isolated);
console.log(`page file: ${(statSync(pagePath).size / 1024).toFixed(0)} KiB; ${cpus().length} cores, load average ${load()} at the start`);
try {
  for (const name of ['chromium', 'firefox']) await timeIn(name, `http://127.0.0.1:${server.address().port}/${basename(pagePath)}`);
} finally {
  server.close();
}
console.log(`\nload average ${load()} at the end`);
