// The six pages behind their tabs, and the rules of leaving a page: by a
// tab click or the arrow keys every field is read, a refused text is shown
// and the page still changes; by Ctrl+Tab a refused text keeps the page, as
// the window's keyboard page change does; leaving the task page also holds
// L, L1 and F to their limits, which always keeps the page. Далее and
// Приступить change the page without reading anything.
import { model } from './client';
import { message, modelFailed } from './dialog';
import { focusLost, h } from './dom';
import type { Activity } from './status';
import { T, W } from './texts';

export type How = 'click' | 'arrow' | 'ctrlTab' | 'button';

export interface PagesContext {
  texts(): string[];
  activity: Activity;
  // A page change asked for while a study runs.
  refused(): void;
  // The page now shown: its fields and its chart follow.
  shown(page: number): void;
  // Where the focus goes on a page opened by Далее or Приступить.
  firstControl(page: number): HTMLElement | undefined;
}

export class Pages {
  readonly tablist: HTMLElement;
  readonly tabs: HTMLButtonElement[] = [];
  readonly panels: HTMLElement[] = [];
  // Each page's row of buttons (Далее and, on a study page, Вычислить).
  readonly buttonBars: HTMLElement[] = [];
  active = 0;

  constructor(private readonly ctx: PagesContext) {
    this.tablist = h('div', { role: 'tablist', 'aria-label': W.pagesName, class: 'tabs' });
    T.pages.forEach((p, i) => {
      const tab = h('button', { type: 'button', role: 'tab', id: `tab-${i}`, 'aria-controls': `page-${i}` }, p.caption);
      tab.addEventListener('click', () => void this.request(i, 'click'));
      tab.addEventListener('keydown', (e) => this.arrowKey(e, i));
      this.tabs.push(tab);
      this.tablist.append(tab);
      const panel = h('section', { role: 'tabpanel', id: `page-${i}`, 'aria-labelledby': `tab-${i}`, class: `page page-${i}`, tabindex: '-1' });
      this.panels.push(panel);
      this.buttonBars.push(h('div', { class: 'buttons', id: `buttons-${i}` }));
    });
  }

  // Puts each page's Далее at the end of its button row.
  addNextButtons(): void {
    T.pages.forEach((p, i) => {
      if (p.next) {
        const next = h('button', { type: 'button', class: 'next' }, p.next);
        next.addEventListener('click', () => this.next(i));
        this.buttonBars[i].append(next);
      }
      if (this.buttonBars[i].childElementCount) this.panels[i].append(this.buttonBars[i]);
    });
  }

  show(page: number): void {
    this.active = page;
    this.tabs.forEach((t, i) => {
      t.setAttribute('aria-selected', String(i === page));
      t.tabIndex = i === page ? 0 : -1;
    });
    this.panels.forEach((p, i) => (p.hidden = i !== page));
    this.buttonBars.forEach((b, i) => (b.hidden = i !== page));
    document.body.classList.toggle('title-page', page === 0);
    this.ctx.shown(page);
  }

  async request(page: number, how: How): Promise<void> {
    if (this.ctx.activity.running) {
      this.ctx.refused();
      return;
    }
    if (page === this.active) return;
    const texts = this.ctx.texts();
    document.body.classList.add('asking');
    let answer;
    try {
      answer = await (this.active === 1 ? model.check(texts) : model.read(texts));
    } catch (error) {
      // A model that could not load reads nothing: the page stays, and says why.
      await modelFailed(error);
      return;
    } finally {
      document.body.classList.remove('asking');
    }
    if (answer?.type === 'limits') {
      await message(answer.text, answer.caption);
      this.tabs[this.active].focus();
      return;
    }
    if (answer?.type === 'error') {
      await message(answer.display, answer.caption);
      if (how === 'ctrlTab') return;
    }
    this.show(page);
    // The focus stays where it was while that is still there to use; else
    // it goes to the new page's tab.
    if (how === 'arrow' || focusLost()) this.tabs[page].focus();
  }

  // Ctrl+Tab and Ctrl+Shift+Tab: the next and the previous page, round.
  step(by: 1 | -1): void {
    const n = this.tabs.length;
    void this.request((this.active + by + n) % n, 'ctrlTab');
  }

  private next(from: number): void {
    this.show(from + 1);
    (this.ctx.firstControl(from + 1) ?? this.panels[from + 1]).focus();
  }

  private arrowKey(e: KeyboardEvent, i: number): void {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const n = this.tabs.length;
    const to = { ArrowRight: (i + 1) % n, ArrowLeft: (i + n - 1) % n, Home: 0, End: n - 1 }[e.key];
    if (to === undefined) return;
    e.preventDefault();
    void this.request(to, 'arrow');
  }
}
