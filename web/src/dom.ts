// Building the page's elements.

export function h<K extends keyof HTMLElementTagNameMap>(tag: K, attrs: Record<string, string> = {}, text?: string): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

// A memo's lines as paragraphs, an empty line keeping its height.
export function lines(texts: readonly string[], cls: string): HTMLElement {
  const block = h('div', { class: cls });
  for (const line of texts) block.append(line ? h('p', {}, line) : h('p', { class: 'empty' }));
  return block;
}

// Whether the focus is nowhere the user can use it: on the page's body, on a
// disabled or hidden control, or in a box just closed (the browser moves it
// to the body only at its next rendering).
export function focusLost(focused = document.activeElement as HTMLElement | null): boolean {
  return !focused || focused === document.body || !!focused.closest('dialog:not([open]), [hidden]') || (focused as HTMLButtonElement).disabled === true;
}
