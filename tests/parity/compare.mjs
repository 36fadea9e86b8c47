// Compares the window's transcripts with the page's and renders the list of
// differences for the README. Used by web/tests/parity.test.mjs; run as
//
//   node tests/parity/compare.mjs --readme
//
// it prints the README's section "Where the window and the page differ".
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const here = new URL('.', import.meta.url);
export const readJson = (name) => JSON.parse(readFileSync(new URL(name, here), 'utf8'));

// The buttons the window has too: Start, Next and Compute. The page's
// export buttons are the window's chart menu, compared by what they export.
const texts = JSON.parse(readFileSync(new URL('../../texts/texts.json', here), 'utf8'));
const exerciseButtons = new Set([...texts.pages.map((p) => p.next).filter(Boolean), texts.compute]);

// What the media differ in by nature, taken out of both transcripts before
// they are compared (the README's section lists these too):
//  - a box shown several times in a row is one entry with its count;
//  - of the buttons of the page shown, Start, Next and Compute;
//  - a memo is recorded where its text changed, without the white space at
//    its end, which no one sees;
//  - the text of a printed report is compared word by word, its whitespace
//    (where lines and pages break) left out;
//  - a CSV's byte-order mark is told apart from its text;
//  - the folder of a saved file: the window's save dialog chooses one, the
//    page's browser keeps its downloads where it keeps them.
export function normalise(transcript) {
  let before = {};
  return transcript.map((seen) => {
    const out = { ...seen, boxes: runs(seen.boxes ?? []) };
    if (out.buttons) out.buttons = out.buttons.filter((b) => exerciseButtons.has(b.caption));
    if (out.whileOpen?.buttons) out.whileOpen = { ...out.whileOpen, buttons: out.whileOpen.buttons.filter((b) => exerciseButtons.has(b.caption)) };
    const memos = Object.fromEntries(Object.entries(seen.memos ?? {}).map(([name, text]) => [name, text.replace(/\s+$/, '')]));
    out.memos = Object.fromEntries(Object.entries(memos).filter(([name, text]) => text !== (before[name] ?? '')));
    before = memos;
    if (typeof out.status === 'string') out.status = out.status.replace(/(Сохранено: ).*[\\/]/, '$1');
    if (seen.step?.export === 'csv' && typeof out.text === 'string') {
      out.byteOrderMark = out.text.startsWith('\ufeff');
      out.text = out.text.replace(/^\ufeff/, '');
    }
    if (seen.step?.export === 'print' && typeof out.text === 'string') out.text = out.text.split(/\s+/).filter(Boolean);
    return out;
  });
}

function runs(boxes) {
  const out = [];
  for (const box of boxes) {
    const last = out[out.length - 1];
    const same = last && JSON.stringify({ ...last, times: undefined }) === JSON.stringify(box);
    if (same) last.times = (last.times ?? 1) + 1;
    else out.push({ ...box });
  }
  return out;
}

// Where two lists of words differ, as [the words before, a's words, b's
// words]: the longest common subsequence's gaps, each named by up to four
// words that come before it in both.
export function wordHunks(a, b) {
  const n = a.length;
  const m = b.length;
  const common = Array.from({ length: n + 1 }, () => new Uint16Array(m + 1));
  for (let i = n - 1; i >= 0; --i)
    for (let j = m - 1; j >= 0; --j)
      common[i][j] = a[i] === b[j] ? common[i + 1][j + 1] + 1 : Math.max(common[i + 1][j], common[i][j + 1]);
  const hunks = [];
  let i = 0;
  let j = 0;
  let same = [];
  while (i < n || j < m) {
    if (i < n && j < m && a[i] === b[j]) {
      same.push(a[i]);
      ++i;
      ++j;
      continue;
    }
    const fromA = [];
    const fromB = [];
    while ((i < n || j < m) && !(i < n && j < m && a[i] === b[j])) {
      if (j >= m || (i < n && common[i + 1][j] >= common[i][j + 1])) fromA.push(a[i++]);
      else fromB.push(b[j++]);
    }
    hunks.push([same.slice(-4).join(' '), fromA.join(' '), fromB.join(' ')]);
    same = [];
  }
  return hunks;
}

const isWords = (v) => Array.isArray(v) && v.every((w) => typeof w === 'string');

// Every place where `a` and `b` differ, as [path, a's value, b's value]; a
// path names the keys and indexes down to the first values that differ. A
// report's words differ by the passages that differ, each named
// "text after «the words before it»", with "(2)" and on where those words
// come before another passage too.
export function differencesOf(a, b, path = []) {
  if (JSON.stringify(a) === JSON.stringify(b)) return [];
  if (path[path.length - 1] === 'text' && isWords(a) && isWords(b)) {
    const named = new Map();
    return wordHunks(a, b).map(([before, x, y]) => {
      const count = (named.get(before) ?? 0) + 1;
      named.set(before, count);
      return [[...path.slice(0, -1), `text after «${before}»${count > 1 ? ` (${count})` : ''}`], x, y];
    });
  }
  const bothObjects = a && b && typeof a === 'object' && typeof b === 'object' && Array.isArray(a) === Array.isArray(b);
  if (!bothObjects || (Array.isArray(a) && a.length !== b.length)) return [[path, a, b]];
  const keys = [...new Set([...Object.keys(a), ...Object.keys(b)])];
  return keys.flatMap((k) => differencesOf(a[k], b[k], [...path, Array.isArray(a) ? Number(k) : k]));
}

// What a page lets the user do (its fields and buttons) is compared where
// both faces have just shown the same page: not where each shows another,
// which the page shown tells already, nor where neither has changed page.
export function samePageState(window, page) {
  let before = null;
  window.forEach((w, i) => {
    const p = page[i];
    if (!p) return;
    const now = [w.page, p.page];
    const shown = w.page === p.page && (!before || before[0] !== w.page || before[1] !== p.page);
    if (!shown)
      for (const seen of [w, p]) {
        delete seen.editable;
        delete seen.buttons;
      }
    before = now;
  });
}

// A difference as the list names it: the session, the step (counted from
// 1) and the path within the step's record.
const keyOf = (session, path) => JSON.stringify([session, path[0] + 1, path.slice(1).join('/')]);
const listedKey = (d) => JSON.stringify([d.session, d.step, d.at]);

// Checks the page's transcripts in `browser` against the window's. Returns
// the problems: each difference not listed (or listed with other values),
// and each listed one for this browser that no longer occurs.
export function compare(window, page, listed, browser) {
  const problems = [];
  const mine = listed.filter((d) => !d.browsers || d.browsers.includes(browser));
  const found = new Set();
  for (const session of Object.keys(window)) {
    if (!page[session]) {
      problems.push(`session "${session}": the page has no transcript`);
      continue;
    }
    const [w0, p0] = [normalise(window[session]), normalise(page[session])];
    samePageState(w0, p0);
    for (const [path, w, p] of differencesOf(w0, p0)) {
      const key = keyOf(session, path);
      const entry = mine.find((d) => listedKey(d) === key);
      const show = (v) => JSON.stringify(v)?.slice(0, 400);
      if (!entry) {
        problems.push(`session "${session}", step ${path[0] + 1}, ${path.slice(1).join('/') || 'the whole step'}:\n  window: ${show(w)}\n  page:   ${show(p)}`);
        continue;
      }
      found.add(key);
      for (const [face, value] of [['window', w], ['page', p]])
        if (face in entry && JSON.stringify(entry[face]) !== JSON.stringify(value))
          problems.push(`session "${session}", step ${entry.step}, ${entry.at}: listed with the ${face} showing ${show(entry[face])}, it shows ${show(value)}`);
    }
  }
  for (const d of mine)
    if (!found.has(listedKey(d)))
      problems.push(`listed, no longer found: session "${d.session}", step ${d.step}, ${d.at} (${d.reason})`);
  return problems;
}

// The README's section, from the list: what differs and why (once for all
// the places where it shows), then what the comparison leaves out.
export function readmeSection(differences) {
  const lines = ['## Where the window and the page differ', '', differences.about, ''];
  const said = new Set();
  for (const d of differences.differences) {
    const where = d.browsers ? ` (${d.browsers.join(', ')} only)` : '';
    const line = `- ${d.what}${where}. Why: ${d.reason}.`;
    if (!said.has(line)) lines.push(line);
    said.add(line);
  }
  lines.push('', differences.normalisedAbout, '');
  for (const n of differences.normalised) lines.push(`- ${n}`);
  return lines.map((line) => wrap(line)).join('\n') + '\n';
}

// A paragraph or a list item wrapped at 78 columns, as the README is.
function wrap(line) {
  const indent = line.startsWith('- ') ? '  ' : '';
  const out = [];
  let current = '';
  for (const word of line.split(' ')) {
    if (current && (current + ' ' + word).length > 78) {
      out.push(current);
      current = indent + word;
    } else current = current ? current + ' ' + word : word;
  }
  out.push(current);
  return out.join('\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url) && process.argv[2] === '--readme')
  process.stdout.write(readmeSection(readJson('differences.json')));
