// A study's curve as SVG: round ticks with decimal commas, the points in
// red, the optimum ringed, the point being read out marked. Drawn again
// from the points whenever they or the chart's width change, into the
// elements of the drawing before.

export interface Curve {
  xs: ArrayLike<number>;
  vs: ArrayLike<number>;
  optimum: number; // index of the optimum, -1 for none
  selected: number; // index of the point read out, -1 for none
}

export interface ChartTexts {
  title: string;
  xTitle: string;
  yTitle: string;
}

const NS = 'http://www.w3.org/2000/svg';
const MARGIN = { left: 64, right: 14, top: 30, bottom: 46 };
const RING = 7; // radius of the optimum's ring, px: the axes leave room for it
const DOT = 2.5; // radius of a point, px
// A circle of radius DOT drawn from its leftmost point, as two half arcs.
const DOT_ARCS = `a${DOT} ${DOT} 0 1 0 ${2 * DOT} 0a${DOT} ${DOT} 0 1 0 ${-2 * DOT} 0`;

export function comma(text: string): string {
  return text.replace('.', ',');
}

// `x.toFixed(2)`, twice as fast: the points' coordinates are 800 of them a
// drawing. |x| * 100 is rounded to the double nearest it, so it lies on
// the same side of each k + 0.5 (a double, below 2^52) as the exact
// product, unless it is k + 0.5 itself: then toFixed decides.
export function fixed2(x: number): string {
  const a = Math.abs(x) * 100;
  if (!(a < 1e15) || a % 1 === 0.5) return x.toFixed(2);
  const n = Math.round(a);
  const cents = n % 100;
  const text = (n - cents) / 100 + (cents < 10 ? '.0' : '.') + cents;
  return x < 0 ? '-' + text : text;
}

// Ticks at 1, 2 or 5 times a power of ten, about `count` of them over [lo, hi].
export function roundTicks(lo: number, hi: number, count: number): { ticks: number[]; decimals: number } {
  if (!(hi > lo)) {
    const pad = Math.abs(lo) > 0 ? Math.abs(lo) * 0.01 : 1;
    lo -= pad;
    hi += pad;
  }
  const raw = (hi - lo) / Math.max(1, count);
  const power = Math.pow(10, Math.floor(Math.log10(raw)));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= raw) ?? 10 * power;
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  const ticks: number[] = [];
  for (let t = Math.ceil(lo / step - 1e-9) * step; t <= hi + step * 1e-9; t += step)
    ticks.push(Number(t.toFixed(decimals)));
  return { ticks, decimals };
}

// An element of a chart kept from one drawing to the next, with the values
// its attributes and text were last given: a drawing changes only what
// moved, so that the browser restyles and lays out only that.
class Part {
  private readonly values: Record<string, string | number> = {};
  private text: string | undefined;

  constructor(readonly e: SVGElement) {}

  // A number is compared before it is written out: most stay as they were.
  set(attrs: Record<string, string | number>): this {
    for (const k in attrs) {
      const v = attrs[k];
      if (this.values[k] !== v) this.e.setAttribute(k, String((this.values[k] = v)));
    }
    return this;
  }

  say(text: string): this {
    if (this.text !== text) {
      const node = this.e.firstChild as Text | null;
      if (node) node.data = text;
      else this.e.textContent = text;
      this.text = text;
    }
    return this;
  }
}

const part = (name: string, attrs: Record<string, string | number> = {}) => new Part(document.createElementNS(NS, name)).set(attrs);

let clips = 0; // the clip paths' ids, one per chart

// The elements of one chart, in their order in it.
class ChartParts {
  readonly ground = part('rect', { x: 0, y: 0 });
  readonly plotArea = part('rect');
  readonly title = part('text');
  readonly xTitle = part('text');
  readonly yTitle = part('text');
  // The grid's lines, an axis's in one path: a new curve writes one
  // attribute for them, where a line each cost a write a line.
  readonly grid = part('g', { stroke: '#ccc', 'stroke-width': 1, fill: 'none' });
  readonly xLines = part('path');
  readonly yLines = part('path');
  readonly labels = part('g', { 'font-size': 11 });
  readonly ticks: Part[] = [];
  // A moved curve is cut at the plot's edges.
  readonly clip = part('clipPath', { id: `plot-${++clips}` });
  readonly clipArea = part('rect');
  readonly plot = part('g', { 'clip-path': `url(#${this.clip.e.id})` });
  readonly points = part('path', { class: 'points', fill: '#f00' });
  readonly optimum = part('circle', { class: 'optimum' });
  readonly cursorLine = part('line', { class: 'cursor' });
  readonly cursorDot = part('circle', { class: 'cursor' });
  // The start of each point's circle in the path, up to its Y, for the X
  // values and the scale they were written for: a new curve of the same
  // study has the same X values.
  private xs = new Float64Array(0);
  private xScale = '';
  private xWritten: string[] = [];
  private shownCurve: boolean | undefined; // whether the chart holds a curve
  private shownMarks = ''; // which marks the curve has
  private held: [Grid | null, Grid | null] = [null, null]; // the grids the parts were written for
  readonly xGrid = new AxisGrid();
  readonly yGrid = new AxisGrid();
  framing = ''; // the size and texts the frame was written for

  constructor(readonly svg: SVGSVGElement) {
    this.clip.e.append(this.clipArea.e);
    this.grid.e.append(this.xLines.e, this.yLines.e);
  }

  // Puts in the curve's elements, the optimum's ring and the read-out's
  // marks, or takes them out, as they are wanted; the rest stay.
  show(curve: boolean, optimum: boolean, cursor: boolean): void {
    if (curve !== this.shownCurve) {
      this.shownCurve = curve;
      const top = [this.ground, this.plotArea, this.title, this.xTitle, this.yTitle];
      if (curve) top.push(this.grid, this.labels, this.clip, this.plot);
      this.svg.replaceChildren(...top.map((p) => p.e));
    }
    const key = `${+optimum}${+cursor}`;
    if (key === this.shownMarks) return;
    this.shownMarks = key;
    const marks = [this.optimum, this.cursorLine, this.cursorDot];
    marks.forEach((p) => p.e.remove());
    if (this.points.e.parentNode !== this.plot.e) this.plot.e.prepend(this.points.e);
    this.plot.e.append(...marks.filter((p) => (p === this.optimum ? optimum : cursor)).map((p) => p.e));
  }

  xTexts(xs: ArrayLike<number>, write: (x: number) => string, scale: string): string[] {
    let same = scale === this.xScale && xs.length === this.xs.length;
    for (let i = 0; same && i < xs.length; ++i) same = xs[i] === this.xs[i];
    if (!same) {
      this.xs = Float64Array.from(xs);
      this.xScale = scale;
      this.xWritten = Array.from(this.xs, write);
    }
    return this.xWritten;
  }

  // The axes' grids: their lines, and their labels, the X axis's first,
  // made or taken out as their count changes; written unless they hold
  // that grid already.
  sized(x: Grid, y: Grid): void {
    fit(this.labels.e, this.ticks, x.labels.length + y.labels.length, 'text');
    const xHeld = this.held[0] === x;
    if (!xHeld) x.write(this.xLines, this.ticks, 0);
    // The Y axis's labels follow the X axis's: they stay only where those do.
    if (!xHeld || this.held[1] !== y) y.write(this.yLines, this.ticks, x.labels.length);
    this.held = [x, y];
  }
}

// One axis's grid: its lines as a path's data, and its labels.
class Grid {
  lines = '';
  readonly labels: [Record<string, string | number>, string][] = [];

  write(lines: Part, ticks: Part[], first: number): void {
    lines.set({ d: this.lines });
    this.labels.forEach(([attrs, text], i) => ticks[first + i].set(attrs).say(text));
  }
}

// An axis's grid over [lo, hi]: about `count` round ticks, those that fall
// within the plot's pixels `along` it, each with its line and its label.
function gridOf(lo: number, hi: number, count: number, toP: (v: number) => number, along: [number, number],
  line: (p: number) => string, place: (p: number) => Record<string, string | number>): Grid {
  const grid = new Grid();
  const { ticks, decimals } = roundTicks(lo, hi, count);
  for (const t of ticks) {
    const p = toP(t);
    if (p < along[0] - 0.5 || p > along[1] + 0.5) continue;
    grid.lines += line(p);
    grid.labels.push([place(p), comma(t.toFixed(decimals))]);
  }
  return grid;
}

// An axis's grid, kept while the axis's range and the plot's size stay.
class AxisGrid {
  private lo = NaN;
  private hi = NaN;
  private along = NaN;
  private across = NaN;
  private grid = new Grid();

  over(lo: number, hi: number, along: number, across: number, make: () => Grid): Grid {
    if (lo !== this.lo || hi !== this.hi || along !== this.along || across !== this.across) {
      [this.lo, this.hi, this.along, this.across] = [lo, hi, along, across];
      this.grid = make();
    }
    return this.grid;
  }
}

function fit(group: SVGElement, pool: Part[], count: number, name: string): void {
  while (pool.length < count) pool.push(part(name));
  const held = group.childElementCount;
  if (held > count) for (let i = held; i > count; --i) group.lastElementChild!.remove();
  else for (let i = held; i < count; ++i) group.append(pool[i].e);
}

const charts = new WeakMap<SVGSVGElement, ChartParts>();

export interface Frame {
  width: number;
  height: number;
  toPx(x: number): number;
  fromPx(px: number): number;
  fromPy(py: number): number;
}

// How far the user has moved the curve, in the swept value and in V.
export interface Shift {
  x: number;
  y: number;
}

function range(values: ArrayLike<number>): [number, number] {
  let lo = Infinity;
  let hi = -Infinity;
  for (let i = 0; i < values.length; ++i) {
    const v = values[i];
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  return [lo, hi];
}

// Draws the curve into `svg` at `width` x `height` pixels, moved by `shift`;
// answers the frame that maps the swept values to pixels, for the read-out.
// The chart's elements stay from one drawing to the next: only their
// places and texts change.
export function drawChart(svg: SVGSVGElement, curve: Curve, texts: ChartTexts, width: number, height: number, shift: Shift = { x: 0, y: 0 }): Frame {
  let c = charts.get(svg);
  if (!c) charts.set(svg, (c = new ChartParts(svg)));
  if (svg.getAttribute('width') !== String(width) || svg.getAttribute('height') !== String(height)) {
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('width', String(width));
    svg.setAttribute('height', String(height));
  }
  const plotW = Math.max(10, width - MARGIN.left - MARGIN.right);
  const plotH = Math.max(10, height - MARGIN.top - MARGIN.bottom);
  const n = curve.xs.length;
  let x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (n > 0) {
    [x0, x1] = range(curve.xs);
    [y0, y1] = range(curve.vs);
    if (!(x1 > x0)) { x0 -= 0.5; x1 += 0.5; }
    if (!(y1 > y0)) { const p = Math.abs(y0) > 0 ? Math.abs(y0) * 0.01 : 1; y0 -= p; y1 += p; }
    // Room for the optimum's ring at every edge.
    const px = ((x1 - x0) * RING) / Math.max(1, plotW - 2 * RING);
    const py = ((y1 - y0) * RING) / Math.max(1, plotH - 2 * RING);
    x0 -= px; x1 += px; y0 -= py; y1 += py;
    x0 += shift.x; x1 += shift.x; y0 += shift.y; y1 += shift.y;
  }
  const toPx = (x: number) => MARGIN.left + ((x - x0) / (x1 - x0)) * plotW;
  const toPy = (y: number) => MARGIN.top + plotH - ((y - y0) / (y1 - y0)) * plotH;
  const fromPx = (px: number) => x0 + ((px - MARGIN.left) / plotW) * (x1 - x0);
  const fromPy = (py: number) => y0 + ((MARGIN.top + plotH - py) / plotH) * (y1 - y0);

  const hasOptimum = n > 0 && curve.optimum >= 0 && curve.optimum < n;
  const hasCursor = n > 0 && curve.selected >= 0 && curve.selected < n;
  c.show(n > 0, hasOptimum, hasCursor);
  // What hangs on the chart's size and texts alone is written when they change.
  const framing = `${width} ${height}\n${texts.title}\n${texts.xTitle}\n${texts.yTitle}`;
  if (framing !== c.framing) {
    c.framing = framing;
    c.ground.set({ width, height, fill: '#d9d9d9' });
    c.plotArea.set({ x: MARGIN.left, y: MARGIN.top, width: plotW, height: plotH, fill: '#fff', stroke: '#000' });
    c.title.set({ x: width / 2, y: 19, 'text-anchor': 'middle', 'font-weight': 'bold', 'font-size': 14, class: 'chart-title' }).say(texts.title);
    c.xTitle.set({ x: MARGIN.left + plotW / 2, y: height - 8, 'text-anchor': 'middle' }).say(texts.xTitle);
    c.yTitle.set({ x: 14, y: MARGIN.top + plotH / 2, 'text-anchor': 'middle', transform: `rotate(-90 14 ${MARGIN.top + plotH / 2})` }).say(texts.yTitle);
    c.clipArea.set({ x: MARGIN.left, y: MARGIN.top, width: plotW, height: plotH });
  }
  if (n === 0) return { width, height, toPx, fromPx, fromPy };

  // The grid's lines and labels, the X axis's first; an axis whose range
  // and length stay keeps its own.
  const xGrid = c.xGrid.over(x0, x1, plotW, plotH, () =>
    gridOf(x0, x1, Math.max(2, Math.floor(plotW / 70)), toPx, [MARGIN.left, MARGIN.left + plotW],
      (p) => `M${p} ${MARGIN.top}V${MARGIN.top + plotH}`, (p) => ({ x: p, y: MARGIN.top + plotH + 15, 'text-anchor': 'middle' })));
  const yGrid = c.yGrid.over(y0, y1, plotH, plotW, () =>
    gridOf(y0, y1, Math.max(2, Math.floor(plotH / 40)), toPy, [MARGIN.top, MARGIN.top + plotH],
      (p) => `M${MARGIN.left} ${p}H${MARGIN.left + plotW}`, (p) => ({ x: MARGIN.left - 5, y: p + 4, 'text-anchor': 'end' })));
  c.sized(xGrid, yGrid);
  // The points as one path of circles: one element to build and lay out,
  // where an element per point cost more than the study.
  const xTexts = c.xTexts(curve.xs, (x) => `M${fixed2(toPx(x) - DOT)} `, `${x0} ${x1} ${plotW}`);
  let dots = '';
  for (let i = 0; i < n; ++i) dots += xTexts[i] + fixed2(toPy(curve.vs[i])) + DOT_ARCS;
  c.points.set({ d: dots });
  if (hasOptimum)
    c.optimum.set({ cx: toPx(curve.xs[curve.optimum]), cy: toPy(curve.vs[curve.optimum]), r: RING, fill: 'none', stroke: '#0000c0', 'stroke-width': 2 });
  if (hasCursor) {
    const sx = toPx(curve.xs[curve.selected]);
    const sy = toPy(curve.vs[curve.selected]);
    c.cursorLine.set({ x1: sx, x2: sx, y1: MARGIN.top, y2: MARGIN.top + plotH, stroke: '#000', 'stroke-dasharray': '3 3' });
    c.cursorDot.set({ cx: sx, cy: sy, r: 4.5, fill: 'none', stroke: '#000', 'stroke-width': 1.5 });
  }
  return { width, height, toPx, fromPx, fromPy };
}

// The index of the point whose X lies nearest `x`.
export function nearest(xs: ArrayLike<number>, x: number): number {
  let best = -1;
  let distance = Infinity;
  for (let i = 0; i < xs.length; ++i) {
    const d = Math.abs(xs[i] - x);
    if (d < distance) { distance = d; best = i; }
  }
  return best;
}
