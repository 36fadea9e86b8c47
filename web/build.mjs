// Builds the page into one self-contained HTML file: the model (one
// JavaScript file with the WebAssembly inside) comes first in the page's
// script, the page's own code after it; the styles are inlined. Nothing is
// fetched.
//
//   node build.mjs --model <earthing_model.js> --out <file.html>
import { build } from 'esbuild';
import { existsSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readTranslations } from './translations.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const modelPath = option('--model');
const out = resolve(option('--out', resolve(here, 'dist/earthing.html')));
if (!modelPath) {
  console.error('build.mjs: --model <earthing_model.js> is required');
  process.exit(2);
}

// The fields' default texts and the pages that edit each, as the model's
// parameter table gives them, and the studies with their pages.
const createModel = createRequire(import.meta.url)(resolve(modelPath));
const builtModel = await createModel();
const parameters = builtModel.parameters();
const defaultTexts = parameters.map((p) => p.defaultText);
const editableOn = parameters.map((p) => p.editableOn);
const studies = builtModel.studies();
const texts = JSON.parse(readFileSync(resolve(here, '../texts/texts.json'), 'utf8'));
const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');

const translations = readTranslations();

// The help in `language`, from the window's text in it (the Russian one when
// there is none): the page's own parts in, the window's out, and the table
// of parameters filled as the window fills it.
function helpHtml(language) {
  const own = resolve(here, `../texts/help.${language}.html`);
  const source = readFileSync(existsSync(own) ? own : resolve(here, '../texts/help.ru.html'), 'utf8');
  const body = source.slice(source.indexOf('<body>') + 6, source.indexOf('</body>'));
  // The table of parameters, as the window's help fills it.
  builtModel.setLanguage(language);
  const rows = builtModel.helpRows();
  builtModel.setLanguage('ru');
  const html = body
    .replace(/<!--window-->[^]*?<!--\/window-->/g, '')
    .replace(/<!--page\b([^]*?)page-->/g, '$1')
    .replace('{{parameters}}', rows);
  if (/<!--|\{\{/.test(html)) throw new Error('build.mjs: a part of the help is left unmarked');
  return html;
}

const common = { bundle: true, write: false, minify: true, charset: 'utf8', target: ['es2020'], logLevel: 'warning' };
const page = await build({
  ...common,
  entryPoints: [resolve(here, 'src/main.ts')],
  format: 'iife',
  define: {
    __DEFAULT_TEXTS__: JSON.stringify(defaultTexts),
    __EDITABLE_ON__: JSON.stringify(editableOn),
    __STUDIES__: JSON.stringify(studies),
    __TRANSLATIONS__: JSON.stringify(translations),
    __HELP_HTML__: JSON.stringify(Object.fromEntries(['ru', ...Object.keys(translations)].map((l) => [l, helpHtml(l)]))),
  },
});
const css = await build({ ...common, entryPoints: [resolve(here, 'src/style.css')] });

// "</script" may not appear inside an inline script.
const script = (readFileSync(modelPath, 'utf8') + '\n' + page.outputFiles[0].text).replace(/<\/(script)/gi, '<\\/$1');
// Only this file's own inline code runs; nothing may be fetched from anywhere.
const policy = [
  "default-src 'none'",
  "script-src 'unsafe-inline' 'unsafe-eval' 'wasm-unsafe-eval'",
  "worker-src 'none'",
  "style-src 'unsafe-inline'",
  'img-src data: blob:',
  'connect-src data:',
].join('; ');
const html = `<!DOCTYPE html>
<html lang="${texts.web.lang}">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${policy}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escape(texts.caption)}</title>
<style>${css.outputFiles[0].text}</style>
</head>
<body>
<script>${script}</script>
</body>
</html>
`;
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, html);
console.log(out);
