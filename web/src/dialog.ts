// The message box: a modal dialog with a caption, a text and OK; an
// uneconomical warning at a sweep point also offers to end the study, and a
// question a way back (Esc chooses that there; elsewhere Esc closes the box
// like OK).
import { fill, T, W } from './texts';

export type Answer = 'ok' | 'end';

let box: HTMLDialogElement;
let captionEl: HTMLElement;
let textEl: HTMLElement;
let okButton: HTMLButtonElement;
let endButton: HTMLButtonElement;
let queue: Promise<unknown> = Promise.resolve();

export function createDialog(): HTMLDialogElement {
  box = document.createElement('dialog');
  box.id = 'message';
  box.setAttribute('aria-labelledby', 'message-caption');
  box.setAttribute('aria-describedby', 'message-text');
  box.innerHTML =
    '<h2 id="message-caption"></h2><p id="message-text" class="message-text"></p>' +
    '<div class="buttons"><button type="button" id="message-ok"></button>' +
    '<button type="button" id="message-end"></button></div>';
  captionEl = box.querySelector('#message-caption')!;
  textEl = box.querySelector('#message-text')!;
  okButton = box.querySelector('#message-ok')!;
  endButton = box.querySelector('#message-end')!;
  okButton.textContent = W.ok;
  endButton.textContent = T.messages.endStudy;
  // A click beside the open box (on what it covers) comes to the box.
  box.addEventListener('click', (e) => {
    if (e.target !== box) return;
    const r = box.getBoundingClientRect();
    const inside = e.clientX >= r.left && e.clientX <= r.right && e.clientY >= r.top && e.clientY <= r.bottom;
    if (!inside) outside?.();
  });
  return box;
}

let outside: (() => void) | null = null;

// What a click beside the open box does.
export function onClickBeside(handler: () => void): void {
  outside = handler;
}

// Brings the open box, if any, to the user: its first button takes the
// focus. Answers whether a box is open.
export function bringToFront(): boolean {
  if (!box.open) return false;
  okButton.focus();
  return true;
}

// Shows one box after any still open; resolves with the button chosen.
// `endLabel` names the second button where it is not the study's ending.
export function message(text: string, caption: string, endable = false, endLabel = T.messages.endStudy): Promise<Answer> {
  const shown = queue.then(
    () =>
      new Promise<Answer>((resolve) => {
        const focusBefore = document.activeElement as HTMLElement | null;
        captionEl.textContent = caption;
        textEl.textContent = text;
        endButton.hidden = !endable;
        endButton.textContent = endLabel;
        const finish = (answer: Answer) => {
          okButton.onclick = endButton.onclick = null;
          box.oncancel = null;
          box.close();
          focusBefore?.focus?.();
          resolve(answer);
        };
        okButton.onclick = () => finish('ok');
        endButton.onclick = () => finish('end');
        box.oncancel = (e) => {
          e.preventDefault();
          finish(endable ? 'end' : 'ok');
        };
        box.showModal();
        okButton.focus();
      }),
  );
  queue = shown;
  return shown;
}

// The box for a call the model could not answer: it could not be loaded.
export function modelFailed(error: unknown): Promise<Answer> {
  return message(fill(W.loadFailed, String(error)), T.errorCaption);
}
