// Every text of the exercise, from the file the window's texts come from too,
// in the page's language: the link's `lang=` first, then the browser's
// languages, Russian, the language the texts are written in, otherwise.
import data from '../../texts/texts.json';

// Each language's table of translations/earthing_<language>.ts (build.mjs):
// the Russian text with its text in the language.
declare const __TRANSLATIONS__: Record<string, Record<string, string>>;

export const SOURCE_LANGUAGE = 'ru';
export const LANGUAGES = [SOURCE_LANGUAGE, ...Object.keys(__TRANSLATIONS__)];

// The language a link and the browser's preferences ask for: the link's
// `lang=`, when there is such a language, else the first of `preferred`
// ("en-GB" counts as "en") there is, else Russian.
const linkLanguage = (hash: string) => /(?:^#?|&)lang=([^&]*)/.exec(hash)?.[1];

export function chooseLanguage(hash: string, preferred: readonly string[]): string {
  const asked = linkLanguage(hash);
  if (asked && LANGUAGES.includes(asked)) return asked;
  for (const tag of preferred) {
    const primary = tag.toLowerCase().split('-')[0];
    if (LANGUAGES.includes(primary)) return primary;
  }
  return SOURCE_LANGUAGE;
}

export const LANG = chooseLanguage(location.hash, navigator.languages ?? [navigator.language]);
// The language the link keeps when the page rewrites it: the page's, unless
// that is Russian and the link named none.
export const LINK_LANG = LANG !== SOURCE_LANGUAGE || linkLanguage(location.hash) !== undefined ? LANG : undefined;

// A language's name in that language ("English", "Русский"), as the browser
// names it.
export function languageName(code: string): string {
  const name = new Intl.DisplayNames([code], { type: 'language' }).of(code) ?? code;
  return name.charAt(0).toLocaleUpperCase(code) + name.slice(1);
}

// `value` with each of its texts through `table`; a text without a
// translation stays as it is.
function translated<V>(value: V, table: Record<string, string>): V {
  if (typeof value === 'string') return (table[value] ?? value) as V;
  if (Array.isArray(value)) return value.map((v) => translated(v, table)) as V;
  if (value && typeof value === 'object')
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, translated(v, table)])) as V;
  return value;
}

const chosen = translated(data, __TRANSLATIONS__[LANG] ?? {});
export const T = { ...chosen, web: { ...chosen.web, lang: LANG } };
export const W = T.web;

// Which of a counting text's three forms (Russian's: «1 точка», «2 точки»,
// «5 точек») a count takes in the page's language: in Russian `russian`, the
// form the exercise's rule gives; in another language the form its own rule
// names, "one", "few", or any other as the third.
export function countForm(count: number, russian: number): number {
  if (LANG === SOURCE_LANGUAGE) return russian;
  const form = new Intl.PluralRules(LANG).select(count);
  return form === 'one' ? 0 : form === 'few' ? 1 : 2;
}

// A text with %1, %2, ... replaced by the arguments.
export function fill(template: string, ...args: (string | number)[]): string {
  return template.replace(/%(\d)/g, (all, d: string) => {
    const value = args[Number(d) - 1];
    return value === undefined ? all : String(value);
  });
}
