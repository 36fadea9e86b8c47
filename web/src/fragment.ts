// The eleven field texts in the link's fragment: "#L=2,7&L1=5&...". Each
// value is the text as typed, encoded except for its commas.

export function writeFragment(letters: string[], values: string[]): string {
  return letters.map((l, i) => `${l}=${encodeURIComponent(values[i]).replace(/%2C/gi, ',')}`).join('&');
}

// The texts the fragment gives, by letter; unknown keys and broken values are skipped.
export function readFragment(hash: string, letters: string[]): Map<string, string> {
  const found = new Map<string, string>();
  for (const part of hash.replace(/^#/, '').split('&')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    const key = part.slice(0, eq);
    if (!letters.includes(key)) continue;
    try {
      found.set(key, decodeURIComponent(part.slice(eq + 1)));
    } catch {
      // a malformed escape: the field keeps its text
    }
  }
  return found;
}
