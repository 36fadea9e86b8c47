// Drives the built page in Debian's Chromium and Firefox ESR and holds it to
// the desktop program: the same figures (from the native build's study
// dump), texts, messages and their order.
//
//   EARTHING_PAGE=<earthing.html> STUDY_DUMP=<native study_dump> node --test tests/
// BROWSERS=chromium or BROWSERS=firefox runs one of them;
// EARTHING_NO_ORIENTATION=1 sizes Firefox's pages as on Firefox ESR 140,
// which lacks the orientation command (see browsers.mjs).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { close, launch, setSize } from './browsers.mjs';

const require = createRequire(import.meta.url);
const texts = JSON.parse(readFileSync(new URL('../../texts/texts.json', import.meta.url), 'utf8'));
const pagePath = process.env.EARTHING_PAGE;
const dumpProgram = process.env.STUDY_DUMP;
if (!pagePath || !dumpProgram) throw new Error('EARTHING_PAGE and STUDY_DUMP must be set');
const pageUrl = pathToFileURL(pagePath).href;
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const UNECONOMICAL = 'Для введённых вами данных система заземления неэкономична';

// The desktop program's studies on the defaults: composition, summary and
// each point's X and V as 32-bit patterns.
function desktopStudies() {
  const out = execFileSync(dumpProgram, ['--set', '0'], { encoding: 'utf8' });
  const studies = [];
  let current = null;
  let inSummary = false;
  for (const line of out.split('\n')) {
    if (line.startsWith('set 0 study ')) {
      current = { composition: '', summary: '', points: [] };
      studies.push(current);
      inSummary = false;
    } else if (line.startsWith('  composition ')) {
      current.composition = line.slice('  composition '.length);
    } else if (line.startsWith('  point ')) {
      const [x, v] = line.trim().split(/\s+/).slice(1, 3);
      current.points.push([x, v]);
    } else if (line.startsWith('  summary ')) {
      current.summary = line.slice('  summary '.length);
      inSummary = true;
    } else if (line.startsWith('  ')) {
      inSummary = false;
    } else if (inSummary && current) {
      current.summary += '\n' + line;
    }
  }
  return studies;
}

function bits(text) {
  const f = new Float32Array([Number(text.replace(',', '.'))]);
  return new Uint32Array(f.buffer)[0].toString(16).padStart(8, '0');
}

const chosen = (process.env.BROWSERS ?? 'chromium,firefox').split(',');

// Every text of the page's own in texts.json is used: by the page (W.name),
// its build (texts.web.name) or the model's documents (texts::web::name).
test('every text of the page is used', () => {
  const root = new URL('../../', import.meta.url);
  const read = (dir, pattern) =>
    readdirSync(new URL(dir, root), { recursive: true })
      .filter((f) => pattern.test(f) && !/node_modules|^tests\//.test(f))
      .map((f) => readFileSync(new URL(`${dir}/${f}`, root), 'utf8'));
  const sources = [
    ...read('web', /\.(ts|mjs|cpp)$/),
    ...['model', 'exercise', 'report', 'ui', 'variants'].flatMap((dir) => read(dir, /\.(cpp|h)$/)),
  ].join('\n');
  const unused = Object.keys(texts.web).filter((name) => !new RegExp(`(\\bW\\.|\\bweb\\.|web::)${name}\\b`).test(sources));
  assert.deepEqual(unused, []);
});

// --- helpers run in the page ---

async function open(page, hash = '') {
  await page.goto('about:blank');
  await page.goto(pageUrl + hash);
  await page.waitForSelector('#tab-0');
}

async function setField(page, letter, value) {
  await page.$eval(`#Edit_${letter}`, (input, v) => {
    input.value = v;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, value);
}

// Opens a page by its tab, which reads the fields first.
async function tab(page, index) {
  await page.click(`#tab-${index}`);
  await page.waitForFunction((i) => document.getElementById(`tab-${i}`).getAttribute('aria-selected') === 'true', {}, index);
}

// Presses a button and answers every box that appears until the page is
// idle: OK, or «end» at the endable warning numbered `endAt`. Answers the
// boxes seen, in order, as [caption, text, endable].
async function pressAndAnswer(page, selector, endAt = -1) {
  await page.click(selector);
  return answerBoxes(page, endAt);
}

// Answers the boxes as above, from now until the page is idle.
function answerBoxes(page, endAt = -1) {
  return page.evaluate(async (endAt) => {
    const box = document.getElementById('message');
    const seen = [];
    let endable = 0;
    const deadline = Date.now() + 120000;
    let idle = 0;
    while (Date.now() < deadline) {
      await new Promise((r) => setTimeout(r, 0));
      if (box.open) {
        idle = 0;
        const isEndable = !document.getElementById('message-end').hidden;
        seen.push([box.querySelector('h2').textContent, box.querySelector('.message-text').textContent, isEndable]);
        if (isEndable && endable++ === endAt) document.getElementById('message-end').click();
        else document.getElementById('message-ok').click();
      } else if (!document.body.classList.contains('busy') && !document.body.classList.contains('asking')) {
        if (++idle > 20) break;
      }
    }
    return seen;
  }, endAt);
}

// What axe-core finds wrong with the page as it stands.
const axeViolations = (page) =>
  page.evaluate(async (source) => {
    if (!window.axe) (0, eval)(source);
    const r = await window.axe.run(document);
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, axeSource);

// axe-core over every page (the study pages after Compute) and the help, at
// desktop and phone width; `label` ends each assertion's message.
async function axeEveryPage(page, label = '') {
  for (const width of [1100, 360]) {
    await setSize(page, width, 800);
    await open(page);
    for (let p = 0; p < 6; ++p) {
      if (p > 0) await tab(page, p);
      if (p >= 3) await pressAndAnswer(page, `#buttons-${p} .compute`);
      assert.deepEqual(await axeViolations(page), [], `page ${p} at ${width} px${label}`);
    }
    await page.keyboard.press('F1');
    await page.waitForSelector('#help[open]');
    assert.deepEqual(await axeViolations(page), [], `the help at ${width} px${label}`);
    await page.keyboard.press('Escape');
  }
}

// A study page as its chart, memos and buttons tell it.
const studyState = (page, kind) =>
  page.evaluate((k) => {
    const box = document.querySelector(`#page-${k + 3} .chart-box`);
    return {
      points: Number(box.dataset.points),
      computed: box.dataset.state === 'computed',
      summary: document.querySelector(`#page-${k + 3} .summary`).value,
      composition: document.getElementById('composition').value,
    };
  }, kind);

// The read-out of a study's point chosen by a key on its chart: [index, text].
async function readOut(page, kind, key) {
  await page.focus(`#page-${kind + 3} .chart-box`);
  await page.keyboard.press(key);
  return page.$eval(`#page-${kind + 3} .chart-box`, (b) => [b.getAttribute('aria-valuenow'), b.getAttribute('aria-valuetext')]);
}

// What an export button (copy, csv, png, svg) hands to the browser to save:
// its first three bytes, "|", and the whole as text.
async function savedFile(page, kind, action) {
  return page.evaluate(async (k, action) => {
    let saved = null;
    const click = HTMLAnchorElement.prototype.click;
    const createObjectURL = URL.createObjectURL;
    const blobs = new Map();
    HTMLAnchorElement.prototype.click = function () { saved = blobs.get(this.href); };
    URL.createObjectURL = (blob) => {
      const url = createObjectURL(blob);
      blobs.set(url, blob);
      return url;
    };
    try {
      document.querySelector(`#page-${k + 3} [data-action="${action}"]`).click();
      for (let i = 0; i < 200 && !saved; ++i) await new Promise((r) => setTimeout(r, 10));
    } finally {
      HTMLAnchorElement.prototype.click = click;
      URL.createObjectURL = createObjectURL;
    }
    return saved ? String.fromCharCode(...new Uint8Array(await saved.arrayBuffer()).slice(0, 3)) + '|' + (await saved.text()) : null;
  }, kind, action);
}

for (const name of chosen) {
  describe(name, () => {
    let browser;
    let page;
    const desktop = desktopStudies();
    // Whatever fails, the browser is closed, so the test command ends.
    before(async () => {
      browser = await launch(name);
      page = await browser.newPage();
      const note = await setSize(page, 1100, 800);
      if (note) console.log(`# ${note}`);
    });
    after(() => close(browser));

    test('the defaults give the desktop program\'s curves, optima, composition and summaries', async () => {
      await open(page);
      for (const kind of [0, 1, 2]) {
        await tab(page, kind + 3);
        const boxes = await pressAndAnswer(page, `#buttons-${kind + 3} .compute`);
        assert.deepEqual(boxes, [], 'no message box');
        const shown = await studyState(page, kind);
        const want = desktop[kind];
        assert.equal(shown.summary, want.summary);
        if (kind === 0) assert.equal(shown.composition, want.composition);
        assert.equal(shown.points, want.points.length);
        // What a screen reader is told, the noun in the form its count asks for.
        const news = await page.waitForFunction(() => document.querySelector('[role="status"]').textContent);
        assert.equal(await news.jsonValue(), ['Вычислено: V(L), 400 точек.', 'Вычислено: V(L1), 401 точка.', 'Вычислено: V(F), 400 точек.'][kind]);
        // The CSV reads back to the very floats of the desktop's points.
        const saved = await savedFile(page, kind, 'csv');
        assert.equal(saved.slice(0, 4), '\xef\xbb\xbf|', 'the CSV starts with a byte-order mark');
        const lines = saved.slice(4).split('\r\n').filter(Boolean);
        assert.equal(lines[0], `${texts.studies[kind].xTitle};V, куб. дм;N`);
        assert.deepEqual(lines.slice(1).map((l) => l.split(';').slice(0, 2).map(bits)), want.points);
      }
      // The chart as SVG and PNG.
      const svg = await savedFile(page, 2, 'svg');
      assert.match(svg, /^<\?x\|<\?xml[^]*<svg[^]*V\( F \)[^]*<\/svg>$/);
      // The title keeps its weight outside the page's styles.
      assert.match(svg, /<text[^>]*font-weight="bold"[^>]*>V\( F \)</);
      assert.equal((await savedFile(page, 2, 'png')).slice(0, 4), '\x89PN|');
      assert.equal(await page.$eval('footer.status', (s) => s.textContent), `Сохранено: ${texts.studies[2].page}.png`);
      await tab(page, 3);
      assert.deepEqual(await readOut(page, 0, 'o'), ['129', 'Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30']);
    });

    test('the keyboard alone moves between pages and reads out the points', async () => {
      await open(page);
      await page.focus('#tab-0');
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction(() => document.activeElement?.id === 'tab-1');
      await page.keyboard.press('End');
      await page.waitForFunction(() => document.activeElement?.id === 'tab-5');
      await page.focus('#buttons-5 .compute');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#page-5 .chart-box[data-state="computed"]');
      assert.deepEqual(await readOut(page, 2, 'o'), ['0', 'Оптимум: F = 0,8 м; V = 53,19293 дм³; N = 24']);
      assert.deepEqual(await readOut(page, 2, 'End'), ['399', 'F = 3,1940148 м; V = 53,31678 дм³; N = 23']);
    });

    test('leaving the task page with L out of its limits is refused', async () => {
      await open(page);
      await page.click('#buttons-0 .next');
      await setField(page, 'L', '20');
      const boxes = await pressAndAnswer(page, '#tab-2');
      assert.deepEqual(boxes, [['Ошибка', 'Проверьте значения L и L1', false]]);
      assert.equal(await page.$eval('#tab-1', (t) => t.getAttribute('aria-selected')), 'true');
      // The link keeps what was typed.
      assert.equal(await page.evaluate(() => location.hash), '#L=20&L1=5&D=0,07&D1=0,07&F=0,8&Q=210&Q1=180&I=40&R=4&K1=1,7&K2=1,4');
      await setField(page, 'L', '2,7');
      await setField(page, 'F', '3,0000002');
      assert.deepEqual(await pressAndAnswer(page, '#tab-2'), [['Ошибка', 'Проверьте значения F', false]]);
      await setField(page, 'F', '3,0000001');
      assert.deepEqual(await pressAndAnswer(page, '#tab-2'), []);
      assert.equal(await page.$eval('#tab-2', (t) => t.getAttribute('aria-selected')), 'true');
    });

    test('a refused text gives the conversion error and changes nothing', async () => {
      await open(page);
      await tab(page, 3);
      await pressAndAnswer(page, '#buttons-3 .compute');
      const before = await studyState(page, 0);
      await setField(page, 'K1', 'abc');
      const boxes = await pressAndAnswer(page, '#buttons-3 .compute');
      assert.deepEqual(boxes, [['earthing', "'abc' is not a valid floating point value.", false]]);
      assert.deepEqual(await studyState(page, 0), before);
    });

    test('R = 0,5 warns as often and in the same order, and the study can be ended', async () => {
      await open(page, '#R=0,5');
      const expected = { 0: 1, 1: 402, 2: 401 };
      for (const kind of [0, 2]) {
        await tab(page, kind + 3);
        const boxes = await pressAndAnswer(page, `#buttons-${kind + 3} .compute`);
        assert.equal(boxes.length, expected[kind]);
        assert.ok(boxes.every(([caption, text]) => caption === 'Ошибка' && text === UNECONOMICAL));
        // The first sizing's warning can only be acknowledged, a sweep point's can end the study.
        assert.equal(boxes[0][2], false);
        if (kind === 2) assert.ok(boxes.slice(1).every((b) => b[2]));
        const shown = await studyState(page, kind);
        assert.equal(shown.computed, true);
      }
      await tab(page, 4);
      const boxes = await pressAndAnswer(page, '#buttons-4 .compute', 9);
      assert.equal(boxes.length, 11, 'the first sizing and ten sweep points');
      const ended = await studyState(page, 1);
      // A sweep point's warning comes before its point.
      assert.equal(ended.points, 9, 'the points before the warning it was ended at');
      assert.equal(ended.computed, false);
      assert.match(ended.summary, /^Расчёт прерван пользователем: кривая построена до L1 = \S+ м \(точек: 9\)\.$/);
      assert.equal(await page.$eval('#page-4 [data-action="csv"]', (b) => b.disabled), true);
      // Its points are read out like a finished study's.
      assert.match((await readOut(page, 1, 'End'))[1], /^L1 = \S+ м; V = \S+ дм³; N = \S+$/);
    });

    test('L = 0 ends in the same error texts and leaves the page as it was', async () => {
      await open(page, '#L=0');
      await tab(page, 3);
      const boxes = await pressAndAnswer(page, '#buttons-3 .compute');
      assert.deepEqual(boxes, [
        ['earthing', 'log: SING error', false],
        ['earthing', 'Floating point division by zero.', false],
      ]);
      const shown = await studyState(page, 0);
      assert.equal(shown.points, 0);
      assert.equal(shown.summary, '');
    });

    test('a model that cannot load says so in a box, and again when a tab is clicked', async () => {
      const broken = await browser.newPage();
      try {
        await broken.evaluateOnNewDocument(() => {
          WebAssembly.instantiate = () => Promise.reject(new Error('no WebAssembly'));
        });
        await open(broken);
        const failed = /^Не удалось загрузить модель: .*no WebAssembly/;
        const boxes = await answerBoxes(broken);
        assert.equal(boxes.length, 1);
        assert.match(boxes[0][1], failed);
        // Leaving a page reads its fields, which the model cannot do.
        const leaving = await pressAndAnswer(broken, '#tab-1');
        assert.equal(leaving.length, 1);
        assert.match(leaving[0][1], failed);
        assert.equal(await broken.$eval('#tab-0', (t) => t.getAttribute('aria-selected')), 'true');
      } finally {
        await broken.close();
      }
    });

    test('with no V up to 1 000 000 the optimum is still ringed and read out, as in the window', async () => {
      await open(page, '#I=1000000');
      await tab(page, 3);
      await pressAndAnswer(page, '#buttons-3 .compute');
      assert.equal(await page.$$eval('#page-3 circle.optimum', (c) => c.length), 1);
      assert.deepEqual(await readOut(page, 0, 'o'), ['129', 'Оптимум: L = 3,135382 м; V = 1331684,2 дм³; N = 30']);
    });

    // Chromium emulates the system's dark setting; Firefox is held to the light theme.
    const themes = name === 'chromium' ? ['light', 'dark'] : ['light'];
    test(`axe-core finds no violation on any page or in the help, at desktop and phone width, in the ${themes.join(' and ')} theme`, async () => {
      for (const theme of themes) {
        if (name === 'chromium') await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: theme }]);
        await axeEveryPage(page, `, ${theme}`);
      }
      if (name === 'chromium') {
        assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(30, 30, 30)', 'the dark theme was shown');
        await page.emulateMediaFeatures([]);
      }
      await setSize(page, 1100, 800);
    });

    test('the focus stays where the user is after Приступить, Далее and Вычислить', async () => {
      const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.className || document.activeElement?.tagName);
      await open(page, '#R=0,5');
      await page.focus('#buttons-0 .next');
      await page.keyboard.press('Enter');
      assert.equal(await focused(), 'Edit_L', 'the task page\'s first field');
      await page.focus('#buttons-1 .next');
      await page.keyboard.press('Enter');
      assert.equal(await focused(), 'Edit_K1', 'the coefficient page\'s first field');
      await page.focus('#buttons-2 .next');
      await page.keyboard.press('Enter');
      assert.equal(await focused(), 'composition', 'the study page\'s first control');
      await page.focus('#buttons-3 .next');
      await page.keyboard.press('Enter');
      assert.equal(await focused(), 'chart-box');
      // The study's first box has the focus while it is open, Вычислить after.
      await page.focus('#buttons-4 .compute');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#message[open]');
      assert.equal(await focused(), 'message-ok');
      await pressAndAnswer(page, '#message-ok', 0);
      assert.equal(await focused(), 'compute');
      await page.keyboard.press('Enter');
      await pressAndAnswer(page, '#message-ok', 0);
      assert.equal(await focused(), 'compute', 'a second Enter studies again');
    });

    test('Ctrl+Tab stops at a refused text; a tab click during a study brings its box forward', async () => {
      const shown = () => page.$eval('[role="tab"][aria-selected="true"]', (t) => t.id);
      // [field texts, keys from the V(L) page, boxes, the page then]
      const cases = [
        ['', ['Control', 'Tab'], [], 'tab-4'],
        ['', ['Control', 'Shift', 'Tab'], [], 'tab-2'],
        ['#K1=abc', ['Control', 'Tab'], [['earthing', "'abc' is not a valid floating point value.", false]], 'tab-3'],
        ['#K1=abc', ['ArrowRight'], [['earthing', "'abc' is not a valid floating point value.", false]], 'tab-4'],
      ];
      for (const [hash, keys, boxes, then] of cases) {
        await open(page, hash);
        await pressAndAnswer(page, '#tab-3');
        await page.focus(keys[0] === 'ArrowRight' ? '#tab-3' : '#page-3 .chart-box');
        for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
        await page.keyboard.press(keys.at(-1));
        for (const k of keys.slice(0, -1)) await page.keyboard.up(k);
        assert.deepEqual(await answerBoxes(page), boxes, `${hash} ${keys.join('+')}`);
        assert.equal(await shown(), then, `${hash} ${keys.join('+')}`);
      }
      // From the fields Ctrl+Tab is the browser's, as it is nothing in the
      // window (Firefox then takes the focus to its own controls).
      if (name === 'chromium') {
        const before = await shown();
        await page.focus('#Edit_L');
        await page.keyboard.down('Control');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Control');
        assert.deepEqual([await answerBoxes(page), await shown()], [[], before]);
      }
      await open(page, '#R=0,5');
      await tab(page, 5);
      await page.click('#buttons-5 .compute');
      await page.waitForSelector('#message[open]');
      await page.focus('#tab-5').catch(() => {});
      await page.click('#tab-0');
      assert.equal(await page.$eval('footer.status', (s) => s.textContent), texts.web.studyRunning.replace('%1', texts.studies[2].page));
      assert.equal(await page.evaluate(() => document.activeElement.id), 'message-ok');
      assert.equal(await page.evaluate(() => document.getElementById('message').open), true);
      await pressAndAnswer(page, '#message-ok', 0);
      assert.equal(await shown(), 'tab-5');
    });

    test('a field\'s hint stays in the status bar while the field has the focus, and F1 opens the help', async () => {
      await open(page);
      await page.click('#buttons-0 .next');
      await page.focus('#Edit_Q');
      assert.equal(await page.$eval('footer.status', (s) => s.textContent), texts.parameters[5].hint);
      await page.focus('#tab-1');
      assert.equal(await page.$eval('footer.status', (s) => s.textContent), '');
      for (const [width, p] of [[1100, 5], [360, 0]]) {
        await setSize(page, width, 800);
        await open(page);
        if (p) await tab(page, p);
        assert.ok(await page.$eval('.help-button', (b) => b.offsetWidth > 0), `the help's button on page ${p}`);
        await page.keyboard.press('F1');
        await page.waitForSelector('#help[open]');
        const help = await page.evaluate(() => ({
          text: document.querySelector('#help').innerText.replace(/\s+/g, ' '),
          focus: document.activeElement.className,
          fits: document.querySelector('#help').getBoundingClientRect().right <= innerWidth && document.querySelector('.help-text').scrollWidth <= document.querySelector('.help-text').clientWidth,
        }));
        assert.equal(help.focus, 'help-text');
        assert.ok(help.fits, `the help fits ${width} px`);
        // The table of parameters as the window fills it, the page's own keys, none of the window's.
        for (const s of ['L Длина вертикальных электродов м от 2,7 до 15 2,7', 'больше L', 'от 0,05 до 0,09', 'из таблицы сезонности', 'Копировать ссылку', 'Ctrl+Shift+S', 'десятичной запятой'])
          assert.ok(help.text.includes(s), s);
        for (const s of ['Shift+F10', 'региональных', '{{', '<!--']) assert.ok(!help.text.includes(s), s);
        await page.keyboard.press('Escape');
        assert.equal(await page.evaluate(() => document.getElementById('help').open), false);
      }
      await setSize(page, 1100, 800);
    });

    test('on a phone the fields come before Далее', async () => {
      for (const [width, before] of [[360, true], [1100, false]]) {
        await setSize(page, width, 800);
        await open(page);
        await page.click('#buttons-0 .next');
        const order = await page.evaluate(() => Boolean(document.getElementById('Edit_K2').compareDocumentPosition(document.querySelector('#buttons-1 .next')) & Node.DOCUMENT_POSITION_FOLLOWING));
        const shown = await page.$eval('#buttons-1 .next', (b) => b.offsetWidth > 0);
        assert.deepEqual([order, shown], [before, true], `${width} px`);
      }
      await setSize(page, 1100, 800);
    });

    test('the chart moves by dragging and comes back whole; PNG at a chosen size; the keys of the exports', async () => {
      const ticks = () => page.$$eval('#page-3 svg g text', (t) => t.map((e) => e.textContent).join(' '));
      await open(page);
      await tab(page, 3);
      await pressAndAnswer(page, '#buttons-3 .compute');
      const whole = await ticks();
      // The first point's place in the chart's pixels, and a screen pixel's
      // width in them.
      const firstPoint = () => page.$eval('#page-3 svg', (svg) => [
        Number(/^M([-\d.]+) ([-\d.]+)/.exec(svg.querySelector('path.points').getAttribute('d'))[1]),
        Number(svg.getAttribute('width')) / svg.getBoundingClientRect().width,
      ]);
      const [x0, scale] = await firstPoint();
      const box = await (await page.$('#page-3 .chart-box')).boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width / 2 - 150, box.y + box.height / 2 + 60, { steps: 5 });
      await page.mouse.up();
      assert.notEqual(await ticks(), whole, 'moved');
      const [x1] = await firstPoint();
      assert.ok(Math.abs(x1 - x0 + 150 * scale) < 1, `the points moved with the curve: ${x0} to ${x1}`);
      // The pictures show the whole curve however the chart was moved.
      const svg = await savedFile(page, 0, 'svg');
      for (const t of whole.split(' ').slice(0, 8)) assert.ok(svg.includes(`>${t}<`), t);
      await page.focus('#page-3 .chart-box');
      await page.keyboard.down('Control');
      await page.keyboard.press('Digit0');
      await page.keyboard.up('Control');
      assert.equal(await ticks(), whole, 'Ctrl+0');
      await page.mouse.move(box.x + 50, box.y + 50);
      await page.mouse.down();
      await page.mouse.move(box.x + 150, box.y + 50, { steps: 5 });
      await page.mouse.up();
      await page.click('#page-3 [data-action="whole"]');
      assert.equal(await ticks(), whole, 'the button');

      await page.click('#page-3 .png-size summary');
      await page.waitForSelector('#png-width-0', { visible: true });
      await page.type('#png-width-0', '800');
      await page.type('#png-height-0', '500');
      const size = await page.evaluate(async () => {
        let saved = null;
        const click = HTMLAnchorElement.prototype.click;
        const blobs = new Map();
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = (blob) => { const url = createObjectURL(blob); blobs.set(url, blob); return url; };
        HTMLAnchorElement.prototype.click = function () { saved = blobs.get(this.href); };
        try {
          document.querySelector('#page-3 [data-action="png"]').click();
          for (let i = 0; i < 200 && !saved; ++i) await new Promise((r) => setTimeout(r, 10));
        } finally {
          HTMLAnchorElement.prototype.click = click;
          URL.createObjectURL = createObjectURL;
        }
        const head = new DataView(await saved.arrayBuffer());
        return [head.getUint32(16), head.getUint32(20)];
      });
      assert.deepEqual(size, [800, 500]);

      await page.evaluate(() => (HTMLAnchorElement.prototype.click = function () {}));
      await page.focus('#page-3 .chart-box');
      await page.keyboard.down('Control');
      await page.keyboard.down('Shift');
      await page.keyboard.press('KeyS');
      await page.keyboard.up('Shift');
      await page.keyboard.up('Control');
      assert.equal(await page.$eval('footer.status', (s) => s.textContent), `Сохранено: ${texts.studies[0].page}.csv`);
      await page.click('.copy-link');
      await page.waitForFunction((t) => [t.linkCopied, t.copyFailed.replace(/%1.*/, '')].some((x) => document.querySelector('footer.status').textContent.startsWith(x)), {}, texts.web);
      assert.equal(await page.evaluate(() => location.hash), '#L=2,7&L1=5&D=0,07&D1=0,07&F=0,8&Q=210&Q1=180&I=40&R=4&K1=1,7&K2=1,4');
    });

    test('a finger moves the chart as the pointer does', async () => {
      const ticks = () => page.$$eval('#page-3 svg g text', (t) => t.map((e) => e.textContent).join(' '));
      await open(page);
      await tab(page, 3);
      await pressAndAnswer(page, '#buttons-3 .compute');
      const whole = await ticks();
      await page.$eval('#page-3 .chart-box', (b) => {
        window.pointerTypes = new Set();
        b.addEventListener('pointermove', (e) => window.pointerTypes.add(e.pointerType));
      });
      // Across the chart: up and down a finger scrolls the page.
      const box = await (await page.$('#page-3 .chart-box')).boundingBox();
      const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
      await page.touchscreen.touchStart(x, y);
      for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(x - 30 * i, y);
      await page.touchscreen.touchEnd();
      assert.deepEqual(await page.evaluate(() => [...window.pointerTypes]), ['touch']);
      assert.notEqual(await ticks(), whole, 'moved');
      await page.click('#page-3 [data-action="whole"]');
      assert.equal(await ticks(), whole, 'the whole curve again');
    });

    if (name === 'firefox') {
      test('a page is sized for a phone without the orientation command', async () => {
        // The road taken on Firefox ESR 140, which lacks that command.
        await setSize(page, 360, 740, { withOrientation: false });
        await open(page);
        assert.deepEqual(await page.evaluate(() => [innerWidth, matchMedia('(max-width: 700px)').matches]), [360, true]);
        await setSize(page, 1100, 800);
      });
    }

    if (name === 'chromium') {
      test('the printed report holds the parameters, the composition and the three studies', async () => {
        await open(page);
        for (const kind of [0, 1, 2]) {
          await tab(page, kind + 3);
          await pressAndAnswer(page, `#buttons-${kind + 3} .compute`);
        }
        const dir = mkdtempSync(join(tmpdir(), 'earthing-report-'));
        const pdf = join(dir, 'report.pdf');
        writeFileSync(pdf, await page.pdf({ format: 'A4' }));
        const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
        for (const p of texts.parameters) assert.ok(text.includes((p.name ?? p.hint).replace(/\s+/g, ' ')), p.name ?? p.hint);
        assert.ok(text.includes(desktop[0].composition), 'composition');
        for (const s of texts.studies) assert.ok(text.includes(`Исследование ${s.page}`), s.page);
        for (const d of desktop) assert.ok(text.includes(d.summary.replace(/\s+/g, ' ').trim()), d.summary);
      });

      // The printed report is the window's document: its charts' text at
      // 9 pt however wide the window, and its notes comparing the values
      // the fields read, under the composition too.
      test('the printed report: charts at 9 pt, notes on changed values', async () => {
        // The text of the printed PDF, and the size of its V ticks' labels:
        // the height of a word's box, as pdftotext gives it in points, over
        // that of Liberation Sans (ascent and descent: 1.117 em).
        const printedText = async () => {
          const dir = mkdtempSync(join(tmpdir(), 'earthing-report-'));
          const pdf = join(dir, 'report.pdf');
          writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
          const boxes = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
          const tick = /<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">53,\d0<\/word>/.exec(boxes);
          const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
          return { points: tick ? (Number(tick[2]) - Number(tick[1])) / 1.117 : 0, text };
        };
        const other = 'Вычислено при других значениях полей';
        for (const width of [1366, 360]) {
          await setSize(page, width, 800);
          await open(page);
          await setField(page, 'L', '2,7 ');
          await tab(page, 3);
          await pressAndAnswer(page, '#buttons-3 .compute');
          await setField(page, 'L', '2,7');
          await page.$eval('#Edit_L', (input) => input.dispatchEvent(new Event('change', { bubbles: true })));
          await page.waitForFunction(() => document.querySelector('#report svg'));
          const same = await printedText();
          assert.ok(Math.abs(same.points - 9) < 0.3, `${width}: ${same.points} pt`);
          assert.ok(!same.text.includes(other), same.text);

          await setField(page, 'L', '2,8');
          await page.$eval('#Edit_L', (input) => input.dispatchEvent(new Event('change', { bubbles: true })));
          await page.waitForFunction((o) => document.getElementById('report').innerText.includes(o), {}, other);
          const { text } = await printedText();
          // Under the composition, and under the study's heading, before its chart.
          const note = `${other}: L = 2,7 .`;
          assert.ok(text.includes(`${desktop[0].composition} ${note}`), text);
          assert.ok(text.includes(`Исследование V(L) ${note}`), text);

          // Ctrl+P just after typing: the report printed holds the text typed.
          await setField(page, 'L', '2,9');
          await page.evaluate(() => (window.print = () => (window.__printed = true)));
          await page.focus('#Edit_L');
          await page.keyboard.down('Control');
          await page.keyboard.press('p');
          await page.keyboard.up('Control');
          await page.waitForFunction(() => window.__printed);
          assert.ok(await page.$eval('#report', (r) => r.innerText.includes('2,9 м')));
        }
        await setSize(page, 1100, 800);
      });

      test('the file works from disk with the network cut and asks for nothing', async () => {
        const fresh = await browser.newPage();
        const requested = [];
        await fresh.setRequestInterception(true);
        fresh.on('request', (r) => {
          if (!/^(file|data|blob):/.test(r.url())) requested.push(r.url());
          r.continue();
        });
        await fresh.setOfflineMode(true);
        await open(fresh);
        await tab(fresh, 5);
        assert.deepEqual(await pressAndAnswer(fresh, '#buttons-5 .compute'), []);
        assert.equal((await studyState(fresh, 2)).points, 400);
        assert.deepEqual(requested, []);
        await fresh.close();
      });
    }
  });
}

// --- the page in English ---

// The texts the page holds that have a Cyrillic letter: its text nodes (its
// script's aside), its attributes and its fields' values. A text marked as
// Russian (lang="ru": the language switch's name of Russian) is so on purpose.
const cyrillicTexts = (page) =>
  page.evaluate(() => {
    const found = new Set();
    const marked = (el) => {
      const holder = el.closest('[lang]');
      return holder !== null && holder !== document.documentElement && holder.lang === 'ru';
    };
    const walker = document.createTreeWalker(document, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const el = n.nodeType === Node.TEXT_NODE ? n.parentElement : n;
      if (el.closest('script, style') || marked(el)) continue;
      const texts = n.nodeType === Node.TEXT_NODE ? [n.data] : [...n.attributes].map((a) => a.value);
      if (n.nodeType !== Node.TEXT_NODE && typeof n.value === 'string') texts.push(n.value);
      for (const t of texts) if (/[\u0400-\u04ff]/.test(t)) found.add(t.trim().slice(0, 100));
    }
    return [...found];
  });

const CYRILLIC = /[\u0400-\u04ff]/;
// The numbers of a text, as written: "2,7", "3.135382", "3", ...
const numbers = (text) => text.match(/\d+(?:[,.]\d+)?/g) ?? [];

for (const name of chosen) {
  describe(`${name}, preferring English`, () => {
    let browser;
    let page;
    before(async () => {
      browser = await launch(name, [], {}, 'en-US');
      page = await browser.newPage();
      await setSize(page, 1100, 800);
    });
    after(() => close(browser));

    test('every page, box, the help and the report are in English', async () => {
      // R = 0,5: the uneconomical warnings, one of them ends V(L1).
      await open(page, '#R=0,5');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      const boxes = [];
      for (let p = 1; p < 6; ++p) {
        await tab(page, p);
        if (p >= 3) boxes.push(...(await pressAndAnswer(page, `#buttons-${p} .compute`, p === 4 ? 2 : -1)));
      }
      // A refused text and the task page's limits.
      await setField(page, 'K1', 'abc');
      boxes.push(...(await pressAndAnswer(page, '#buttons-5 .compute')));
      await setField(page, 'K1', '1,7');
      await tab(page, 1);
      await setField(page, 'L', '20');
      boxes.push(...(await pressAndAnswer(page, '#tab-2')));
      assert.deepEqual([...new Set(boxes.map((b) => `${b[0]}: ${b[1]}`))], [
        'Error: For the data you entered the earthing system is uneconomical',
        "earthing: 'abc' is not a valid floating point value.",
        'Error: Check the values of L and L1',
      ]);
      await page.keyboard.press('F1');
      await page.waitForSelector('#help[open]');
      assert.deepEqual(await cyrillicTexts(page), []);
      await page.keyboard.press('Escape');
      if (name === 'chromium') {
        const dir = mkdtempSync(join(tmpdir(), 'earthing-report-'));
        const pdf = join(dir, 'report.pdf');
        writeFileSync(pdf, await page.pdf({ format: 'A4' }));
        const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' });
        assert.match(text, /V\( F \)/);
        assert.doesNotMatch(text, CYRILLIC);
      }
    });

    test('the figures, written with the decimal comma, are those of the Russian page', async () => {
      const news = [];
      const figures = async (lang) => {
        await open(page, `#lang=${lang}`);
        let all = await page.$eval('#Edit_L', (f) => f.value);
        for (const kind of [0, 1, 2]) {
          await tab(page, kind + 3);
          await pressAndAnswer(page, `#buttons-${kind + 3} .compute`);
          const { summary, composition } = await studyState(page, kind);
          all += ` ${composition} ${summary} ${(await readOut(page, kind, 'o'))[1]}`;
          news.push(await page.$eval('[role="status"]', (s) => s.textContent));
        }
        return all;
      };
      const english = await figures('en');
      assert.doesNotMatch(english, CYRILLIC);
      // The noun after a count in the form English gives it, not Russian's.
      assert.deepEqual(news, ['Computed: V(L), 400 points.', 'Computed: V(L1), 401 points.', 'Computed: V(F), 400 points.']);
      assert.deepEqual(numbers(english), numbers(await figures('ru')));
    });

    test('the link keeps lang= after typing; the switch changes the language and keeps the fields', async () => {
      const hash = () => page.evaluate(() => location.hash);
      await open(page, '#lang=ru');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
      await setField(page, 'L', '3');
      await page.waitForFunction(() => location.hash.includes('L=3&'));
      assert.match(await hash(), /^#L=3&.*&lang=ru$/);
      await Promise.all([page.waitForNavigation(), page.select('#language', 'en')]);
      await page.waitForSelector('#tab-0');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      assert.equal(await page.$eval('#Edit_L', (f) => f.value), '3');
      await setField(page, 'D', '0,08');
      await page.waitForFunction(() => location.hash.includes('D=0,08&'));
      assert.match(await hash(), /^#L=3&.*&lang=en$/);
    });

    test('with a curve shown, the switch asks first; Cancel keeps the curve and the language', async () => {
      await open(page, '#lang=ru');
      await tab(page, 3);
      await pressAndAnswer(page, '#buttons-3 .compute');
      await page.select('#language', 'en');
      await page.waitForSelector('#message[open]');
      assert.equal(await page.$eval('#message-caption', (c) => c.textContent), 'Язык');
      assert.equal(await page.$eval('#message-end', (b) => b.textContent), 'Отмена');
      assert.match(await page.$eval('#message-text', (t) => t.textContent), /вычислить снова/);
      await page.click('#message-end');
      await page.waitForFunction(() => !document.getElementById('message').open);
      assert.equal(await page.$eval('#language', (s) => s.value), 'ru');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
      assert.equal(await page.$eval('#page-3 .chart-box', (b) => b.dataset.state), 'computed');
      // OK opens the page again in the language chosen.
      await page.select('#language', 'en');
      await page.waitForSelector('#message[open]');
      await Promise.all([page.waitForNavigation(), page.click('#message-ok')]);
      await page.waitForSelector('#tab-0');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      // A study's box names its second button as before.
      await setField(page, 'R', '0,5');
      await tab(page, 5);
      await page.click('#buttons-5 .compute');
      // The first sizing's warning has OK alone; the sweep's can end the study.
      const second = await page.evaluate(async () => {
        const box = document.getElementById('message');
        const end = document.getElementById('message-end');
        for (;;) {
          await new Promise((r) => setTimeout(r, 0));
          if (!box.open) continue;
          if (!end.hidden) return end.textContent;
          document.getElementById('message-ok').click();
        }
      });
      assert.equal(second, 'Stop the study');
      await answerBoxes(page, 0);
    });

    test('axe-core finds no violation on any page or in the help, in English', async () => {
      await axeEveryPage(page);
      await setSize(page, 1100, 800);
    });
  });
}
