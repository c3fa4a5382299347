// A new player's first visit on a phone's network: the launch waits only for the files of the first lesson,
// which then plays without meeting a picture or a sound that is not in, as the later package comes meanwhile.
// Where a player gets to something of the later package before it is in, the game waits for it behind the
// loading bar, and goes on once it is in.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { throttle } from '../../bench/web/phone_profile.mjs';
import { watchedPage } from '../../bench/web/visits.mjs';
import { launchBrowser } from './lib/browser.mjs';
import { builtFiles, outputFolder, siteFolder } from './lib/folders.mjs';
import { Game } from './lib/game.mjs';
import { kPastTheTutorials, kSavePath, saveBytes, seed } from './lib/save.mjs';
import { serveFolder } from './lib/static_server.mjs';

const [, kLaterPackage] = builtFiles().packages;
/// Longer than the first fight, on the phone's slow processor too.
const kFirstFightMs = 15 * 60_000;
/// Long enough for a game that does not wait to draw the screen that it should have waited for.
const kHeldMs = 3_000;
const kArrivalMs = 60_000;

/// Runs in the page: `window.__waits` gathers each time that the game asks the page to show that it waits for
/// files (true) or that it goes on (false), with the milliseconds since the navigation began.
function watchWaits() {
  window.__waits = [];
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      // The program's script assigns it again.
      if (value.waitForFiles.isWatched) return;
      const waitForFiles = value.waitForFiles;
      value.waitForFiles = (isWaiting) => {
        window.__waits.push({ isWaiting, at: performance.now() });
        waitForFiles(isWaiting);
      };
      value.waitForFiles.isWatched = true;
    },
  });
}

/// What the player sees of the page's loading bar.
function loadingLook(page) {
  return page.evaluate(() => ({
    shown: !document.getElementById('loading').hidden,
    state: document.body.dataset.state,
  }));
}

const allIn = (page) => page.evaluate(() => window.Module?.assets?.packages.every(Boolean) === true);

/// Holds back the page's requests for the later package until `release()`.
async function holdLaterPackage(page) {
  const held = [];
  let isHolding = true;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (isHolding && request.url().endsWith(kLaterPackage)) held.push(request);
    else request.continue();
  });
  return {
    release: () => {
      isHolding = false;
      for (const request of held.splice(0)) request.continue();
    },
  };
}

describe('a first visit', { timeout: 30 * 60_000 }, () => {
  let server;
  let browser;

  before(async () => {
    mkdirSync(outputFolder, { recursive: true });
    server = await serveFolder(siteFolder);
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  /// A new browser's page, watched for its first frame and for the game's waits.
  async function freshPage() {
    const context = await browser.createBrowserContext();
    const page = await watchedPage(context);
    await page.evaluateOnNewDocument(watchWaits);
    return { context, page, game: await Game.prepare(page) };
  }

  test('on a phone, the first lesson plays to its end without waiting for a file', async (t) => {
    const { context, page, game } = await freshPage();
    try {
      await throttle(page);
      await page.goto(server.url, { waitUntil: 'domcontentloaded' });
      const firstFrame = await page.evaluate(() => window.__firstFrame);
      t.diagnostic(`first frame after ${(firstFrame / 1000).toFixed(2)} s`);
      await game.waitForLaunch('Game');
      assert.ok(await game.playUntil(() => game.isShown('EndPanel'), { ms: kFirstFightMs }), 'the first fight did not end');
      const laterIn = await page.evaluate((name) => performance.getEntriesByName(new URL(name, location.href).href)[0]?.responseEnd, kLaterPackage);
      t.diagnostic(`the later package was in ${((laterIn - firstFrame) / 1000).toFixed(2)} s after the first frame`);
      assert.ok(await allIn(page), 'every file is in by the end of the first fight');
      assert.deepEqual(await page.evaluate(() => window.__waits), [], 'the game never waited for a file');
      await game.frames(30);
      await page.screenshot({ path: join(outputFolder, 'first-visit-end.png') });
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('a first fight that ends before the later package is in waits for it behind the loading bar', async () => {
    const { context, page, game } = await freshPage();
    try {
      const later = await holdLaterPackage(page);
      await game.launch(server.url, 'Game');
      // The end panel's pictures and sounds are in the later package.
      assert.ok(await game.playUntil(async () => (await page.evaluate(() => window.__waits.length)) > 0, { ms: kFirstFightMs }),
        'the first fight ended without waiting');
      await new Promise((resolve) => setTimeout(resolve, kHeldMs));
      assert.deepEqual(await loadingLook(page), { shown: true, state: 'running' }, 'the loading bar shows while the game waits');
      await page.screenshot({ path: join(outputFolder, 'first-visit-waiting.png') });
      later.release();
      await page.waitForFunction(() => document.getElementById('loading').hidden, { timeout: kArrivalMs });
      assert.ok(await game.isShown('EndPanel'), 'the end panel shows once the files are in');
      assert.deepEqual((await page.evaluate(() => window.__waits)).map(({ isWaiting }) => isWaiting), [true, false]);
      // A tap that comes as the panel still slides in is not taken.
      const leftForHome = async () => (await game.ask()).scene === 'Home' || ((await game.press('ContinueButton')) && false);
      assert.ok(await game.waitFor(leftForHome, kArrivalMs), 'the end panel\'s button led nowhere');
      await game.waitForLaunch('Home');
      await game.frames(30);
      await page.screenshot({ path: join(outputFolder, 'first-visit-home.png') });
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('a returning player without the files kept waits for the later package behind the loading bar', async () => {
    const { context, page, game } = await freshPage();
    try {
      await seed(page, server.url, { [kSavePath]: saveBytes(kPastTheTutorials) });
      // The address that seeds the save is no page of the site.
      page.errors.length = 0;
      const later = await holdLaterPackage(page);
      await page.goto(server.url);
      assert.ok(await game.waitFor(async () => (await game.ask()).scene === 'Home', kArrivalMs), 'home did not load');
      await new Promise((resolve) => setTimeout(resolve, kHeldMs));
      assert.deepEqual(await loadingLook(page), { shown: true, state: 'running' }, 'the loading bar shows while the game waits');
      later.release();
      await page.waitForFunction(() => document.getElementById('loading').hidden, { timeout: kArrivalMs });
      assert.deepEqual((await page.evaluate(() => window.__waits)).map(({ isWaiting }) => isWaiting), [true, false]);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
});
