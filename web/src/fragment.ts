// The eleven field texts in the link's fragment: "#L=2,7&L1=5&...". Each
// value is the text as typed, encoded except for its commas; the page's
// language, when the link keeps one, after them ("&lang=en").

// The longest value a link gives a field: no number is written longer. A
// longer one is cut there and marked, so that reading it gives the box of a
// refused text, not some other number.
export const LINK_VALUE_LENGTH = 256;
export const CUT_MARK = '…';

export function writeFragment(letters: string[], values: string[], lang?: string): string {
  const fields = letters.map((l, i) => `${l}=${encodeURIComponent(values[i]).replace(/%2C/gi, ',')}`);
  return [...fields, ...(lang ? [`lang=${lang}`] : [])].join('&');
}

// A value cut to LINK_VALUE_LENGTH characters, the mark after it; a
// character of two UTF-16 units is kept whole or left out whole.
export function cutValue(text: string): string {
  if (text.length <= LINK_VALUE_LENGTH) return text;
  let end = LINK_VALUE_LENGTH;
  const last = text.charCodeAt(end - 1);
  if (last >= 0xd800 && last < 0xdc00) --end;
  return text.slice(0, end) + CUT_MARK;
}

// The texts the fragment gives, by letter, each cut as cutValue does;
// unknown keys and broken values are skipped.
export function readFragment(hash: string, letters: string[]): Map<string, string> {
  const found = new Map<string, string>();
  for (const part of hash.replace(/^#/, '').split('&')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    const key = part.slice(0, eq);
    if (!letters.includes(key)) continue;
    // An escape takes at most 12 characters (a 4-byte character): more
    // than that many of the encoded value cannot fall under the cut.
    const value = part.slice(eq + 1, eq + 1 + 12 * (LINK_VALUE_LENGTH + 1));
    try {
      found.set(key, cutValue(decodeURIComponent(value)));
    } catch {
      // a malformed escape: the field keeps its text
    }
  }
  return found;
}

// Keeps the link's fragment to the texts `write` gives, rewritten at most
// once a frame however often it is asked: answers the function that asks.
export function linkKeeper(write: () => string): () => void {
  let asked = false;
  return () => {
    if (asked) return;
    asked = true;
    requestAnimationFrame(() => {
      asked = false;
      history.replaceState(null, '', '#' + write());
    });
  };
}
