// The status bar at the page's foot, and the live region that reads its
// news to screen readers.
import { h } from './dom';

export class StatusLine {
  readonly bar = h('footer', { class: 'status' });
  readonly live = h('div', { role: 'status', 'aria-live': 'polite', class: 'visually-hidden' });

  // A field's hint while the pointer or the focus is on the field; a screen
  // reader has it already as the field's description.
  showHint(text: string): void {
    this.bar.textContent = text;
  }

  clearHint(text: string): void {
    if (this.bar.textContent === text) this.bar.textContent = '';
  }

  // News for everyone: shown and read out.
  say(text: string): void {
    this.bar.textContent = text;
    this.announce(text);
  }

  // News for screen readers only.
  announce(text: string): void {
    this.live.textContent = text;
  }

  // An export's news, as say; it goes when another page is shown, if it is
  // still what the status line shows.
  tell(text: string): void {
    this.told = text;
    this.say(text);
  }

  withdrawTold(): void {
    if (this.told && this.bar.textContent === this.told) this.bar.textContent = '';
    this.told = '';
  }

  private told = '';
}

// Whether a study is running, and which: the pages refuse to change, the
// buttons wait.
export class Activity {
  private running_ = false;
  private readonly listeners: (() => void)[] = [];
  study = ''; // the running study's name, «V(L)»

  get running(): boolean {
    return this.running_;
  }

  set(on: boolean, study = ''): void {
    this.running_ = on;
    this.study = study;
    document.body.classList.toggle('busy', on);
    this.listeners.forEach((f) => f());
  }

  onChange(f: () => void): void {
    this.listeners.push(f);
  }
}
