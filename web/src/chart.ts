// A study's curve as SVG: round ticks with decimal commas, the points in
// red, the optimum ringed, the point being read out marked. Drawn afresh
// from the points whenever they or the chart's width change.

export interface Curve {
  xs: number[];
  vs: number[];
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

function el(name: string, attrs: Record<string, string | number>, text?: string): SVGElement {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  if (text !== undefined) e.textContent = text;
  return e;
}

let clips = 0; // the clip paths' ids, one per drawing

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

// Draws the curve into `svg` at `width` x `height` pixels, moved by `shift`;
// answers the frame that maps the swept values to pixels, for the read-out.
export function drawChart(svg: SVGSVGElement, curve: Curve, texts: ChartTexts, width: number, height: number, shift: Shift = { x: 0, y: 0 }): Frame {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  svg.setAttribute('width', String(width));
  svg.setAttribute('height', String(height));
  const plotW = Math.max(10, width - MARGIN.left - MARGIN.right);
  const plotH = Math.max(10, height - MARGIN.top - MARGIN.bottom);
  const n = curve.xs.length;
  let x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (n > 0) {
    x0 = Math.min(...curve.xs);
    x1 = Math.max(...curve.xs);
    y0 = Math.min(...curve.vs);
    y1 = Math.max(...curve.vs);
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

  svg.append(el('rect', { x: 0, y: 0, width, height, fill: '#d9d9d9' }));
  svg.append(el('rect', { x: MARGIN.left, y: MARGIN.top, width: plotW, height: plotH, fill: '#fff', stroke: '#000' }));
  svg.append(el('text', { x: width / 2, y: 19, 'text-anchor': 'middle', 'font-weight': 'bold', 'font-size': 14, class: 'chart-title' }, texts.title));
  svg.append(el('text', { x: MARGIN.left + plotW / 2, y: height - 8, 'text-anchor': 'middle' }, texts.xTitle));
  svg.append(el('text', { x: 14, y: MARGIN.top + plotH / 2, 'text-anchor': 'middle', transform: `rotate(-90 14 ${MARGIN.top + plotH / 2})` }, texts.yTitle));

  if (n > 0) {
    const grid = el('g', { stroke: '#ccc', 'stroke-width': 1 });
    const labels = el('g', { 'font-size': 11 });
    const xt = roundTicks(x0, x1, Math.max(2, Math.floor(plotW / 70)));
    for (const t of xt.ticks) {
      const p = toPx(t);
      if (p < MARGIN.left - 0.5 || p > MARGIN.left + plotW + 0.5) continue;
      grid.append(el('line', { x1: p, x2: p, y1: MARGIN.top, y2: MARGIN.top + plotH }));
      labels.append(el('text', { x: p, y: MARGIN.top + plotH + 15, 'text-anchor': 'middle' }, comma(t.toFixed(xt.decimals))));
    }
    const yt = roundTicks(y0, y1, Math.max(2, Math.floor(plotH / 40)));
    for (const t of yt.ticks) {
      const p = toPy(t);
      if (p < MARGIN.top - 0.5 || p > MARGIN.top + plotH + 0.5) continue;
      grid.append(el('line', { x1: MARGIN.left, x2: MARGIN.left + plotW, y1: p, y2: p }));
      labels.append(el('text', { x: MARGIN.left - 5, y: p + 4, 'text-anchor': 'end' }, comma(t.toFixed(yt.decimals))));
    }
    svg.append(grid, labels);
    // A moved curve is cut at the plot's edges.
    const clip = `plot-${++clips}`;
    const clipPath = el('clipPath', { id: clip });
    clipPath.append(el('rect', { x: MARGIN.left, y: MARGIN.top, width: plotW, height: plotH }));
    svg.append(clipPath);
    const plot = el('g', { 'clip-path': `url(#${clip})` });
    svg.append(plot);
    // The points as one path of circles: one element to build and lay out,
    // where an element per point cost more than the study.
    const dots: string[] = new Array(n);
    for (let i = 0; i < n; ++i)
      dots[i] = `M${(toPx(curve.xs[i]) - DOT).toFixed(2)} ${toPy(curve.vs[i]).toFixed(2)}${DOT_ARCS}`;
    plot.append(el('path', { class: 'points', fill: '#f00', d: dots.join('') }));
    if (curve.optimum >= 0 && curve.optimum < n)
      plot.append(el('circle', { class: 'optimum', cx: toPx(curve.xs[curve.optimum]), cy: toPy(curve.vs[curve.optimum]), r: RING, fill: 'none', stroke: '#0000c0', 'stroke-width': 2 }));
    if (curve.selected >= 0 && curve.selected < n) {
      const sx = toPx(curve.xs[curve.selected]);
      const sy = toPy(curve.vs[curve.selected]);
      plot.append(el('line', { class: 'cursor', x1: sx, x2: sx, y1: MARGIN.top, y2: MARGIN.top + plotH, stroke: '#000', 'stroke-dasharray': '3 3' }));
      plot.append(el('circle', { class: 'cursor', cx: sx, cy: sy, r: 4.5, fill: 'none', stroke: '#000', 'stroke-width': 1.5 }));
    }
  }
  return { width, height, toPx, fromPx, fromPy };
}

// The index of the point whose X lies nearest `x`.
export function nearest(xs: number[], x: number): number {
  let best = -1;
  let distance = Infinity;
  for (let i = 0; i < xs.length; ++i) {
    const d = Math.abs(xs[i] - x);
    if (d < distance) { distance = d; best = i; }
  }
  return best;
}
