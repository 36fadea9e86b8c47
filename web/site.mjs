// Makes of the one-file page a folder for a web server from which the page
// installs as an application and works offline once visited: the page with
// a link to its manifest and the service worker's registration, the web app
// manifest (one a language: the page links the one of the language it is
// shown in), the icons (rendered from packaging/'s drawing) and the service
// worker, whose cache is named after the page it serves.
//
//   node site.mjs --page <earthing.html> --out <folder>
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readTranslations } from './translations.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');

// The page file's name in the folder, and the files beside it.
export const PAGE = 'earthing.html';
export const MANIFEST = 'manifest.webmanifest';
// The manifest of a language other than Russian.
export const manifestIn = (lang) => (lang === 'ru' ? MANIFEST : `manifest.${lang}.webmanifest`);
const translations = readTranslations();
export const WORKER = 'sw.js';
export const ICON_SIZES = [192, 512];
const iconName = (size) => `icon-${size}.png`;

// What the site's page adds to the one-file page: the manifest's link (to
// the Russian one, and once the page has chosen its language, to that
// language's) and the worker's registration, and the two sources its policy
// must allow for them, the worker's and the icons' (the one-file page
// allows no file but itself).
export const siteAdditions = {
  policy: [
    ["worker-src 'none'", "worker-src 'self'"],
    ['img-src data: blob:', "img-src data: blob: 'self'"],
    ["connect-src data:", "connect-src data:; manifest-src 'self'"],
  ],
  head: `<link rel="manifest" href="${MANIFEST}">\n`,
  body:
    `<script>{const l=document.documentElement.lang;if(${JSON.stringify(Object.keys(translations))}.includes(l))` +
    `document.querySelector('link[rel="manifest"]').href='manifest.'+l+'.webmanifest';}` +
    `if ('serviceWorker' in navigator) navigator.serviceWorker.register('${WORKER}');</script>\n`,
};

export function sitePage(html) {
  let page = html;
  for (const [from, to] of siteAdditions.policy) {
    if (!page.includes(from)) throw new Error(`site.mjs: the page's policy has no "${from}"`);
    page = page.replace(from, to);
  }
  return page.replace('</head>', siteAdditions.head + '</head>').replace('</body>', siteAdditions.body + '</body>');
}

// The desktop entry's name and comment in `lang`: the application's short
// name and description, as the desktop shows them. The entry's own, without
// a language, is English.
function desktopEntry(key, lang) {
  const text = readFileSync(join(root, 'packaging/earthing.desktop.in'), 'utf8');
  const lines = text.split('\n');
  const own = lines.find((l) => l.startsWith(`${key}[${lang}]=`));
  const line = own ?? (lang === 'ru' ? undefined : lines.find((l) => l.startsWith(`${key}=`)));
  if (!line) throw new Error(`site.mjs: the desktop entry has no ${key}[${lang}]`);
  return line.slice(line.indexOf('=') + 1);
}

function manifest(texts, lang) {
  const words = lang === 'ru' ? {} : translations[lang];
  return {
    name: words[texts.caption] ?? texts.caption,
    short_name: desktopEntry('Name', lang),
    description: desktopEntry('Comment', lang),
    lang,
    start_url: PAGE,
    scope: './',
    display: 'standalone',
    background_color: '#ffffff',
    theme_color: '#ffffff',
    icons: [
      ...ICON_SIZES.map((size) => ({ src: iconName(size), sizes: `${size}x${size}`, type: 'image/png' })),
      { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
    ],
  };
}

// Cache first: every file of the folder is cached at install, so that the
// page opens without the network; a new build brings a new cache and the
// old one goes when it takes over.
function worker(cache, files) {
  return `// The site's offline copy: cache ${cache}.
const CACHE = ${JSON.stringify(cache)};
const FILES = ${JSON.stringify(files)};
self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => {
  e.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('earthing-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  if (url.origin !== location.origin) return;
  const scope = new URL('./', location.href).href;
  const wanted = url.href === scope ? new Request(${JSON.stringify(PAGE)}) : e.request;
  e.respondWith(caches.open(CACHE).then((c) => c.match(wanted, { ignoreSearch: true }).then((hit) => hit || fetch(e.request))));
});
`;
}

export function writeSite(pagePath, out) {
  const html = sitePage(readFileSync(pagePath, 'utf8'));
  const texts = JSON.parse(readFileSync(join(root, 'texts/texts.json'), 'utf8'));
  mkdirSync(out, { recursive: true });
  writeFileSync(join(out, PAGE), html);
  const manifests = ['ru', ...Object.keys(translations)].map(manifestIn);
  for (const lang of ['ru', ...Object.keys(translations)])
    writeFileSync(join(out, manifestIn(lang)), JSON.stringify(manifest(texts, lang), null, 2) + '\n');
  const svg = join(root, 'packaging/earthing.svg');
  writeFileSync(join(out, 'icon.svg'), readFileSync(svg));
  for (const size of ICON_SIZES)
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), svg, '-o', join(out, iconName(size))]);
  const files = [PAGE, ...manifests, 'icon.svg', ...ICON_SIZES.map(iconName)];
  // The build is named by what the folder serves.
  const hash = createHash('sha256');
  for (const f of files) hash.update(readFileSync(join(out, f)));
  const cache = `earthing-${hash.digest('hex').slice(0, 16)}`;
  writeFileSync(join(out, WORKER), worker(cache, files));
  return { cache, files: [...files, WORKER] };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : undefined;
  };
  const pagePath = option('--page');
  const out = option('--out');
  if (!pagePath || !out) {
    console.error('site.mjs: --page <earthing.html> --out <folder> are required');
    process.exit(2);
  }
  writeSite(pagePath, resolve(out));
  console.log(resolve(out, PAGE));
}
