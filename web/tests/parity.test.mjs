// Replays the parity sessions (tests/parity/sessions.json) in the page, in
// Debian's Chromium and Firefox ESR, reading what a user or a screen reader
// gets: the tabs, the fields by their labels, the buttons by their captions,
// the message box by its caption, text and buttons, the memos by their
// accessible names, the status bar, what is copied, saved and printed.
// Compares each transcript with the window's (tests/parity/window_sessions),
// the differences listed in tests/parity/differences.json excepted.
//
//   EARTHING_PAGE=<earthing.html> WINDOW_TRANSCRIPTS=<window.json> \
//     [PAGE_TRANSCRIPTS=<out.json>] BROWSERS=chromium node --test tests/parity.test.mjs
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { compare, readJson, readmeSection } from '../../tests/parity/compare.mjs';
import { close, launch, setSize } from './browsers.mjs';

const texts = JSON.parse(readFileSync(new URL('../../texts/texts.json', import.meta.url), 'utf8'));
const W = texts.web;
const pagePath = process.env.EARTHING_PAGE;
const windowPath = process.env.WINDOW_TRANSCRIPTS;
if (!pagePath || !windowPath) throw new Error('EARTHING_PAGE and WINDOW_TRANSCRIPTS must be set');
const pageUrl = pathToFileURL(pagePath).href;
const { sessions } = readJson('sessions.json');
const differences = readJson('differences.json');

const chosen = (process.env.BROWSERS ?? 'chromium,firefox').split(',');

const exportCaptions = { copy: W.copyPoints, csv: W.saveCsv, print: W.print };

// Before the page's own scripts: what the page hands to the clipboard, to
// a download and to the printer is kept where the driver reads it, as the
// user would find it there.
function recordHandOvers() {
  window.__handedOver = [];
  const keep = (what) => window.__handedOver.push(what);
  Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: async (text) => keep({ clipboard: text }) } });
  const blobs = new Map();
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = createObjectURL(blob);
    blobs.set(url, blob);
    return url;
  };
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download || !blobs.has(this.href)) return click.call(this);
    const name = this.download;
    blobs.get(this.href).arrayBuffer().then((bytes) => keep({ file: name, text: new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes) }));
  };
  window.print = () => keep({ print: true });
}

// In the page: the state a user reads after a step.
function shownState() {
  const selected = document.querySelector('[role=tab][aria-selected=true]');
  const memos = {};
  for (const area of document.querySelectorAll('textarea[aria-label]')) memos[area.getAttribute('aria-label')] = area.value;
  const visible = (e) => !e.disabled && e.offsetParent !== null;
  const editable = [...document.querySelectorAll('label')].filter((l) => l.htmlFor && visible(document.getElementById(l.htmlFor) ?? {})).map((l) => l.textContent);
  const panel = document.querySelector('[role=tabpanel]:not([hidden])');
  const buttons = [...(panel?.querySelectorAll('button') ?? [])].filter((b) => b.offsetParent !== null).map((b) => ({ caption: b.textContent, enabled: !b.disabled }));
  return { page: selected?.textContent ?? null, memos, editable, buttons };
}

// In the page: answers the boxes as they come, with `answers` in order (OK
// once they run out), until the page is idle; stops early, before the box,
// when the next answer is Esc, which the driver presses as a key.
async function answerBoxes({ answers, lookAt, shownBefore, exportCaptions }) {
  const box = document.querySelector('dialog');
  const seen = [];
  let whileOpen;
  // The status bar, the buttons of the page shown and which exports can be used.
  const look = () => {
    const panel = document.querySelector('[role=tabpanel]:not([hidden])');
    const shown = [...(panel?.querySelectorAll('button') ?? [])].filter((b) => b.offsetParent !== null);
    const exports = {};
    for (const [what, caption] of Object.entries(exportCaptions)) exports[what] = shown.some((b) => b.textContent === caption && !b.disabled);
    return { status: document.querySelector('footer')?.textContent ?? '', buttons: shown.map((b) => ({ caption: b.textContent, enabled: !b.disabled })), exports };
  };
  const buttons = () => [...box.querySelectorAll('button')].filter((b) => !b.hidden && b.offsetParent !== null);
  const busy = () => ['busy', 'asking'].some((c) => document.body.classList.contains(c)) || document.querySelector('[aria-busy=true]');
  const deadline = Date.now() + 240000;
  let idle = 0;
  while (Date.now() < deadline) {
    await new Promise((r) => setTimeout(r, 0));
    if (box?.open) {
      idle = 0;
      const answer = answers.length ? answers[0] : 'OK';
      seen.push({
        caption: document.getElementById(box.getAttribute('aria-labelledby'))?.textContent ?? '',
        text: document.getElementById(box.getAttribute('aria-describedby'))?.textContent ?? '',
        buttons: buttons().map((b) => b.textContent),
        answer,
      });
      if (shownBefore + seen.length === lookAt) whileOpen = look();
      if (answer === 'Esc') return { seen, escape: true, whileOpen };
      answers.shift();
      const button = buttons().find((b) => b.textContent === answer);
      if (!button) throw new Error(`the box has no button ${answer}`);
      button.click();
    } else if (!busy()) {
      if (++idle > 30) break;
    } else idle = 0;
  }
  return { seen, escape: false, whileOpen };
}

function answersOf(step) {
  return (step.answers ?? []).flatMap((a) => (Array.isArray(a) ? Array(a[1]).fill(a[0]) : [a]));
}

// The id of the field labelled `letter`.
const fieldId = (page, letter) => page.evaluate((letter) => [...document.querySelectorAll('label')].find((l) => l.textContent === letter)?.htmlFor, letter);

const visiblePanel = '[role=tabpanel]:not([hidden])';

async function play(page, step, dir) {
  const seen = { step };
  if ('field' in step) {
    const input = await page.$(`#${await fieldId(page, step.field)}`);
    if (await input.evaluate((i) => i.disabled || i.offsetParent === null)) seen.refused = 'the field cannot be edited';
    else {
      await input.click();
      await input.evaluate((i) => i.select());
      await page.keyboard.press('Delete');
      await page.keyboard.type(step.text);
    }
  } else if ('tab' in step) {
    await page.evaluate((i) => document.querySelectorAll('[role=tab]')[i].scrollIntoView(), step.tab);
    const tabs = await page.$$('[role=tab]');
    await tabs[step.tab].click();
  } else if ('key' in step) {
    if (step.at === 'tabs') await page.focus('[role=tab][aria-selected=true]');
    if (step.at === 'chart') await page.focus(`${visiblePanel} [role=slider]`);
    const keys = { Right: ['ArrowRight'], Left: ['ArrowLeft'], Home: ['Home'], End: ['End'], 'Ctrl+Tab': ['Control', 'Tab'], 'Ctrl+Shift+Tab': ['Control', 'Shift', 'Tab'] }[step.key];
    for (const k of keys) await page.keyboard.down(k);
    for (const k of keys.reverse()) await page.keyboard.up(k);
  } else if ('press' in step || 'export' in step) {
    const caption = step.press ?? exportCaptions[step.export];
    const button = await page.evaluateHandle(
      (panel, caption) => [...document.querySelectorAll(`${panel} button`)].find((b) => b.textContent === caption && b.offsetParent !== null) ?? null,
      visiblePanel, caption,
    );
    if (!(await button.evaluate((b) => b !== null))) seen.refused = 'no such button';
    else if (await button.evaluate((b) => b.disabled)) seen.refused = step.export ? 'the export is disabled' : 'the button is disabled';
    else {
      await page.evaluate(() => (window.__handedOver.length = 0));
      await button.click();
    }
  } else if ('hover' in step && step.hover !== 'ring') {
    await page.hover(`#${await fieldId(page, step.hover)}`);
  } else if ('hover' in step) {
    const at = await page.evaluate((panel) => {
      const ring = document.querySelector(`${panel} svg .optimum`);
      if (!ring) return null;
      const svg = ring.ownerSVGElement;
      const r = svg.getBoundingClientRect();
      const [, , w, h] = svg.getAttribute('viewBox').split(' ').map(Number);
      return { x: r.left + (Number(ring.getAttribute('cx')) * r.width) / w, y: r.top + (Number(ring.getAttribute('cy')) * r.height) / h };
    }, visiblePanel);
    if (!at) seen.ring = null;
    else {
      await page.mouse.move(at.x, at.y);
      // The read-out follows the pointer within a frame or two.
      await page.waitForFunction((panel, help) => ![help, null].includes(document.querySelector(`${panel} [role=slider]`)?.getAttribute('aria-valuetext') ?? null), { timeout: 5000 }, visiblePanel, W.chartHelp).catch(() => {});
      seen.ring = await page.$eval(`${visiblePanel} [role=slider]`, (s) => s.getAttribute('aria-valuetext'));
    }
  } else if (step.read === 'status') {
    seen.status = await page.$eval('footer', (f) => f.textContent);
  } else if (step.read === 'readout') {
    seen.readout = await page.$eval(`${visiblePanel} output`, (o) => o.textContent);
  } else throw new Error(`a step the driver does not know: ${JSON.stringify(step)}`);

  const answers = answersOf(step);
  seen.boxes = [];
  for (;;) {
    const { seen: boxes, escape, whileOpen } = await page.evaluate(answerBoxes, { answers, lookAt: step.lookAt ?? 0, shownBefore: seen.boxes.length, exportCaptions });
    seen.boxes.push(...boxes);
    if (whileOpen) seen.whileOpen = whileOpen;
    if (!escape) break;
    answers.shift();
    await page.keyboard.press('Escape');
  }

  if ('export' in step && !seen.refused) await handedOver(page, step.export, seen, dir);
  return { ...seen, ...(await page.evaluate(shownState)) };
}

// What an export handed over: the clipboard's text and the status bar, the
// file saved, or the report as printed (its text, as pdftotext reads it).
async function handedOver(page, what, seen, dir) {
  if (what === 'print') {
    await page.waitForFunction(() => window.__handedOver.some((h) => h.print));
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const pdf = join(dir, 'report.pdf');
    writeFileSync(pdf, await page.pdf({ format: 'A4' }));
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    seen.status = await page.$eval('footer', (f) => f.textContent);
    seen.text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ').trim();
    return;
  }
  const got = await page.waitForFunction(() => window.__handedOver.find((h) => !h.print), { timeout: 10000 }).then((h) => h.jsonValue());
  seen.status = await page.$eval('footer', (f) => f.textContent);
  Object.assign(seen, got);
}

for (const name of chosen) {
  describe(name, () => {
    let browser;
    const transcripts = {};
    before(async () => {
      browser = await launch(name);
    });
    after(async () => {
      await close(browser);
      if (process.env.PAGE_TRANSCRIPTS) writeFileSync(process.env.PAGE_TRANSCRIPTS, JSON.stringify(transcripts, null, 1));
    });

    test('the sessions replayed in the page', async () => {
      const dir = mkdtempSync(join(tmpdir(), 'earthing-parity-'));
      for (const session of sessions) {
        const page = await browser.newPage();
        await setSize(page, 1100, 800);
        await page.evaluateOnNewDocument(recordHandOvers);
        await page.goto(pageUrl);
        await page.waitForSelector('[role=tab]');
        const seen = (transcripts[session.name] = []);
        for (const step of session.steps) seen.push(await play(page, step, dir));
        await page.close();
      }
    });

    test('the page shows and tells what the window does, but for the differences listed', () => {
      const window = JSON.parse(readFileSync(windowPath, 'utf8'));
      const problems = compare(window, transcripts, differences.differences, name);
      if (problems.length) assert.fail(`${problems.length} differences:\n\n${problems.join('\n\n')}`);
    });
  });
}

test('the comparison finds what differs, and what is listed but does not', () => {
  const window = JSON.parse(readFileSync(windowPath, 'utf8'));
  const name = 'a refused text at a page change';
  const step = window[name].findIndex((s) => s.boxes.length);
  const printed = Object.entries(window).flatMap(([n, t]) => t.map((s, i) => [n, i, s])).find(([, , s]) => s.step.export === 'print');
  const cases = [
    ['a box with another text', (t) => (t[name][step].boxes[0].text += '!'), [], /step \d+, boxes\/0\/text/],
    ['a box more', (t) => t[name][step].boxes.push(t[name][step].boxes[0]), [], /step \d+, boxes/],
    ['another page shown', (t) => (t[name][0].page = 'V(F)'), [], /step 1, page/],
    ['a report with a word more', (t) => (t[printed[0]][printed[1]].text += ' Отчёт'), [], /text after/],
    ['a listed difference that does not occur', () => {}, [{ session: name, step: 1, at: 'page', reason: 'none' }], /no longer found/],
  ];
  for (const [what, change, listed, found] of cases) {
    const page = structuredClone(window);
    change(page);
    const problems = compare(window, page, listed, 'chromium');
    assert.equal(problems.length, 1, `${what}: ${problems.join('; ')}`);
    assert.match(problems[0], found, what);
  }
  assert.deepEqual(compare(window, structuredClone(window), [], 'chromium'), [], 'a transcript equals itself');
});

test('every session has a name of its own, and every listed difference a session', () => {
  const names = sessions.map((s) => s.name);
  assert.deepEqual(names.filter((n, i) => names.indexOf(n) !== i), []);
  assert.deepEqual(differences.differences.filter((d) => !names.includes(d.session)).map((d) => d.session), []);
});

test("the README's section on the differences is the list's", () => {
  const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
  assert.ok(readme.includes(readmeSection(differences)), 'node tests/parity/compare.mjs --readme prints the section');
});
