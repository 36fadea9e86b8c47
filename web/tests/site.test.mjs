// The installable site (site.mjs) in Debian's Chromium, served from
// 127.0.0.1 on a free port: the one-file page untouched, the site's page the
// same but for its two additions, the manifest and its icons, no
// installability error (in English too, with its own manifest), and the
// page reloaded and computing with the server stopped.
//
//   EARTHING_PAGE=<earthing.html> node --test tests/site.test.mjs
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveFolder } from '../serve.mjs';
import { MANIFEST, PAGE, manifestIn, siteAdditions, writeSite } from '../site.mjs';

const pagePath = process.env.EARTHING_PAGE;
if (!pagePath) throw new Error('EARTHING_PAGE must be set');

const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu'];
if (process.getuid?.() === 0) args.unshift('--no-sandbox');

describe('the site', () => {
  const folder = mkdtempSync(join(tmpdir(), 'earthing-site-'));
  const onePage = readFileSync(pagePath);
  let site;
  let server;
  let browser;
  let page;
  let origin;

  before(async () => {
    site = writeSite(pagePath, folder);
    server = await serveFolder(folder, 0);
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
    page = await browser.newPage();
  });
  after(async () => {
    await browser?.close();
    server?.closeAllConnections();
    server?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  test('the one-file page is left as it is; the site\'s page differs by its additions alone', () => {
    assert.deepEqual(readFileSync(pagePath), onePage);
    let served = readFileSync(join(folder, PAGE), 'utf8');
    served = served.replace(siteAdditions.head, '').replace(siteAdditions.body, '');
    for (const [from, to] of siteAdditions.policy) served = served.replace(to, from);
    assert.equal(served, onePage.toString('utf8'));
    assert.match(site.cache, /^earthing-[0-9a-f]{16}$/);
    assert.ok(readFileSync(join(folder, 'sw.js'), 'utf8').includes(JSON.stringify(site.cache)));
  });

  test('the manifest and its icons load, and the page is installable', async () => {
    await page.goto(`${origin}/${PAGE}#lang=ru`);
    await page.waitForSelector('#tab-0');
    // The page's policy lets it fetch nothing: the browser's requests are
    // checked through the protocol, the files themselves from here.
    const href = await page.$eval('link[rel="manifest"]', (link) => link.href);
    assert.equal(href, `${origin}/${MANIFEST}`);
    const manifest = await (await fetch(href)).json();
    for (const icon of manifest.icons) {
      const response = await fetch(new URL(icon.src, href));
      assert.equal(response.status, 200, icon.src);
      assert.equal(response.headers.get('content-type'), icon.type, icon.src);
      const bytes = Buffer.from(await response.arrayBuffer());
      // A PNG's width and height are the IHDR chunk's first two words.
      if (icon.type === 'image/png') assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
    assert.equal(manifest.name, 'Исследование и расчёт рабочего заземления');
    assert.equal(manifest.short_name, 'Расчёт заземления');
    assert.equal(manifest.start_url, PAGE);
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512' && icon.type === 'image/png'));

    // The worker controls the page once it is active.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('#tab-0');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker controls the page');

    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors, url } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.equal(url, href);
  });

  test('in English the page links a manifest in English, as installable', async () => {
    // Only the link's fragment changes: the page must load again.
    await page.goto(`${origin}/${PAGE}#lang=en`);
    await page.reload();
    await page.waitForSelector('#tab-0');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    const href = await page.$eval('link[rel="manifest"]', (link) => link.href);
    assert.equal(href, `${origin}/${manifestIn('en')}`);
    const manifest = await (await fetch(href)).json();
    assert.equal(manifest.name, 'Study and design of a working earthing system');
    assert.equal(manifest.short_name, 'Earthing');
    assert.equal(manifest.lang, 'en');
    assert.doesNotMatch(JSON.stringify(manifest), /[\u0400-\u04FF]/);
    assert.deepEqual(manifest.icons, JSON.parse(readFileSync(join(folder, MANIFEST), 'utf8')).icons);
    assert.ok(site.files.includes(manifestIn('en')), 'kept for offline use');
    const session = await page.createCDPSession();
    const { errors, url } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.equal(url, href);
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  });

  test('with the server stopped the page reloads and computes', async () => {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await assert.rejects(fetch(`${origin}/${PAGE}`), 'the server is gone');
    await page.reload();
    await page.waitForSelector('#tab-0');
    await page.click('#tab-3');
    await page.waitForFunction(() => document.getElementById('tab-3').getAttribute('aria-selected') === 'true');
    await page.click('#buttons-3 .compute');
    await page.waitForSelector('#page-3 .chart-box[data-state="computed"]', { timeout: 60000 });
    assert.equal(await page.$eval('#page-3 .chart-box', (b) => Number(b.dataset.points) > 0), true);
  });
});
