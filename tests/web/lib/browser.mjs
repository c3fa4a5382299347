// Headless Chromium as a phone: its screen, its user agent and touch input with finger ids.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

/// A phone in portrait: 9 by 19.5.
export const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
/// That phone's safe area, in CSS pixels from each edge: its notch above, its home indicator below.
export const kPhoneInsets = { top: 47, right: 0, bottom: 34, left: 0 };

/// What the page reads as `env(safe-area-inset-*)` from now on; none is an empty inset.
export function setSafeArea(page, insets) {
  return page.touch.session.send('Emulation.setSafeAreaInsetsOverride', { insets });
}

/// CHROMIUM names the browser where it is not on PATH as `chromium`.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // Try the next name.
    }
  }
  throw new Error('Chromium was not found: install it, or name it in CHROMIUM');
}

/// Starts a browser with its own empty profile; `close()` ends it and removes the profile. With `profile`, a
/// folder, it starts on that one instead and leaves it.
export async function launchBrowser({ profile: kept } = {}) {
  const profile = kept ?? mkdtempSync(join(tmpdir(), 'dumbwaiter-chromium-'));
  const args = [
    '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--autoplay-policy=user-gesture-required',
  ];
  // Chromium refuses to start as root with its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args,
    ignoreDefaultArgs: ['--disable-gpu'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    if (!kept) rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

/// The browser's own user agent as its phone build would send it.
async function phoneUserAgent(browser) {
  const desktop = await browser.userAgent();
  return desktop
    .replace(/\([^)]*\)/, '(Linux; Android 14; Phone)')
    .replace('HeadlessChrome', 'Chrome')
    .replace(/ Safari\//, ' Mobile Safari/');
}

/// Opens a tab, in the browser or in one of its contexts, that looks like a phone, and records what it logs
/// at error level.
export async function openPhonePage(browserOrContext, viewport = kPhone) {
  const page = await browserOrContext.newPage();
  await page.setUserAgent(await phoneUserAgent(page.browser()));
  await page.setViewport(viewport);
  page.errors = [];
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    // The browser's line for a resource that failed to load names only its status.
    const isResource = message.text().startsWith('Failed to load resource');
    const { url } = message.location();
    // The browser asks by itself for the icon of a page that names none, as the save's seeding page is, and
    // that answer may come once the game's page is open; the game's page names its icon.
    if (isResource && new URL(url, 'http://localhost').pathname === '/favicon.ico') return;
    page.errors.push(`console: ${message.text()}${isResource ? ` (${url})` : ''}`);
  });
  page.on('pageerror', (error) => page.errors.push(`uncaught: ${error.message}`));
  page.on('requestfailed', (request) => {
    page.errors.push(`request failed: ${request.url()} ${request.failure()?.errorText ?? ''}`);
  });
  page.touch = new Fingers(await page.createCDPSession());
  return page;
}

/// Touch input alone, in CSS pixels of the viewport. Each finger keeps its id while it is down.
export class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }

  async press(id, x, y) {
    await this.pressTogether({ [id]: [x, y] });
  }

  /// Several fingers that land in the same instant, as { id: [x, y] }.
  async pressTogether(fingers) {
    for (const [id, [x, y]] of Object.entries(fingers).map(([id, point]) => [Number(id), point])) {
      if (this.down.has(id)) throw new Error(`finger ${id} is already down`);
      this.down.set(id, { x, y });
    }
    await this.send('touchStart');
  }

  async move(id, x, y) {
    if (!this.down.has(id)) throw new Error(`finger ${id} is not down`);
    this.down.set(id, { x, y });
    await this.send('touchMove');
  }

  /// Lifted fingers are named alone: the browser ends the fingers that it is told of.
  async release(...ids) {
    const lifted = ids.map((id) => [id, this.down.get(id)]);
    for (const [id, finger] of lifted) {
      if (!finger) throw new Error(`finger ${id} is not down`);
      this.down.delete(id);
    }
    await this.send('touchEnd', lifted);
  }

  /// A press or a move names every finger that is down, and the browser tells the page which changed.
  send(type, fingers = this.down) {
    const touchPoints = [...fingers].map(([id, { x, y }]) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 }));
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}
