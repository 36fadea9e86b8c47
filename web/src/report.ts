// The report the page prints: the document the model builds (the window's
// report, exercise/ReportDocument.h, as JSON), drawn in the window's order.
// Its charts are drawn at the window's report layout, 606 by 332 units over
// the printed width of 175 mm, so that their text of 11 units comes out at
// 9 pt whatever the size of the window. The document is asked for and drawn
// after a study, when a field's text is changed and before printing, never
// on each keystroke.

export interface ReportAxis {
  title: string;
  low: number;
  high: number;
  ticks: { value: number; label: string }[];
}

export interface ReportChart {
  title: string;
  x: ReportAxis;
  y: ReportAxis;
  optimum: number;
  xs: number[];
  vs: number[];
}

export interface ReportStudy {
  title: string;
  heading: string;
  computed: boolean;
  note: string;
  summary: string;
  optimum: string;
  chart?: ReportChart;
}

export interface ReportDocument {
  title: string;
  subtitle: string;
  date: string;
  parametersHeading: string;
  parameters: { letter: string; description: string; text: string; unit: string }[];
  compositionHeading: string;
  composition: string;
  compositionNote: string;
  studiesHeading: string;
  studies: ReportStudy[];
}

const NS = 'http://www.w3.org/2000/svg';
// The window's report chart: its size and plot area in its layout's pixels
// (report/ReportChart.cpp, exercise/ReportDocument.cpp).
const WIDTH = 606.3;
const HEIGHT = 331.6;
const PLOT = { left: 57.5, top: 25.5, width: 529.2, height: 265.1 };
const TEXT = 11; // the window's chart text, 9 pt on paper

function el(tag: string, attrs: Record<string, string | number> = {}, text?: string): Element {
  const e = tag === 'svg' || /^(rect|line|text|circle|g|path)$/.test(tag) ? document.createElementNS(NS, tag) : document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  if (text !== undefined) e.textContent = text;
  return e;
}

function chart(c: ReportChart): Element {
  const svg = el('svg', { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, 'font-size': TEXT, 'font-family': '"Liberation Sans", Arial, sans-serif', role: 'img', 'aria-label': c.title });
  const px = (x: number) => PLOT.left + ((x - c.x.low) / (c.x.high - c.x.low)) * PLOT.width;
  const py = (v: number) => PLOT.top + PLOT.height - ((v - c.y.low) / (c.y.high - c.y.low)) * PLOT.height;
  const bottom = PLOT.top + PLOT.height;
  svg.append(el('rect', { x: 0, y: 0, width: WIDTH, height: HEIGHT, fill: '#c0c0c0' }));
  svg.append(el('text', { x: WIDTH / 2, y: 17, 'text-anchor': 'middle' }, c.title));
  const grid = el('g', { stroke: '#fff', 'stroke-width': 0.6 });
  const labels = el('g', { fill: '#333' });
  for (const t of c.x.ticks) {
    const x = px(t.value);
    grid.append(el('line', { x1: x, x2: x, y1: PLOT.top, y2: bottom }));
    labels.append(el('text', { x, y: bottom + 14, 'text-anchor': 'middle' }, t.label));
  }
  for (const t of c.y.ticks) {
    const y = py(t.value);
    grid.append(el('line', { x1: PLOT.left, x2: PLOT.left + PLOT.width, y1: y, y2: y }));
    labels.append(el('text', { x: PLOT.left - 6, y: y + 4, 'text-anchor': 'end' }, t.label));
  }
  svg.append(grid, labels);
  svg.append(el('text', { x: PLOT.left + PLOT.width / 2, y: HEIGHT - 8, 'text-anchor': 'middle' }, c.x.title));
  const middle = PLOT.top + PLOT.height / 2;
  svg.append(el('text', { x: 14, y: middle, 'text-anchor': 'middle', transform: `rotate(-90 14 ${middle})` }, c.y.title));
  // The points as one path of dots, red as the window's.
  let dots = '';
  c.xs.forEach((x, i) => {
    const cx = px(x).toFixed(2);
    const cy = py(c.vs[i]).toFixed(2);
    dots += `M${cx} ${cy}m-2.5 0a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0-5 0`;
  });
  svg.append(el('path', { d: dots, fill: '#f00' }));
  if (c.optimum >= 0 && c.optimum < c.xs.length)
    svg.append(el('circle', { class: 'optimum', cx: px(c.xs[c.optimum]), cy: py(c.vs[c.optimum]), r: 6.5, fill: 'none', stroke: '#000080', 'stroke-width': 1.5 }));
  return svg;
}

// Draws `doc` into `section`, replacing what it held.
export function drawReport(section: Element, doc: ReportDocument): void {
  section.replaceChildren();
  section.append(el('h1', {}, doc.title), el('p', {}, doc.subtitle), el('p', {}, doc.date));
  section.append(el('h2', {}, doc.parametersHeading));
  const table = el('table', { class: 'report-parameters' });
  for (const p of doc.parameters) {
    const row = el('tr');
    row.append(el('th', { scope: 'row' }, p.letter), el('td', {}, p.description), el('td', {}, p.unit ? `${p.text} ${p.unit}` : p.text));
    table.append(row);
  }
  section.append(table);
  section.append(el('h2', {}, doc.compositionHeading), el('p', {}, doc.composition));
  if (doc.compositionNote) section.append(el('p', {}, doc.compositionNote));
  section.append(el('h2', {}, doc.studiesHeading));
  for (const s of doc.studies) {
    if (!s.computed || !s.chart) {
      section.append(el('p', {}, s.heading));
      continue;
    }
    const block = el('div', { class: 'report-study' });
    block.append(el('h3', {}, s.heading));
    if (s.note) block.append(el('p', {}, s.note));
    block.append(chart(s.chart), el('p', { class: 'report-summary' }, s.summary), el('p', { class: 'report-optimum' }, s.optimum));
    section.append(block);
  }
}

// "03.01.2027": today, as the report dates itself.
function today(): string {
  const d = new Date();
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()}`;
}

// Keeps `section` showing the document asked for with `ask` for what `state`
// gives (the fields' texts, which studies are computed). refresh() asks for
// it anew and draws it (after a study, when a field's text is changed);
// print() refreshes it, then prints, as Ctrl+P does: a text typed just
// before is in its notes. (The browser's menu prints the last one drawn.)
export function printedReport(
  section: Element,
  state: () => { texts: string[]; computed: boolean[] },
  ask: (texts: string[], computed: boolean[], date: string) => Promise<string>,
): { refresh(): Promise<void>; print(): Promise<void> } {
  let asked = 0;
  const refresh = async () => {
    const { texts, computed } = state();
    const mine = ++asked;
    const doc = JSON.parse(await ask([...texts], [...computed], today())) as ReportDocument;
    // An answer overtaken by a later question is not drawn.
    if (mine === asked) drawReport(section, doc);
  };
  const print = async () => {
    await refresh();
    window.print();
  };
  window.addEventListener('keydown', (e) => {
    if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && e.key.toLowerCase() === 'p') {
      e.preventDefault();
      void print();
    }
  });
  void refresh();
  return { refresh, print };
}
