// Each language's texts, from the translation files the window is translated
// with (translations/earthing_<language>.ts): every text as written in
// Russian, with its text in the language. A text left unfinished is left out.
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

const xmlText = (s) =>
  s.replace(/&(#x[0-9a-f]+|#[0-9]+|lt|gt|quot|apos|amp);/gi, (all, e) => {
    if (e[0] === '#') return String.fromCodePoint(e[1] === 'x' || e[1] === 'X' ? parseInt(e.slice(2), 16) : Number(e.slice(1)));
    return { lt: '<', gt: '>', quot: '"', apos: "'", amp: '&' }[e.toLowerCase()];
  });

// { language: { russian text: its translation } }, the languages in order.
export function readTranslations() {
  const translationsDir = resolve(here, '../translations');
  const translations = {};
  for (const file of readdirSync(translationsDir).sort()) {
    const language = /^earthing_(\w+)\.ts$/.exec(file)?.[1];
    if (!language) continue;
    const table = {};
    const ts = readFileSync(resolve(translationsDir, file), 'utf8');
    for (const [, message] of ts.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([^<]*)<\/source>/.exec(message);
      const translation = /<translation>([^<]*)<\/translation>/.exec(message);
      if (!source || !translation) continue;
      const key = xmlText(source[1]);
      if (!(key in table)) table[key] = xmlText(translation[1]);
    }
    translations[language] = table;
  }
  return translations;
}
