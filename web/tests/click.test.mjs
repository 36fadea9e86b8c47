// What a Compute click and a keystroke cost the page's thread, held by its
// structure (the times are web/bench.mjs's): the model hands over the points
// as typed arrays and the read-outs as one text, a click draws its curve
// without waiting for another thread or task, the points are drawn as one
// path and the grid's lines as one path an axis, a click reads no layout
// from the click to its drawn curve, a new curve moves the chart's elements
// rather than building them again, the link is written once a frame however
// many keystrokes fall in it, and a link's over-long value is cut on load.
//
//   EARTHING_PAGE=<earthing.html> node --test tests/click.test.mjs
// BROWSERS=chromium or BROWSERS=firefox runs one of them.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { build } from 'esbuild';
import { testPage } from './browsers.mjs';

const pagePath = process.env.EARTHING_PAGE;
if (!pagePath) throw new Error('EARTHING_PAGE must be set');
const pageUrl = pathToFileURL(pagePath).href;
const chosen = (process.env.BROWSERS ?? 'chromium,firefox').split(',');

async function open(page, hash = '') {
  await page.goto('about:blank');
  await page.goto(pageUrl + hash);
  await page.waitForSelector('#tab-0');
}

async function tab(page, index) {
  await page.click(`#tab-${index}`);
  await page.waitForFunction((i) => document.getElementById(`tab-${i}`).getAttribute('aria-selected') === 'true', {}, index);
}

// Counts, from `start()` to `stop()`, the reads that make the browser lay
// the page out: the elements' sizes and places, and computed styles.
function countLayoutReads() {
  const reads = [];
  let counting = false;
  const spy = (proto, name) => {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d) return;
    if (d.get) {
      const get = d.get;
      Object.defineProperty(proto, name, { ...d, get() { if (counting) reads.push(name); return get.call(this); } });
    } else if (typeof d.value === 'function') {
      const f = d.value;
      proto[name] = function (...args) { if (counting) reads.push(name); return f.apply(this, args); };
    }
  };
  for (const name of ['clientWidth', 'clientHeight', 'clientTop', 'clientLeft', 'scrollWidth', 'scrollHeight', 'scrollTop', 'getBoundingClientRect', 'getClientRects'])
    spy(Element.prototype, name);
  for (const name of ['offsetWidth', 'offsetHeight', 'offsetTop', 'offsetLeft', 'offsetParent', 'innerText'])
    spy(HTMLElement.prototype, name);
  spy(window, 'getComputedStyle');
  window.layoutReads = { start: () => ((counting = true), (reads.length = 0)), stop: () => ((counting = false), reads.slice()) };
}

// The path's coordinates are written as toFixed(2) writes them, whatever
// the number: near and at the halves, negative, tiny, huge and not finite.
test('the points\' coordinates are written as toFixed(2) writes them', async () => {
  const bundle = await build({ entryPoints: [new URL('../src/chart.ts', import.meta.url).pathname], bundle: true, write: false, format: 'esm' });
  const { fixed2 } = await import(`data:text/javascript,${encodeURIComponent(bundle.outputFiles[0].text)}`);
  const values = [0, -0, 0.005, -0.005, 0.015, 1.005, -1.005, 0.125, -0.125, 2.675, 1e-10, -1e-10, 0.995, 9.995, -9.995, 1e15, 1e20, -1e21, NaN, Infinity, -Infinity];
  let seed = 1;
  const random = () => ((seed = (seed * 16807) % 2147483647) / 2147483647);
  for (let i = 0; i < 200000; ++i)
    values.push((random() - 0.3) * 4000, Math.fround(random() * 1000), Math.round(random() * 1e6) / 200 - 1000, Math.round(random() * 1e5) / 1000 - 20);
  const wrong = values.filter((x) => fixed2(x) !== x.toFixed(2)).slice(0, 5);
  assert.deepEqual(wrong.map((x) => [x, fixed2(x)]), []);
});

// What the model hands the page for a study, beside the page (scripts/web's
// layout): its points as three typed arrays and its events a few, not an
// object a point; its tables' read-outs as one text, a line a point.
test('the model hands over a study\'s points as typed arrays and its read-outs as one text', async () => {
  const create = createRequire(import.meta.url)(join(dirname(resolve(pagePath)), 'web/binding/earthing_model.js'));
  const m = await create();
  const texts = m.parameters().map((p) => p.defaultText);
  for (const kind of [0, 1, 2]) {
    const run = m.runStudy(kind, texts);
    assert.equal(run.outcome, 'finished');
    const { x, v, n } = run.points;
    assert.ok([x, v, n].every((a) => a instanceof Float32Array && a.length === x.length) && x.length > 100, `study ${kind}: typed arrays`);
    assert.ok(run.events.length < 10, `study ${kind}: ${run.events.length} events, not one a point`);
    const tables = m.tables(kind);
    assert.equal(typeof tables.readouts, 'string');
    assert.equal(tables.readouts.split('\n').length, x.length);
  }
});

for (const name of chosen) {
  describe(name, () => {
    const held = testPage(name, { before, after });
    let page;
    before(() => (page = held.page));

    test('a Compute click draws the points as one path and the grid as a path an axis, and reads no layout', async () => {
      await page.evaluateOnNewDocument(countLayoutReads);
      await open(page);
      for (const kind of [0, 1, 2]) {
        await tab(page, kind + 3);
        // The chart's width comes from its ResizeObserver once shown.
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const click = await page.evaluate(async (k) => {
          const box = document.querySelector(`#page-${k + 3} .chart-box`);
          const drawn = box.dataset.drawn;
          window.layoutReads.start();
          document.querySelector(`#buttons-${k + 3} .compute`).click();
          // The model answers on the page's thread: the curve is drawn
          // before any other task runs.
          let microtasks = 0;
          while (box.dataset.drawn === drawn && microtasks < 1000) {
            await Promise.resolve();
            ++microtasks;
          }
          const withinTheTask = box.dataset.drawn !== drawn;
          while (box.dataset.drawn === drawn) await new Promise((r) => setTimeout(r, 0));
          const reads = window.layoutReads.stop();
          while (document.body.classList.contains('busy')) await new Promise((r) => setTimeout(r, 10));
          const svg = document.querySelector(`#page-${k + 3} svg`);
          const paths = svg.querySelectorAll('path.points');
          return {
            reads,
            withinTheTask,
            points: Number(box.dataset.points),
            paths: paths.length,
            lines: svg.querySelectorAll('line:not(.cursor)').length,
            grid: [...svg.querySelectorAll('g[stroke] > path')].map((p) => p.getAttribute('d').split('M').length - 1),
            circles: [...svg.querySelectorAll('circle')].map((c) => c.getAttribute('class')),
            drawn: paths[0]?.getAttribute('d').split('M').length - 1,
          };
        }, kind);
        assert.deepEqual(click.reads, [], `layout read during the click on study ${kind}`);
        assert.ok(click.withinTheTask, `study ${kind}: the curve waited for another task`);
        assert.ok(click.points > 100);
        assert.equal(click.paths, 1);
        assert.equal(click.drawn, click.points, 'one circle of the path a point');
        assert.deepEqual(click.circles, ['optimum'], 'no circle but the optimum\'s ring');
        assert.equal(click.lines, 0, 'no line element in the grid');
        assert.equal(click.grid.length, 2, 'a path an axis');
        assert.ok(click.grid.every((count) => count >= 2), `grid lines ${click.grid}`);
      }
    });

    test('a new curve moves the chart\'s elements and changes their texts, it does not rebuild them', async () => {
      await open(page);
      await tab(page, 3);
      const changes = await page.evaluate(async () => {
        const box = document.querySelector('#page-3 .chart-box');
        const svg = box.querySelector('svg');
        const q = document.getElementById('Edit_Q');
        const compute = async (value) => {
          q.value = value;
          q.dispatchEvent(new Event('input', { bubbles: true }));
          const drawn = box.dataset.drawn;
          document.querySelector('#buttons-3 .compute').click();
          while (box.dataset.drawn === drawn) await new Promise((r) => setTimeout(r, 0));
          while (document.body.classList.contains('busy')) await new Promise((r) => setTimeout(r, 10));
        };
        const count = () => ({ labels: svg.querySelectorAll('g > text').length });
        await compute('210');
        const out = [];
        // V's range, so its labels, change from curve to curve; the last
        // one is the first again.
        for (const value of ['400', '90', '210']) {
          const before = count();
          const kept = [...svg.querySelectorAll('*')];
          const labels = [...svg.querySelectorAll('g > text')].map((t) => t.textContent).join(' ');
          const added = [];
          const removed = [];
          const observer = new MutationObserver((records) => {
            for (const r of records) {
              added.push(...[...r.addedNodes].map((n) => n.nodeName));
              removed.push(...[...r.removedNodes].map((n) => n.nodeName));
            }
          });
          observer.observe(svg, { childList: true, subtree: true });
          await compute(value);
          observer.disconnect();
          const after = count();
          out.push({
            value,
            added,
            removed,
            grown: Math.max(0, after.labels - before.labels),
            shrunk: Math.max(0, before.labels - after.labels),
            lost: kept.filter((e) => !e.isConnected).length,
            labelsChanged: labels !== [...svg.querySelectorAll('g > text')].map((t) => t.textContent).join(' '),
          });
        }
        return out;
      });
      assert.ok(changes.some((c) => c.labelsChanged), 'the labels changed');
      for (const c of changes) {
        // Only the grid's labels come and go, as their count changes.
        assert.equal(c.added.length, c.grown, `Q=${c.value}: added ${c.added}`);
        assert.equal(c.removed.length, c.shrunk, `Q=${c.value}: removed ${c.removed}`);
        assert.ok([...c.added, ...c.removed].every((n) => n === 'text'), `Q=${c.value}: ${c.added} ${c.removed}`);
        assert.equal(c.lost, c.shrunk, `Q=${c.value}: no other element replaced`);
      }
    });

    test('the link is written once a frame, with the last keystroke\'s texts', async () => {
      await open(page);
      const written = await page.evaluate(async () => {
        const writes = [];
        const replaceState = history.replaceState;
        history.replaceState = function (state, title, url) {
          writes.push(String(url));
          return replaceState.call(this, state, title, url);
        };
        const input = document.getElementById('Edit_Q');
        for (let i = 1; i <= 50; ++i) {
          input.value = String(200 + i);
          input.dispatchEvent(new Event('input', { bubbles: true }));
        }
        await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
        history.replaceState = replaceState;
        return { writes, hash: location.hash };
      });
      assert.equal(written.writes.length, 1);
      assert.match(written.hash, /&Q=250&/);
    });

    test('a link\'s over-long value is cut on load, and reading it gives the refusal', async () => {
      // 2,7 followed by a hundred thousand zeros: the window would read 2,7.
      const long = '2,7' + '0'.repeat(100000);
      await open(page, `#L=${long}&K1=1,8`);
      const field = await page.$eval('#Edit_L', (input) => input.value);
      const cut = long.slice(0, 256) + '…';
      assert.equal(field.length, cut.length, 'the value is cut');
      assert.equal(field, cut);
      assert.equal(await page.$eval('#Edit_K1', (input) => input.value), '1,8', 'the other values as given');
      await page.click('#tab-1');
      await page.waitForFunction(() => document.getElementById('message').open);
      const box = await page.$eval('#message', (d) => [d.querySelector('h2').textContent, d.querySelector('.message-text').textContent]);
      assert.deepEqual(box, ['earthing', `'${cut}' is not a valid floating point value.`]);
    });
  });
}
