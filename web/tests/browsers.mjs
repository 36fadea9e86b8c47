// Debian's Chromium and Firefox ESR for the page's tests and tools: launched
// so that they are closed whatever happens, and pages sized with only the
// commands the browser has.
import puppeteer from 'puppeteer-core';

const chromeArgs = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu'];
if (process.getuid?.() === 0) chromeArgs.unshift('--no-sandbox');
const options = {
  chromium: { browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true, args: chromeArgs },
  firefox: { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, extraPrefsFirefox: { 'network.dns.disableIPv6': true } },
};
// The browser's language: the page follows it where the link names none.
const languageArgs = { chromium: (l) => [`--accept-lang=${l}`], firefox: () => [] };
const languagePrefs = { chromium: () => ({}), firefox: (l) => ({ 'intl.accept_languages': l }) };

// A command the browser does not answer fails within this time instead of
// puppeteer's three minutes.
const PROTOCOL_TIMEOUT = 60000;

const running = new Set();
process.once('exit', () => running.forEach((child) => child.kill('SIGKILL')));

// extraPrefs: Firefox's preferences beside the usual ones. The browser
// prefers `language`: Russian, the exercise's, unless told otherwise.
export async function launch(name, extraArgs = [], extraPrefs = {}, language = 'ru') {
  const base = options[name];
  if (!base) throw new Error(`unknown browser ${name}`);
  const firefoxPrefs = { ...base.extraPrefsFirefox, ...languagePrefs[name](language), ...extraPrefs };
  const prefs = base.extraPrefsFirefox ? { extraPrefsFirefox: firefoxPrefs } : {};
  const args = [...(base.args ?? []), ...languageArgs[name](language), ...extraArgs];
  const browser = await puppeteer.launch({ ...base, ...prefs, args, protocolTimeout: PROTOCOL_TIMEOUT });
  const child = browser.process();
  if (child) {
    running.add(child);
    child.once('exit', () => running.delete(child));
  }
  return browser;
}

// Closes the browser, and kills it if it does not end within a few seconds.
export async function close(browser) {
  if (!browser) return;
  const child = browser.process();
  let timer;
  await Promise.race([
    browser.close().catch(() => {}),
    new Promise((resolve) => (timer = setTimeout(resolve, 10000))),
  ]);
  clearTimeout(timer);
  if (child && child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
}

// Puppeteer's setViewport in Firefox also overrides the screen's orientation
// through WebDriver BiDi's emulation.setScreenOrientationOverride, which
// Firefox ESR 140 (Debian 12's main suite) lacks: there the page is sized by
// browsingContext.setViewport alone, which is all the page's layout reads.
// EARTHING_NO_ORIENTATION=1 takes that road in any Firefox.
const orientation = new WeakMap(); // browser -> whether it has the command

async function hasOrientation(page) {
  const context = page.mainFrame().browsingContext;
  if (!context) return true; // Chromium, through the DevTools protocol
  if (process.env.EARTHING_NO_ORIENTATION) return false;
  const browser = page.browser();
  if (!orientation.has(browser)) {
    try {
      await context.userContext.browser.session.send('emulation.setScreenOrientationOverride', { contexts: [context.id], screenOrientation: null });
      orientation.set(browser, true);
    } catch (error) {
      if (!/unknown command/i.test(String(error?.message))) throw error;
      orientation.set(browser, false);
    }
  }
  return orientation.get(browser);
}

// Sizes the page's viewport; answers a note when it had to do without the
// screen's orientation, for the test's output.
export async function setSize(page, width, height, { withOrientation } = {}) {
  const full = withOrientation ?? (await hasOrientation(page));
  if (full) {
    await page.setViewport({ width, height });
    return '';
  }
  await page.mainFrame().browsingContext.setViewport({ viewport: { width, height }, devicePixelRatio: null });
  return `${await page.browser().version()} is sized without emulation.setScreenOrientationOverride`;
}

// The browser `name` and one page of it for a block of tests, sized for a
// desktop before them; the browser is closed after them whatever fails.
// Answers {browser, page}, filled in once the block starts.
export function testPage(name, { before, after }, width = 1100, height = 800) {
  const held = { browser: null, page: null };
  before(async () => {
    held.browser = await launch(name);
    held.page = await held.browser.newPage();
    const note = await setSize(held.page, width, height);
    if (note) console.log(`# ${note}`);
  });
  after(() => close(held.browser));
  return held;
}
