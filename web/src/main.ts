// The exercise's window as a page: the six pages with their tabs, the
// parameter panel, the message box, the study pages. Wires events to the
// store and renders from it.
import { drawChart, nearest, type Frame } from './chart';
import { model } from './client';
import { createDialog, message } from './dialog';
import { copyText, download, pngBlob, svgText } from './exports';
import { linkKeeper, readFragment, writeFragment } from './fragment';
import type { StudyEvent, StudyRun } from './model';
import { printedReport } from './report';
import { fill, T, W } from './texts';

// --- the store: the field texts and what each study page shows ---

// The model's defaults as the fields show them ("2,7"), the pages that edit
// each field, and the studies in the order of their pages, put in by the build.
declare const __DEFAULT_TEXTS__: string[];
declare const __EDITABLE_ON__: number[][];
declare const __STUDIES__: { kind: number; page: number; title: string }[];

const letters = T.parameters.map((p) => p.letter);
const fieldTexts: string[] = [...__DEFAULT_TEXTS__];
// The report the page prints, drawn from the model's document (report.ts).
let report: ReturnType<typeof printedReport>;
// The link follows the fields, once a frame at most.
const keepLink = linkKeeper(() => writeFragment(letters, fieldTexts));

interface StudyPage {
  kind: number;
  page: number;
  xs: number[];
  vs: number[];
  optimum: number;
  selected: number;
  computed: boolean; // a finished study whose results the exports and the report may use
  run: StudyRun | null; // the last finished study
  frame: Frame | null;
  drawnAt: number; // when its last study's curve was drawn (performance.now())
  drawTimes: { chart: number; memos: number }; // its last drawing's, ms (for web/bench.mjs)
}
const studies: StudyPage[] = __STUDIES__.map(({ kind, page }) => ({
  kind, page, xs: [], vs: [], optimum: -1, selected: -1, computed: false, run: null, frame: null, drawnAt: 0,
  drawTimes: { chart: 0, memos: 0 },
}));
let activePage = 0;
let busy = false;

// --- building the page ---

function h<K extends keyof HTMLElementTagNameMap>(tag: K, attrs: Record<string, string> = {}, text?: string): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

const tabs: HTMLButtonElement[] = [];
const panels: HTMLElement[] = [];
const inputs: HTMLInputElement[] = [];
const rows: HTMLElement[] = [];
let panel: HTMLElement;
let statusBar: HTMLElement;
let live: HTMLElement;
const compositionMemo = h('textarea', { id: 'composition', rows: '2', 'aria-label': W.compositionName });
const summaryMemos: HTMLTextAreaElement[] = [];
// width: the chart box's, as its ResizeObserver last gave it (0: not known).
const charts: { svg: SVGSVGElement; box: HTMLElement; width: number; readout: HTMLOutputElement; compute: HTMLButtonElement; exports: HTMLButtonElement[] }[] = [];

function lines(texts: readonly string[], cls: string): HTMLElement {
  const block = h('div', { class: cls });
  for (const line of texts) block.append(line ? h('p', {}, line) : h('p', { class: 'empty' }));
  return block;
}

function nextButton(page: number): HTMLElement | null {
  const caption = T.pages[page].next;
  if (!caption) return null;
  const b = h('button', { type: 'button', class: 'next' }, caption);
  b.addEventListener('click', () => showPage(page + 1));
  return b;
}

function build(): void {
  document.title = T.caption;
  document.documentElement.lang = W.lang;
  const header = h('header');
  header.append(h('h1', {}, T.caption));
  const tablist = h('div', { role: 'tablist', 'aria-label': W.pagesName, class: 'tabs' });
  T.pages.forEach((p, i) => {
    const tab = h('button', { type: 'button', role: 'tab', id: `tab-${i}`, 'aria-controls': `page-${i}` }, p.caption);
    tab.addEventListener('click', () => requestPage(i, 'click'));
    tab.addEventListener('keydown', (e) => tabKey(e, i));
    tabs.push(tab);
    tablist.append(tab);
  });
  header.append(tablist);

  const main = h('main');
  T.pages.forEach((_, i) => {
    const section = h('section', { role: 'tabpanel', id: `page-${i}`, 'aria-labelledby': `tab-${i}`, class: `page page-${i}` });
    panels.push(section);
    main.append(section);
  });
  // Page 0: the title.
  panels[0].append(lines(T.titleLines, 'memo title-memo'));
  // Page 1: the task.
  panels[1].append(lines(T.taskLines, 'memo task-memo'));
  // Page 2: the seasonal table.
  const s = T.seasonal;
  panels[2].append(h('p', { class: 'prompt', id: 'seasonal-prompt' }, s.prompt));
  const table = h('table', { class: 'seasonal', 'aria-describedby': 'seasonal-prompt' });
  const head1 = h('tr');
  const zone = h('th', { rowspan: '2', scope: 'col' });
  s.zoneHeading.forEach((part, i) => zone.append(...(i ? [h('br'), part] : [part])));
  head1.append(zone);
  head1.append(h('th', { colspan: '4', scope: 'colgroup' }, s.heading));
  const head2 = h('tr');
  for (const c of s.columnHeadings) head2.append(h('th', { scope: 'col' }, c));
  const thead = h('thead');
  thead.append(head1, head2);
  const tbody = h('tbody');
  s.zones.forEach((zone, r) => {
    const tr = h('tr');
    tr.append(h('th', { scope: 'row' }, zone));
    for (const column of s.columns) tr.append(h('td', {}, column[r]));
    tbody.append(tr);
  });
  table.append(thead, tbody);
  panels[2].append(table);
  // Pages 3 to 5: the studies.
  studies.forEach((st, k) => buildStudyPage(st, k));
  T.pages.forEach((_, i) => {
    const next = nextButton(i);
    const bar = panels[i].querySelector('.buttons') ?? panels[i].appendChild(h('div', { class: 'buttons' }));
    if (next) bar.append(next);
  });

  // The parameter panel.
  panel = h('aside', { 'aria-label': W.parametersName, class: 'parameters' });
  const form = h('form', { novalidate: '' });
  form.addEventListener('submit', (e) => e.preventDefault());
  T.parameters.forEach((p, i) => {
    const row = h('div', { class: 'field' });
    const id = `Edit_${p.letter}`;
    const label = h('label', { for: id }, p.letter);
    const input = h('input', {
      id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
      title: p.hint, 'aria-describedby': `hint-${p.letter}`,
    });
    input.value = fieldTexts[i];
    const hint = h('span', { id: `hint-${p.letter}`, class: 'hint' }, p.unit ? `${p.hint}, ${p.unit}` : p.hint);
    const unit = h('span', { class: 'unit', 'aria-hidden': 'true' }, p.unit);
    input.addEventListener('input', () => {
      fieldTexts[i] = input.value;
      keepLink();
    });
    input.addEventListener('change', () => void report.refresh());
    const showHint = () => (statusBar.textContent = p.hint);
    input.addEventListener('focus', showHint);
    input.addEventListener('mouseenter', showHint);
    row.append(label, input, unit, hint);
    inputs.push(input);
    rows.push(row);
    form.append(row);
  });
  panel.append(form);

  statusBar = h('footer', { class: 'status' });
  live = h('div', { role: 'status', 'aria-live': 'polite', class: 'visually-hidden' });
  const layout = h('div', { class: 'layout' });
  layout.append(main, panel);
  document.body.append(header, layout, statusBar, live, createDialog(), h('section', { id: 'report', class: 'report', 'aria-hidden': 'true' }));
}

function buildStudyPage(st: StudyPage, k: number): void {
  const section = panels[st.page];
  const study = T.studies[k];
  if (k === 0) {
    compositionMemo.value = '';
    section.append(fitted(compositionMemo));
  }
  const figure = h('figure', { class: 'chart' });
  const box = h('div', {
    class: 'chart-box', tabindex: '0', role: 'slider', 'aria-label': fill(W.chartName, study.title),
    'aria-valuemin': '0', 'aria-valuemax': '0', 'aria-valuenow': '0', 'aria-valuetext': W.notComputed,
    'aria-describedby': `help-${k}`,
  });
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('font-family', 'Arial, Helvetica, sans-serif');
  svg.setAttribute('font-size', '12');
  box.append(svg);
  const readout = h('output', { class: 'readout', id: `readout-${k}` }) as HTMLOutputElement;
  const help = h('p', { id: `help-${k}`, class: 'visually-hidden' }, W.chartHelp);
  figure.append(box, readout, help);
  section.append(figure);
  const summary = h('textarea', { class: 'summary', rows: '3', 'aria-label': fill(W.summaryName, study.page) });
  summaryMemos.push(summary);
  section.append(fitted(summary));
  const bar = h('div', { class: 'buttons' });
  const exportBar = h('div', { class: 'exports' });
  const actions: [string, () => void][] = [
    [W.copyPoints, () => void copyPoints(st)],
    [W.saveCsv, () => saveCsv(st)],
    [W.savePng, () => void savePng(st)],
    [W.saveSvg, () => saveSvg(st)],
    [W.print, () => void report.print()],
  ];
  const exportButtons = actions.map(([caption, act]) => {
    const b = h('button', { type: 'button' }, caption);
    b.addEventListener('click', act);
    exportBar.append(b);
    return b;
  });
  const compute = h('button', { type: 'button', class: 'compute' }, T.compute);
  compute.addEventListener('click', () => void computeStudy(st));
  bar.append(compute);
  section.append(exportBar, bar);
  charts.push({ svg, box, width: 0, readout, compute, exports: exportButtons });

  box.addEventListener('pointermove', (e) => pointAt(st, e));
  box.addEventListener('pointerdown', (e) => pointAt(st, e));
  box.addEventListener('keydown', (e) => chartKey(st, e));
}

// --- pages and fields ---

// Which fields a page lets the user edit, as the model's table says.
function editable(field: number, page: number): boolean {
  return __EDITABLE_ON__[field].includes(page);
}

function showPage(page: number): void {
  activePage = page;
  tabs.forEach((t, i) => {
    t.setAttribute('aria-selected', String(i === page));
    t.tabIndex = i === page ? 0 : -1;
  });
  panels.forEach((p, i) => (p.hidden = i !== page));
  panel.hidden = page === 0;
  document.body.classList.toggle('title-page', page === 0);
  inputs.forEach((input, i) => {
    input.disabled = !editable(i, page);
    rows[i].classList.toggle('disabled', input.disabled);
  });
  const study = studies.find((st) => st.page === page);
  if (study) drawStudy(study);
}

// Leaving a page by its tabs reads every field; leaving the task page also
// holds L, L1 and F to their limits. A refused text is shown, and the tab
// the user clicked still opens; a value out of its limits keeps the page.
async function requestPage(page: number, how: 'click' | 'key'): Promise<void> {
  if (page === activePage || busy) return;
  document.body.classList.add('asking');
  const answer = await (activePage === 1 ? model.check(fieldTexts) : model.read(fieldTexts)).finally(() =>
    document.body.classList.remove('asking'),
  );
  if (answer?.type === 'limits') {
    await message(answer.text, answer.caption);
    tabs[activePage].focus();
    return;
  }
  if (answer?.type === 'error') await message(answer.display, answer.caption);
  showPage(page);
  if (how === 'key') tabs[page].focus();
}

function tabKey(e: KeyboardEvent, i: number): void {
  const n = tabs.length;
  const to = { ArrowRight: (i + 1) % n, ArrowLeft: (i + n - 1) % n, Home: 0, End: n - 1 }[e.key];
  if (to === undefined) return;
  e.preventDefault();
  void requestPage(to, 'key');
}

// --- a study ---

function setBusy(on: boolean): void {
  busy = on;
  charts.forEach((c) => (c.compute.disabled = on));
  document.body.classList.toggle('busy', on);
  updateExports();
}

function updateExports(): void {
  studies.forEach((st, k) => charts[k].exports.forEach((b, j) => (b.disabled = busy || (j < 4 && !st.computed))));
}

// Applies one event of a study to its page.
function apply(st: StudyPage, e: StudyEvent): void {
  switch (e.type) {
    case 'composition':
      compositionMemo.value = e.text;
      break;
    case 'clear':
      st.xs = []; st.vs = []; st.optimum = -1; st.selected = -1; st.computed = false; st.run = null;
      break;
    case 'summary':
      summaryMemos[st.kind].value = e.text;
      break;
    default:
      break;
  }
}

async function computeStudy(st: StudyPage): Promise<void> {
  if (busy) return;
  setBusy(true);
  live.textContent = W.computing;
  try {
    const texts = fieldTexts.slice();
    const run = await model.run(st.kind, texts);
    let ended = false;
    // The points come apart from the events; each event says how many
    // came before it.
    let taken = 0;
    const take = (upTo: number) => {
      for (; run.points && taken < upTo; ++taken) {
        st.xs.push(run.points.x[taken]);
        st.vs.push(run.points.v[taken]);
      }
    };
    for (const e of run.events) {
      take(e.at ?? 0);
      if (e.type === 'warning') {
        drawStudy(st);
        const answer = await message(e.text, e.caption, e.endable);
        if (answer === 'end' && e.endable) {
          // The model runs the study again up to this warning and says
          // how far the curve came.
          const endRun = await model.end(e.index);
          const note = endRun?.events.find((ev) => ev.type === 'ended');
          summaryMemos[st.kind].value = note && note.type === 'ended' ? note.text : '';
          ended = true;
          break;
        }
      } else if (e.type === 'error') {
        drawStudy(st);
        await message(e.display, e.caption);
      } else {
        apply(st, e);
      }
    }
    if (!ended) take(run.points?.x.length ?? 0);
    const finished = run.outcome === 'finished' && !ended;
    if (finished) {
      st.run = run;
      st.optimum = run.optimumIndex ?? -1;
    }
    drawStudy(st);
    st.drawnAt = performance.now();
    if (finished) {
      // The texts of the points, for the read-out and the exports, come
      // once the curve is drawn: writing them takes longer than the study.
      Object.assign(run, await model.tables(st.kind));
      st.computed = true;
      live.textContent = fill(W.computed, T.studies[st.kind].page, st.xs.length);
    } else {
      live.textContent = '';
    }
    void report.refresh();
  } catch (error) {
    await message(fill(W.loadFailed, String(error)), T.errorCaption);
  } finally {
    setBusy(false);
  }
}

// A memo as high as its text, as wide as the page lets it be: its box
// holds a hidden copy of the text that sets the height (style.css), so
// that filling it reads no layout.
function fitted(memo: HTMLTextAreaElement): HTMLElement {
  const box = h('div', { class: 'memo-fit' });
  box.append(memo);
  return box;
}

function fit(memo: HTMLTextAreaElement): void {
  memo.parentElement!.dataset.value = memo.value;
}

function drawStudy(st: StudyPage): void {
  const c = charts[st.kind];
  if (panels[st.page].hidden) return;
  c.width ||= c.box.clientWidth;
  const width = Math.max(240, Math.floor(c.width || 400));
  const height = Math.round(Math.min(400, Math.max(220, width * 0.5)));
  const started = performance.now();
  st.frame = drawChart(c.svg, st, { title: T.studies[st.kind].title, xTitle: T.studies[st.kind].xTitle, yTitle: T.volumeAxis }, width, height);
  const drawn = performance.now();
  const n = st.xs.length;
  c.box.setAttribute('aria-valuemax', String(Math.max(0, n - 1)));
  c.box.setAttribute('aria-valuenow', String(Math.max(0, st.selected)));
  const text = st.selected >= 0 && st.run?.readouts ? st.run.readouts[st.selected] : n ? '' : W.notComputed;
  c.box.setAttribute('aria-valuetext', text || W.chartHelp);
  c.readout.textContent = text;
  fit(summaryMemos[st.kind]);
  if (st.kind === 0) fit(compositionMemo);
  st.drawTimes = { chart: drawn - started, memos: performance.now() - drawn };
}

function select(st: StudyPage, index: number): void {
  if (!st.run?.readouts || index < 0 || index >= st.xs.length) return;
  st.selected = index;
  drawStudy(st);
}

function pointAt(st: StudyPage, e: PointerEvent): void {
  if (!st.frame || !st.run) return;
  const rect = charts[st.kind].svg.getBoundingClientRect();
  const px = ((e.clientX - rect.left) / rect.width) * st.frame.width;
  select(st, nearest(st.xs, st.frame.fromPx(px)));
}

function chartKey(st: StudyPage, e: KeyboardEvent): void {
  const n = st.xs.length;
  if (!n || !st.run) return;
  const at = st.selected < 0 ? (st.optimum >= 0 ? st.optimum : 0) : st.selected;
  const to: Record<string, number> = {
    ArrowRight: at + 1, ArrowUp: at + 1, ArrowLeft: at - 1, ArrowDown: at - 1,
    PageUp: at + 10, PageDown: at - 10, Home: 0, End: n - 1, o: st.optimum, 'щ': st.optimum,
  };
  if (!(e.key in to)) return;
  e.preventDefault();
  select(st, Math.min(n - 1, Math.max(0, st.selected < 0 && e.key.startsWith('Arrow') ? at : to[e.key])));
}

// --- exports ---

function fileTitle(st: StudyPage): string {
  return T.studies[st.kind].title;
}

async function copyPoints(st: StudyPage): Promise<void> {
  if (!st.computed || !st.run?.clipboard) return;
  try {
    await copyText(st.run.clipboard);
    statusBar.textContent = fill(W.copied, fileTitle(st), st.xs.length);
  } catch (error) {
    statusBar.textContent = fill(W.copyFailed, String(error));
  }
  live.textContent = statusBar.textContent;
}

function saveCsv(st: StudyPage): void {
  if (!st.computed || !st.run?.csv) return;
  // The byte-order mark makes spreadsheet programs read the header as UTF-8.
  download(fileTitle(st) + '.csv', new Blob(['\ufeff' + st.run.csv], { type: 'text/csv;charset=utf-8' }));
}

function saveSvg(st: StudyPage): void {
  if (!st.computed) return;
  download(fileTitle(st) + '.svg', new Blob([svgText(charts[st.kind].svg)], { type: 'image/svg+xml' }));
}

async function savePng(st: StudyPage): Promise<void> {
  if (!st.computed) return;
  download(fileTitle(st) + '.png', await pngBlob(charts[st.kind].svg));
}

// --- start ---

function start(): void {
  const fromLink = readFragment(location.hash, letters);
  letters.forEach((l, i) => {
    const text = fromLink.get(l);
    if (text !== undefined) fieldTexts[i] = text;
  });
  build();
  inputs.forEach((input, i) => (input.value = fieldTexts[i]));
  showPage(0);
  updateExports();
  report = printedReport(document.getElementById('report')!, () => ({ texts: fieldTexts, computed: studies.map((s) => s.computed) }), model.report);
  model.onFailure((m) => void message(fill(W.loadFailed, m), T.errorCaption));
  window.addEventListener('hashchange', () => {
    const found = readFragment(location.hash, letters);
    letters.forEach((l, i) => {
      const text = found.get(l);
      if (text !== undefined) inputs[i].value = fieldTexts[i] = text;
    });
  });
  let resizing = 0;
  const resized = new ResizeObserver((entries) => {
    for (const e of entries) {
      const c = charts.find((chart) => chart.box === e.target);
      if (c) c.width = e.contentRect.width;
    }
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(() => activePage >= 3 && drawStudy(studies[activePage - 3]));
  });
  charts.forEach((c) => resized.observe(c.box));
  // The model loads while the user reads the title page.
  void model.parameters();
  (window as unknown as { earthing: unknown }).earthing = { studies, fieldTexts, model };
}

start();
