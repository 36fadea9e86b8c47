// Times a Compute click on each study page, in Debian's Chromium and Firefox
// ESR, from the click to the frame that shows the curve, and takes it apart:
//   before    the click's handler until the study starts
//   study     the study on the page's thread (the model's runStudy)
//   replay    the events and points applied to the page
//   drawing   the chart drawn (the SVG built)
//   memos     the memos and the read-out filled
//   after     the page marked busy for the texts of the points, which it
//             writes once it has given way to the browser
//   click     all of the above: the click until the page gives way
//   frame     the wait from then until the frame that shows the curve has
//             painted
// beside the study alone over the same model file, in a page of the
// bench's own: back to back in a worker (alone), the yardstick, and on that
// page's thread, each after a frame as a click's study comes (thread); with
// click / alone and the floor of a click, thread / alone. Every click draws a new
// curve: Q is 210 and 220 Ω·m in turn, as for the window's benchmark.
// Medians of the clicks, in ms. The page is read as its chart tells its
// last click's times (its data-timing).
// The pages are served from 127.0.0.1 on a free port, isolated from other
// origins (COOP and COEP), so that both browsers time to a few
// microseconds: from disk Chromium rounds performance.now() to a tenth of a
// millisecond.
// A measurement, not a test: nothing fails on a slow figure.
//   node bench.mjs <earthing.html> [clicks]      clicks: 21
import { cpus, loadavg } from 'node:os';
import { mkdtempSync, readFileSync, rmSync, statSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { serveFolder } from './serve.mjs';
import { close, launch, setSize } from './tests/browsers.mjs';

const [pagePath, clicksText] = process.argv.slice(2);
if (!pagePath) {
  console.error('bench.mjs <earthing.html> [clicks]');
  process.exit(2);
}
const clicks = Math.max(1, Number(clicksText ?? 21));
const WARM_UP = 8;
const SETTLE = 3000; // ms
const names = ['V(L)', 'V(L1)', 'V(F)'];
const columns = ['before', 'study', 'replay', 'drawing', 'memos', 'after', 'click', 'frame', 'alone', 'thread'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const m = sorted.length >> 1;
  return sorted.length % 2 ? sorted[m] : (sorted[m - 1] + sorted[m]) / 2;
};
const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');

// The model the page was built over, beside it (scripts/web's layout).
const modelSource = readFileSync(join(dirname(resolve(pagePath)), 'web/binding/earthing_model.js'), 'utf8');

// In the page: `count` clicks on study `kind`, Q alternating; answers each
// click's parts, and the eleven texts.
async function timeClicks(kind, count) {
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
    out.push({
      before: t.answered - t.took - start,
      study: t.took,
      replay: t.drawn - t.answered - t.chart - t.memos,
      drawing: t.chart,
      memos: t.memos,
      after: t.settled - t.drawn,
      click: t.settled - start,
      frame: painted - t.settled,
    });
    while (document.body.classList.contains('busy')) await task();
  }
  const texts = [...document.querySelectorAll('.parameters input')].map((input) => input.value);
  return { out, texts };
}

// In the bench's own page: one model in a worker and one on the page's
// thread, for the whole run, as the page has one model.
async function startAlone(modelSource) {
  const alone = `${modelSource}
    const ready = createEarthingModel();
    onmessage = async (e) => {
      const m = await ready;
      const started = performance.now();
      m.runStudy(e.data.kind, e.data.texts);
      postMessage(performance.now() - started);
    };`;
  window.worker = new Worker(URL.createObjectURL(new Blob([alone], { type: 'text/javascript' })));
  window.model = await (0, eval)(`${modelSource}\n;createEarthingModel`)();
}

// There: the study alone, the same curves in turn as the clicks, back to
// back in the worker (alone); and on the page's thread, each after a frame,
// as a click's study comes (thread).
async function timeAlone(kind, count, texts) {
  const ask = (message) => new Promise((r) => ((window.worker.onmessage = (e) => r(e.data)), window.worker.postMessage(message)));
  const out = [];
  for (let i = 0; i < count; ++i) {
    texts[5] = i % 2 ? '220' : '210';
    out.push({ alone: await ask({ kind, texts }) });
  }
  for (let i = 0; i < count; ++i) {
    texts[5] = i % 2 ? '220' : '210';
    await new Promise((r) => requestAnimationFrame(r));
    await new Promise((r) => setTimeout(r, 0));
    const started = performance.now();
    window.model.runStudy(kind, texts);
    out[i].thread = performance.now() - started;
  }
  return out;
}

// Times the clicks in browser `name`, and prints them.
async function timeIn(name, origin) {
  // Firefox rounds performance.now() to a millisecond unless told not to.
  const browser = await launch(name, [], { 'privacy.reduceTimerPrecision': false });
  try {
    const page = await browser.newPage();
    await setSize(page, 1000, 720);
    await page.goto(`${origin}/earthing.html`);
    await page.waitForSelector('#tab-0');
    // The page allows no worker: the study alone runs in a page of the bench's.
    const bare = await browser.newPage();
    await bare.goto(`${origin}/alone.html`);
    for (const p of [page, bare])
      if (!(await p.evaluate(() => crossOriginIsolated))) throw new Error('the page is not isolated: its times are rounded');
    console.log(`\n${await browser.version()}: medians of ${clicks} clicks, ms`);
    console.log(['study ', ...columns.map((c) => c.padStart(8)), '  click/alone', ' floor'].join(' '));
    const show = async (kind) => {
      await page.bringToFront();
      await page.click(`#tab-${kind + 3}`);
      await page.waitForFunction((i) => document.getElementById(`tab-${i}`).getAttribute('aria-selected') === 'true', {}, kind + 3);
    };
    // The engines compile the model's optimised code in the background
    // after it loads, as a user reads the page before the first click;
    // then every study a few times, in both pages, before anything is
    // timed.
    await bare.evaluate(startAlone, modelSource);
    await new Promise((r) => setTimeout(r, SETTLE));
    for (const kind of [0, 1, 2]) {
      await show(kind);
      const { texts } = await page.evaluate(timeClicks, kind, WARM_UP);
      await bare.bringToFront();
      await bare.evaluate(timeAlone, kind, WARM_UP, texts);
    }
    for (const kind of [0, 1, 2]) {
      await show(kind);
      const { out, texts } = await page.evaluate(timeClicks, kind, clicks);
      await bare.bringToFront();
      const alone = await bare.evaluate(timeAlone, kind, clicks, texts);
      const times = out.map((t, i) => ({ ...t, ...alone[i] }));
      const m = Object.fromEntries(columns.map((c) => [c, median(times.map((t) => t[c]))]));
      console.log([names[kind].padEnd(6), ...columns.map((c) => m[c].toFixed(2).padStart(8)), (m.click / m.alone).toFixed(2).padStart(12), (m.thread / m.alone).toFixed(2).padStart(6)].join(' '));
    }
  } finally {
    await close(browser);
  }
}

// The bench's folder: the page, the model beside it, and the bench's own page.
const folder = mkdtempSync(join(tmpdir(), 'earthing-bench-'));
symlinkSync(resolve(pagePath), join(folder, 'earthing.html'));
writeFileSync(join(folder, 'alone.html'), '<!DOCTYPE html><title>alone</title>');
const isolated = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };
const server = await serveFolder(folder, 0, isolated);
console.log(`page file: ${(statSync(pagePath).size / 1024).toFixed(0)} KiB; ${cpus().length} cores, load average ${load()} at the start`);
try {
  for (const name of ['chromium', 'firefox']) await timeIn(name, `http://127.0.0.1:${server.address().port}`);
} finally {
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(`\nload average ${load()} at the end`);
