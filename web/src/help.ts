// The help: the window's help text with the page's own parts, in a box over
// the page, opened by F1 or its button on every page.
import { h } from './dom';
import { LANG, W } from './texts';

// The help's HTML in each language, made from the window's help text by
// the build.
declare const __HELP_HTML__: Record<string, string>;

export class Help {
  readonly button = h('button', { type: 'button', class: 'help-button', 'aria-keyshortcuts': 'F1' }, W.help);
  readonly box = h('dialog', { id: 'help', class: 'help', 'aria-labelledby': 'help-title' });
  private focusBefore: HTMLElement | null = null;

  constructor() {
    const content = h('div', { class: 'help-text', tabindex: '0', role: 'document', 'aria-labelledby': 'help-title' });
    content.innerHTML = __HELP_HTML__[LANG];
    const title = content.querySelector('h2');
    if (title) title.id = 'help-title';
    // Each cell knows its column's heading: on a phone a table's rows stand
    // one under another, each cell with its heading before it.
    for (const table of content.querySelectorAll('table')) {
      const headings = [...table.querySelectorAll('tr:first-child th')].map((th) => th.textContent ?? '');
      table.querySelector('tr')?.classList.add('headings');
      for (const row of table.querySelectorAll('tr'))
        row.querySelectorAll('td').forEach((td, i) => td.setAttribute('data-heading', headings[i] ?? ''));
    }
    const close = h('button', { type: 'button', class: 'help-close' }, W.close);
    close.addEventListener('click', () => this.box.close());
    const bar = h('div', { class: 'buttons' });
    bar.append(close);
    this.box.append(bar, content);
    this.box.addEventListener('close', () => this.focusBefore?.focus());
    this.button.addEventListener('click', () => this.open());
  }

  open(): void {
    if (this.box.open) return;
    this.focusBefore = document.activeElement as HTMLElement | null;
    this.box.showModal();
    (this.box.querySelector('.help-text') as HTMLElement).focus();
  }
}
