// The panel of the eleven fields beside the pages, and the link that keeps
// their texts: "#L=2,7&L1=5&...", and the page's language when it names one.
import { h } from './dom';
import { copyText } from './exports';
import { linkKeeper, readFragment, writeFragment } from './fragment';
import type { StatusLine } from './status';
import { fill, LINK_LANG, T, W } from './texts';

const letters = T.parameters.map((p) => p.letter);

export class ParameterPanel {
  readonly element: HTMLElement;
  readonly inputs: HTMLInputElement[] = [];
  private readonly rows: HTMLElement[] = [];
  private readonly fieldTexts: string[];
  // The link follows the fields, once a frame at most.
  private readonly keepLink = linkKeeper(() => writeFragment(letters, this.fieldTexts, LINK_LANG));

  // editableOn: for each field, the pages that let the user edit it.
  constructor(defaults: readonly string[], private readonly editableOn: readonly number[][], private readonly status: StatusLine) {
    this.fieldTexts = [...defaults];
    this.element = h('aside', { 'aria-label': W.parametersName, class: 'parameters' });
    const form = h('form', { novalidate: '' });
    form.addEventListener('submit', (e) => e.preventDefault());
    T.parameters.forEach((p, i) => {
      const row = h('div', { class: 'field' });
      const id = `Edit_${p.letter}`;
      const input = h('input', {
        id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
        title: p.hint, 'aria-describedby': `hint-${p.letter}`,
      });
      input.addEventListener('input', () => {
        this.fieldTexts[i] = input.value;
        this.keepLink();
      });
      const show = () => status.showHint(p.hint);
      const clear = () => status.clearHint(p.hint);
      input.addEventListener('focus', show);
      input.addEventListener('mouseenter', show);
      input.addEventListener('blur', clear);
      input.addEventListener('mouseleave', () => document.activeElement !== input && clear());
      row.append(
        h('label', { for: id }, p.letter),
        input,
        h('span', { class: 'unit', 'aria-hidden': 'true' }, p.unit),
        h('span', { id: `hint-${p.letter}`, class: 'hint' }, p.unit ? `${p.hint}, ${p.unit}` : p.hint),
      );
      this.inputs.push(input);
      this.rows.push(row);
      form.append(row);
    });
    const copyLink = h('button', { type: 'button', class: 'copy-link' }, W.copyLink);
    copyLink.addEventListener('click', () => void this.copyLink());
    this.element.append(form, copyLink);
    this.readLink();
    window.addEventListener('hashchange', () => this.readLink());
  }

  // The eleven texts as typed, in panel order.
  texts(): string[] {
    return this.fieldTexts.slice();
  }

  setPage(page: number): void {
    this.element.hidden = page === 0;
    this.inputs.forEach((input, i) => {
      input.disabled = !this.editableOn[i].includes(page);
      this.rows[i].classList.toggle('disabled', input.disabled);
    });
  }

  firstEnabled(): HTMLInputElement | undefined {
    return this.inputs.find((input) => !input.disabled);
  }

  // The texts the link gives; a field the link leaves out keeps its text.
  private readLink(): void {
    const found = readFragment(location.hash, letters);
    letters.forEach((l, i) => {
      const text = found.get(l);
      if (text !== undefined) this.fieldTexts[i] = text;
      this.inputs[i].value = this.fieldTexts[i];
    });
  }

  private writeLink(lang = LINK_LANG): void {
    history.replaceState(null, '', '#' + writeFragment(letters, this.fieldTexts, lang));
  }

  // Opens the page again in the language `lang`, the fields as they stand.
  reopenIn(lang: string): void {
    this.writeLink(lang);
    location.reload();
  }

  private async copyLink(): Promise<void> {
    this.writeLink();
    try {
      await copyText(location.href);
      this.status.say(W.linkCopied);
    } catch (error) {
      this.status.say(fill(W.copyFailed, String(error)));
    }
  }
}
