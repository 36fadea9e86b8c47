// A study page: its chart with the read-out, its memos, its buttons and the
// results of its last study.
import { exportActions, type ExportAction } from './actions';
import { drawChart, nearest, type Frame, type Shift } from './chart';
import { model } from './client';
import { message, modelFailed } from './dialog';
import { focusLost, h } from './dom';
import type { StudyEvent, StudyRun } from './model';
import type { Activity, StatusLine } from './status';
import { countForm, fill, T, W } from './texts';

export interface StudyContext {
  texts(): string[]; // the eleven field texts now
  status: StatusLine;
  activity: Activity;
  print(): Promise<void>; // the report, printed
  studied(): void; // a study has ended, whichever way
}

// The chart's size for a box `width` pixels wide.
function chartSize(width: number): [number, number] {
  const w = Math.max(240, Math.floor(width || 400));
  return [w, Math.round(Math.min(400, Math.max(220, w * 0.5)))];
}

export class StudyPage {
  readonly title: string; // the chart's title, «V( L )»
  readonly name: string; // the page's, «V(L)», which names its files and its news
  // The points shown, the optimum's index and the point read out (-1: none).
  xs: Float32Array = new Float32Array(0);
  vs: Float32Array = new Float32Array(0);
  optimum = -1;
  selected = -1;
  computed = false; // a finished study whose results the exports and the report may use
  run: StudyRun | null = null; // the last finished study
  readouts: string[] = []; // the points' read-outs, once the model has written them
  composition: HTMLTextAreaElement | null = null;
  readonly box: HTMLElement;
  readonly svg: SVGSVGElement;
  readonly compute: HTMLButtonElement;
  readonly pngSize: [HTMLInputElement, HTMLInputElement];
  private readonly readout: HTMLOutputElement;
  private readonly summary: HTMLTextAreaElement;
  private readonly actionButtons = new Map<ExportAction, HTMLButtonElement>();
  private frame: Frame | null = null;
  private shift: Shift = { x: 0, y: 0 };
  private drag: { id: number; x: number; y: number; shift: Shift; moved: boolean } | null = null;
  private drawn = 0;
  private drawTimes = { chart: 0, memos: 0 }; // the last drawing's, ms
  private shownSize = chartSize(0);

  constructor(
    readonly kind: number,
    readonly section: HTMLElement,
    buttons: HTMLElement,
    private readonly ctx: StudyContext,
  ) {
    const study = T.studies[kind];
    this.title = study.title;
    this.name = study.page;
    if (kind === 0) {
      this.composition = h('textarea', { id: 'composition', rows: '2', 'aria-label': W.compositionName });
      section.append(fitted(this.composition));
    }
    const figure = h('figure', { class: 'chart' });
    this.box = h('div', {
      class: 'chart-box', tabindex: '0', role: 'slider', 'aria-label': fill(W.chartName, study.title),
      'aria-valuemin': '0', 'aria-valuemax': '0', 'aria-valuenow': '0', 'aria-valuetext': W.notComputed,
      'aria-describedby': `help-${kind}`, 'data-points': '0', 'data-state': 'none', 'data-drawn': '0',
    });
    this.svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    this.svg.setAttribute('aria-hidden', 'true');
    this.svg.setAttribute('font-family', 'Arial, Helvetica, sans-serif');
    this.svg.setAttribute('font-size', '12');
    this.box.append(this.svg);
    this.readout = h('output', { class: 'readout', id: `readout-${kind}` }) as HTMLOutputElement;
    figure.append(this.box, this.readout, h('p', { id: `help-${kind}`, class: 'visually-hidden' }, W.chartHelp));
    this.summary = h('textarea', { class: 'summary', rows: '3', 'aria-label': fill(W.summaryName, study.page) });
    section.append(figure, fitted(this.summary));

    const exportBar = h('div', { class: 'exports' });
    for (const action of exportActions) {
      const b = h('button', { type: 'button', 'data-action': action.id }, action.caption);
      if (action.keys) b.setAttribute('aria-keyshortcuts', action.keys);
      b.addEventListener('click', () => void this.act(action));
      this.actionButtons.set(action, b);
      exportBar.append(b);
    }
    // The PNG's size, folded away until asked for, as the window asks for it
    // only when told to.
    const size = h('details', { class: 'png-size' });
    // The fields are hidden too while folded, for every browser alike.
    const sides = h('div', { class: 'png-sides', hidden: '' });
    size.append(h('summary', {}, W.pngSize), sides);
    size.addEventListener('toggle', () => (sides.hidden = !size.open));
    this.pngSize = [W.pngWidth, W.pngHeight].map((label, i) => {
      const id = `png-${i ? 'height' : 'width'}-${kind}`;
      const input = h('input', { id, type: 'number', min: '16', max: '8000', step: '1', inputmode: 'numeric' });
      sides.append(h('label', { for: id }, label), input);
      return input;
    }) as [HTMLInputElement, HTMLInputElement];
    exportBar.append(size);
    this.compute = h('button', { type: 'button', class: 'compute' }, T.compute);
    this.compute.addEventListener('click', () => void this.runStudy());
    buttons.append(this.compute);
    section.append(exportBar);

    this.box.addEventListener('pointerdown', (e) => this.pointerDown(e));
    this.box.addEventListener('pointermove', (e) => this.pointerMove(e));
    this.box.addEventListener('pointerup', () => (this.drag = null));
    this.box.addEventListener('pointercancel', () => (this.drag = null));
    this.box.addEventListener('keydown', (e) => this.chartKey(e));
    ctx.activity.onChange(() => this.updateButtons());
    this.updateButtons();
  }

  // Whether an export action can be taken now.
  can(action: ExportAction): boolean {
    if (this.ctx.activity.running) return false;
    if (action.needs === 'finished') return this.computed;
    if (action.needs === 'points') return this.xs.length > 0;
    return true;
  }

  async act(action: ExportAction): Promise<void> {
    if (this.can(action)) await action.run(this, this.ctx);
  }

  updateButtons(): void {
    // While a study runs no page but its own is shown: the others' buttons
    // wait until it ends.
    if (this.ctx.activity.running && this.section.hidden) return;
    this.compute.disabled = this.ctx.activity.running;
    for (const [action, b] of this.actionButtons) b.disabled = !this.can(action);
  }

  // The chart box's width, as its ResizeObserver last gave it (0: not known).
  width = 0;

  // The chart's size on the screen, or when it was last shown.
  screenSize(): [number, number] {
    if (this.section.hidden) return this.shownSize;
    this.width ||= this.box.clientWidth;
    return chartSize(this.width);
  }

  // Draws the whole curve, unmoved and with no read-out mark, into `svg`.
  drawWhole(svg: SVGSVGElement, width: number, height: number): void {
    drawChart(svg, { xs: this.xs, vs: this.vs, optimum: this.optimum, selected: -1 }, this.chartTexts(), width, height);
  }

  showWholeCurve(): void {
    this.shift = { x: 0, y: 0 };
    this.draw();
  }

  draw(): void {
    if (this.section.hidden) return;
    const [width, height] = (this.shownSize = this.screenSize());
    const started = performance.now();
    this.frame = drawChart(this.svg, this, this.chartTexts(), width, height, this.shift);
    const drawn = performance.now();
    const n = this.xs.length;
    this.box.setAttribute('aria-valuemax', String(Math.max(0, n - 1)));
    this.box.setAttribute('aria-valuenow', String(Math.max(0, this.selected)));
    const text = this.selected >= 0 ? this.readouts[this.selected] ?? '' : n ? '' : W.notComputed;
    this.box.setAttribute('aria-valuetext', text || W.chartHelp);
    this.box.dataset.points = String(n);
    this.box.dataset.optimum = String(this.optimum);
    this.readout.textContent = text;
    fit(this.summary);
    if (this.composition) fit(this.composition);
    this.drawTimes = { chart: drawn - started, memos: performance.now() - drawn };
  }

  private chartTexts() {
    const study = T.studies[this.kind];
    return { title: study.title, xTitle: study.xTitle, yTitle: T.volumeAxis };
  }

  // Applies one event of a study to the page.
  private apply(e: StudyEvent): void {
    switch (e.type) {
      case 'composition':
        if (this.composition) this.composition.value = e.text;
        break;
      case 'clear':
        this.xs = this.vs = new Float32Array(0);
        this.optimum = this.selected = -1;
        this.computed = false;
        this.run = null;
        this.readouts = [];
        this.shift = { x: 0, y: 0 };
        break;
      case 'summary':
        this.summary.value = e.text;
        break;
      default:
        break;
    }
  }

  private async runStudy(): Promise<void> {
    const { activity, status } = this.ctx;
    if (activity.running) return;
    const asked = model.run(this.kind, this.ctx.texts());
    // A loaded model has answered before the browser could show anything,
    // so the page shows that a study runs only once it waits: for the model
    // to load, for a box, for the texts of the points.
    const waiting = () => {
      if (activity.running) return;
      activity.set(true, this.name);
      status.announce(W.computing);
      this.box.dataset.state = 'running';
    };
    if (!model.loaded()) waiting();
    let state = '';
    try {
      const run = await asked;
      let ended: StudyRun | null = null;
      // The points come apart from the events; each event says how many
      // came before it. From the clearing of the chart on, the page's
      // points are views of the run's.
      let taken = 0;
      let from = -1; // the first point after the clearing, once cleared
      const take = (upTo: number) => {
        if (!run.points || upTo <= taken) return;
        const { x, v } = run.points;
        if (from >= 0) [this.xs, this.vs] = [x.subarray(from, upTo), v.subarray(from, upTo)];
        else [this.xs, this.vs] = [joined(this.xs, x.subarray(taken, upTo)), joined(this.vs, v.subarray(taken, upTo))];
        taken = upTo;
      };
      for (const e of run.events) {
        take(e.at ?? 0);
        if (e.type === 'clear') from = taken;
        if (e.type === 'warning') {
          this.draw();
          waiting();
          const answer = await message(e.text, e.caption, e.endable);
          if (answer === 'end' && e.endable) {
            // The model runs the study again up to this warning and says
            // how far the curve came; its points can be read out.
            ended = await model.end(e.index);
            const note = ended?.events.find((ev) => ev.type === 'ended');
            this.summary.value = note?.type === 'ended' ? note.text : '';
            this.readouts = ended?.readouts ?? [];
            state = 'ended';
            break;
          }
        } else if (e.type === 'error') {
          this.draw();
          waiting();
          await message(e.display, e.caption);
          state = 'error';
        } else {
          this.apply(e);
        }
      }
      if (!ended) take(run.points?.x.length ?? 0);
      const finished = run.outcome === 'finished' && !ended;
      if (finished) {
        this.run = run;
        this.optimum = run.optimumIndex ?? -1;
      }
      this.draw();
      const drawn = performance.now();
      if (finished) {
        // The texts of the points, for the read-out and the exports, come
        // once the browser may show the curve: writing them takes longer
        // than the study.
        waiting();
        this.clicked(drawn);
        await new Promise((r) => setTimeout(r, 0));
        const tables = await model.tables(this.kind);
        Object.assign(run, tables);
        this.readouts = tables?.readouts ?? [];
        this.computed = true;
        status.announce(fill(W.computed[countForm(this.xs.length, tables?.pointsForm ?? 2)], T.studies[this.kind].page, this.xs.length));
      } else {
        this.clicked(drawn);
        status.announce('');
      }
      this.ctx.studied();
    } catch (error) {
      waiting();
      await modelFailed(error);
    } finally {
      // What the page shows now: a finished study (a refused text leaves it
      // so), one ended at a warning, one ended by an error, or none.
      this.box.dataset.state = this.computed ? 'computed' : state || 'none';
      activity.set(false);
      // The focus comes back to Вычислить, unless the user has taken it elsewhere.
      if (focusLost() || document.activeElement === this.compute) this.compute.focus();
    }
  }

  // For web/bench.mjs: the click's times (performance.now(), ms), until its
  // curve was drawn and until the page gave way to the browser; and a count
  // of the curves drawn.
  private clicked(drawn: number): void {
    this.box.dataset.timing = JSON.stringify({ ...model.timing.run, drawn, settled: performance.now(), ...this.drawTimes });
    this.box.dataset.drawn = String(++this.drawn);
  }

  private select(index: number): void {
    if (!this.readouts.length || index < 0 || index >= this.xs.length) return;
    this.selected = index;
    this.draw();
  }

  // The pointer's place in the chart's own pixels.
  private chartPoint(e: PointerEvent): [number, number] {
    const rect = this.svg.getBoundingClientRect();
    const scale = this.frame ? this.frame.width / rect.width : 1;
    return [(e.clientX - rect.left) * scale, (e.clientY - rect.top) * scale];
  }

  private pointAt(e: PointerEvent): void {
    if (!this.frame) return;
    this.select(nearest(this.xs, this.frame.fromPx(this.chartPoint(e)[0])));
  }

  private pointerDown(e: PointerEvent): void {
    if (!this.xs.length || e.button !== 0) return;
    this.drag = { id: e.pointerId, x: e.clientX, y: e.clientY, shift: { ...this.shift }, moved: false };
    this.pointAt(e);
  }

  // Hovering reads out the nearest point; dragging moves the curve.
  private pointerMove(e: PointerEvent): void {
    const d = this.drag;
    if (!d || d.id !== e.pointerId || !e.buttons || !this.frame) {
      this.pointAt(e);
      return;
    }
    if (!d.moved && Math.hypot(e.clientX - d.x, e.clientY - d.y) < 4) return;
    if (!d.moved) {
      d.moved = true;
      this.box.setPointerCapture?.(e.pointerId);
    }
    const rect = this.svg.getBoundingClientRect();
    const scale = this.frame.width / rect.width;
    const f = this.frame;
    const dx = f.fromPx(0) - f.fromPx((e.clientX - d.x) * scale);
    const dy = f.fromPy(0) - f.fromPy((e.clientY - d.y) * scale);
    this.shift = { x: d.shift.x + dx, y: d.shift.y + dy };
    this.draw();
  }

  private chartKey(e: KeyboardEvent): void {
    const n = this.xs.length;
    if (!n || !this.readouts.length || e.ctrlKey || e.altKey || e.metaKey) return;
    const at = this.selected < 0 ? (this.optimum >= 0 ? this.optimum : 0) : this.selected;
    // O is the optimum in any keyboard layout.
    const key = e.code === 'KeyO' ? 'o' : e.key;
    const to: Record<string, number> = {
      ArrowRight: at + 1, ArrowUp: at + 1, ArrowLeft: at - 1, ArrowDown: at - 1,
      PageUp: at + 10, PageDown: at - 10, Home: 0, End: n - 1, o: this.optimum,
    };
    if (!(key in to) || to[key] < 0) return;
    e.preventDefault();
    this.select(Math.min(n - 1, Math.max(0, this.selected < 0 && key.startsWith('Arrow') ? at : to[key])));
  }
}

function joined(a: Float32Array, b: Float32Array): Float32Array {
  const both = new Float32Array(a.length + b.length);
  both.set(a);
  both.set(b, a.length);
  return both;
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
