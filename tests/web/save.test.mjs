// The save in a phone's browser when the browser's storage lets it down: reads and writes that fail, a full
// disk, a second tab, site data cleared while playing, no storage at all, and saves that are not the game's.
// Each case starts from a save seeded in a fresh profile, and checks what the player sees and what is stored.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { kPhone, launchBrowser, openPhonePage } from './lib/browser.mjs';
import { outputFolder, siteFolder } from './lib/folders.mjs';
import { Game, kLaunchMs } from './lib/game.mjs';
import { askSave, foreignBytes, kSavePath, noticeText, saveBytes, seed, stored, storedValues } from './lib/save.mjs';
import { serveFolder } from './lib/static_server.mjs';

/// Longer than the game's wait before it writes again.
const kRetryMs = 15_000;
/// A player past both tutorials, at home, with nothing new to see there.
const kPlayed = {
  IsFirstPlayTutorialCompleted: 1,
  IsHeroChooseTutorialCompleted: 1,
  Slot_0: 'Basil',
  HeroData_Basil_Seen: 1,
  SoftCurrency: 1234,
};
const kNotKept = "Progress can't be kept in this browser";
const kFull = "Storage is full: progress isn't being saved";
const kSetAside = 'A damaged save was set aside and a new one started';
const kElsewhere = 'Dumbwaiter is open in another tab';

let server;
let origin;

before(async () => {
  mkdirSync(outputFolder, { recursive: true });
  server = await serveFolder(siteFolder);
  origin = new URL(server.url).origin;
});

after(async () => {
  await server?.close();
});

/// A fresh profile for each case, closed with it.
async function withBrowser(use) {
  const browser = await launchBrowser();
  try {
    await use(browser);
  } finally {
    await browser.close();
  }
}

/// A phone's tab with the game's answers ready, whose storage is seeded with `files` when they are given.
async function openGame(browser, files) {
  const page = await openPhonePage(browser);
  const game = await Game.prepare(page);
  if (files) await seed(page, server.url, files);
  return { page, game };
}

async function until(game, condition, what, ms = kRetryMs) {
  assert.ok(await game.waitFor(condition, ms), what);
}

function screenshot(page, name) {
  return page.screenshot({ path: join(outputFolder, `save-${name}.png`) });
}

/// The shapes of screen that the line must keep clear of the game's top bar at, and the safe area's insets.
const kShapes = [
  { shape: 'phone', viewport: kPhone },
  { shape: 'notch', viewport: kPhone, insets: { top: 47, bottom: 34 } },
  { shape: '9x16', viewport: { ...kPhone, width: 405, height: 720 } },
  { shape: 'landscape', viewport: { ...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: true } },
  { shape: 'desktop', viewport: { ...kPhone, width: 1280, height: 800, deviceScaleFactor: 1 } },
];

/// The line shows whole near the top of the screen at each shape, and hides no part of the top bar. Leaves the
/// page at the phone's shape.
async function assertLineClearOfTopBar(page, game, name) {
  const devtools = await page.createCDPSession();
  for (const { shape, viewport, insets } of kShapes) {
    await page.setViewport(viewport);
    await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: insets ?? {} });
    await game.frames(5);
    const line = await page.evaluate(() => {
      const notice = document.getElementById('notice');
      const { left, top, right, bottom } = notice.getBoundingClientRect();
      return { left, top, right, bottom, height: innerHeight, isWhole: notice.scrollWidth <= notice.clientWidth };
    });
    assert.ok(line.top >= (insets?.top ?? 0) && line.bottom <= line.height / 4, `${shape}: the line is at the top, at ${line.top}-${line.bottom}`);
    assert.ok(line.isWhole, `${shape}: the line's text is cut short`);
    // The bar's own rectangle draws nothing: the line may show between its parts.
    for (const part of ['SoftCurrency', 'InGameCurrency', 'WaveText', 'SettingsButton']) {
      const object = await game.object(`TopBar/${part}`);
      if (!object?.active) continue;
      const [[x0, y0], [x1, y1]] = object.corners;
      const box = { left: Math.min(x0, x1), top: Math.min(y0, y1), right: Math.max(x0, x1), bottom: Math.max(y0, y1) };
      const overlaps = line.left < box.right && box.left < line.right && line.top < box.bottom && box.top < line.bottom;
      assert.ok(!overlaps, `${shape}: the line (${line.top}-${line.bottom}) covers ${part} (${box.top}-${box.bottom})`);
    }
    await screenshot(page, `${name}-${shape}`);
  }
  await page.setViewport(kPhone);
  await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  await devtools.detach();
}

/// Fails the game's reads of its storage while the page's `__failSaveReads` counts down, as a browser that
/// loses its connection to the storage aborts them.
function failSaveReads(count) {
  window.__failSaveReads = count;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const made = transaction.call(this, names, mode, ...rest);
    if ((mode ?? 'readonly') === 'readonly' && window.__failSaveReads > 0) {
      --window.__failSaveReads;
      made.abort();
    }
    return made;
  };
}

describe('a read of the storage that fails at launch', () => {
  for (const { name, failures, keptNow } of [
    { name: 'once is tried again, and the save plays', failures: 1, keptNow: true },
    { name: 'throughout leaves the stored save as it was', failures: 1000, keptNow: false },
  ]) {
    test(name, () =>
      withBrowser(async (browser) => {
        const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
        const failing = await page.evaluateOnNewDocument(failSaveReads, failures);
        await game.launch(server.url, keptNow ? 'Home' : 'Game');
        assert.deepEqual(await askSave(page, 'SoftCurrency', 7), { value: 7, save: keptNow ? 'lasting' : 'not lasting' });
        await game.frames(30);
        assert.equal(await noticeText(page), keptNow ? '' : kNotKept);
        if (!keptNow) await screenshot(page, 'not-kept');

        await page.evaluate(() => { window.__failSaveReads = 0; });
        assert.deepEqual(Object.keys(await stored(page)), [kSavePath], 'only the save is stored, not the log');
        const values = await storedValues(page);
        if (keptNow) assert.equal(values.SoftCurrency, 7);
        else assert.deepEqual(values, kPlayed, 'nothing was written');
        await page.removeScriptToEvaluateOnNewDocument(failing.identifier);
        await game.launch(server.url, 'Home');
        assert.equal((await askSave(page, 'SoftCurrency')).value, keptNow ? 7 : 1234);
      }));
  }
});

test('a full storage: the line says so, and saving resumes once there is room', () =>
  withBrowser(async (browser) => {
    const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
    // A quota holds from when the origin's storage next opens, after the seeding has closed it for a moment.
    const devtools = await page.createCDPSession();
    await devtools.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await game.launch(server.url, 'Home');
    let commits = 0;
    await until(game, async () => (await askSave(page, 'SoftCurrency', ++commits)).save === 'failing', 'a write failed');
    await until(game, async () => (await noticeText(page)) === kFull, 'the line says the storage is full');
    await screenshot(page, 'full');
    await assertLineClearOfTopBar(page, game, 'full');
    await askSave(page, 'SoftCurrency', 500);
    assert.notEqual((await storedValues(page)).SoftCurrency, 500, 'nothing was written meanwhile');

    await devtools.send('Storage.overrideQuotaForOrigin', { origin });
    await until(game, async () => (await askSave(page, 'SoftCurrency')).save === 'lasting', 'the writes resumed');
    assert.equal(await noticeText(page), '');
    assert.equal((await storedValues(page)).SoftCurrency, 500);
    await askSave(page, 'SoftCurrency', 501);
    await game.launch(server.url, 'Home');
    assert.equal((await askSave(page, 'SoftCurrency')).value, 501);
  }));

test('a second tab asks first, and "Play here" takes the save over with the first tab\'s progress', () =>
  withBrowser(async (browser) => {
    const first = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
    await first.game.launch(server.url, 'Home');
    const second = await openGame(browser);
    await second.page.goto(server.url);
    await second.page.waitForSelector('#cover-button:not([hidden])', { timeout: kLaunchMs });
    assert.equal(await second.page.evaluate(() => document.body.dataset.state), 'elsewhere');
    assert.equal(await second.page.$eval('#cover-text', (text) => text.textContent), kElsewhere);
    assert.equal(await askSave(second.page, 'SoftCurrency'), null, 'the second tab has not started');
    await screenshot(second.page, 'elsewhere');
    // Made after the second tab opened, so it must be read when the tab takes over.
    await askSave(first.page, 'SoftCurrency', 222);

    const playHere = async (page) => {
      const box = await page.$eval('#cover-button', (button) => {
        const { x, y, width, height } = button.getBoundingClientRect();
        return [x + width / 2, y + height / 2];
      });
      await page.touch.press(0, ...box);
      await page.touch.release(0);
    };
    await second.page.bringToFront();
    await playHere(second.page);
    await until(second.game, async () => (await second.game.ask()).scene === 'Home', 'the second tab started', kLaunchMs);
    assert.equal((await askSave(second.page, 'SoftCurrency')).value, 222);
    await first.page.waitForSelector('#cover:not([hidden])', { timeout: kRetryMs });
    assert.equal(await first.page.evaluate(() => document.body.dataset.state), 'elsewhere');
    await screenshot(first.page, 'elsewhere-stopped');

    await askSave(first.page, 'SoftCurrency', 999);
    await askSave(second.page, 'SoftCurrency', 333);
    await second.game.frames(10);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.equal((await storedValues(second.page)).SoftCurrency, 333, 'the first tab wrote nothing more');

    await first.page.bringToFront();
    // The first tab has stopped where it was, so it takes the save back through a reload.
    await Promise.all([first.page.waitForNavigation(), playHere(first.page)]);
    await until(first.game, async () => (await first.game.ask()).scene === 'Home', 'the first tab took it back', kLaunchMs);
    assert.equal((await askSave(first.page, 'SoftCurrency')).value, 333);
    await second.page.waitForSelector('#cover:not([hidden])', { timeout: kRetryMs });
    assert.equal(await second.page.evaluate(() => document.body.dataset.state), 'elsewhere');
  }));

test('site data cleared while playing: the game writes its state again, and a reload keeps what came after', () =>
  withBrowser(async (browser) => {
    const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
    await game.launch(server.url, 'Home');
    await askSave(page, 'SoftCurrency', 500);
    const devtools = await page.createCDPSession();
    await devtools.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
    await until(game, async () => (await storedValues(page).catch(() => null))?.SoftCurrency === 500,
      'the state before the clearing is stored again');
    await askSave(page, 'SoftCurrency', 600);
    await game.launch(server.url, 'Home');
    assert.equal((await askSave(page, 'SoftCurrency')).value, 600);
  }));

test('a browser without storage plays on, and the line says that progress is not kept', () =>
  withBrowser(async (browser) => {
    const { page, game } = await openGame(browser);
    await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await game.launch(server.url, 'Game');
    assert.equal((await askSave(page, 'SoftCurrency', 5)).save, 'not lasting');
    assert.equal(await noticeText(page), kNotKept);
    assert.ok(await game.waitFor(() => game.isHandShown(), 30_000), 'the first fight plays');
  }));

describe('a save that is not the game\'s', () => {
  for (const { name, bytes } of [
    { name: 'garbage', bytes: Buffer.alloc(3000, 'garbage ') },
    { name: 'foreign', bytes: foreignBytes() },
  ]) {
    test(`${name} is set aside, a new one begins, and the line says so`, () =>
      withBrowser(async (browser) => {
        const { page, game } = await openGame(browser, { [kSavePath]: bytes });
        await game.launch(server.url, 'Game');
        assert.equal(await noticeText(page), kSetAside);
        await screenshot(page, `set-aside-${name}`);
        await assertLineClearOfTopBar(page, game, `set-aside-${name}`);
        await askSave(page, 'SoftCurrency', 9);
        await until(game, async () => (await storedValues(page).catch(() => null))?.SoftCurrency === 9, 'the new save is kept');
        const files = await stored(page);
        assert.ok(files[`${kSavePath}.damaged-1`].equals(bytes), 'the old save is kept whole beside it');
        await game.launch(server.url, 'Game');
        assert.equal((await askSave(page, 'SoftCurrency')).value, 9);
      }));
  }
});
