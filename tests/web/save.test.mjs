// The save in a phone's browser when the browser's storage lets it down: reads and writes that fail, a full
// disk, a database that does not answer, a second tab with or without Web Locks, site data cleared, no storage
// at all, and saves that are not the game's or hold what it cannot use.
// Each case starts from a save seeded in a fresh profile, and checks what the player sees and what is stored.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { kPhone, launchBrowser, openPhonePage } from './lib/browser.mjs';
import { outputFolder, siteFolder } from './lib/folders.mjs';
import { Game, askInPage, kLaunchMs } from './lib/game.mjs';
import { askSave, foreignBytes, kPastTheTutorials, kSavePath, noticeText, saveBytes, seed, stored, storedValues } from './lib/save.mjs';
import { serveFolder } from './lib/static_server.mjs';

/// Longer than the game's wait before it writes again.
const kRetryMs = 15_000;
/// A player past both tutorials, at home, with nothing new to see there.
const kPlayed = { ...kPastTheTutorials, SoftCurrency: 1234 };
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

/// Polls `condition` by the clock, as a hidden tab draws no frames; fails with `what` when `ms` pass first.
async function until(condition, what, ms = kRetryMs) {
  const deadline = Date.now() + ms;
  while (!(await condition())) {
    assert.ok(Date.now() < deadline, what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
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

/// The line shows whole near the top of the screen at each shape, and hides no part of the top bar; on a phone held
/// sideways, below the sentence that asks to turn it, large enough to read. Leaves the page at the phone's shape.
async function assertLineClearOfTopBar(page, game, name) {
  const devtools = await page.createCDPSession();
  for (const { shape, viewport, insets } of kShapes) {
    await page.setViewport(viewport);
    await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: insets ?? {} });
    await game.frames(5);
    const line = await page.evaluate(() => {
      const notice = document.getElementById('notice');
      const upright = document.getElementById('upright');
      const { left, top, right, bottom } = notice.getBoundingClientRect();
      return {
        left, top, right, bottom, height: innerHeight, isWhole: notice.scrollWidth <= notice.clientWidth,
        fontPixels: parseFloat(getComputedStyle(notice).fontSize),
        sentenceBottom: upright.hidden ? null : upright.querySelector('.message').getBoundingClientRect().bottom,
      };
    });
    assert.ok(line.isWhole, `${shape}: the line's text is cut short`);
    // A phone held sideways covers the game and asks to be turned: the line reads below that sentence.
    if (line.sentenceBottom !== null) {
      assert.ok(line.top >= line.sentenceBottom && line.bottom <= line.height, `${shape}: the line (${line.top}-${line.bottom}) is not below the cover's sentence (${line.sentenceBottom})`);
      assert.ok(line.fontPixels >= 12, `${shape}: the line's text is ${line.fontPixels} px`);
      await screenshot(page, `${name}-${shape}`);
      continue;
    }
    assert.ok(line.top >= (insets?.top ?? 0) && line.bottom <= line.height / 4, `${shape}: the line is at the top, at ${line.top}-${line.bottom}`);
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
    await until(async () => (await askSave(page, 'SoftCurrency', ++commits)).save === 'failing', 'a write failed');
    await until(async () => (await noticeText(page)) === kFull, 'the line says the storage is full');
    await screenshot(page, 'full');
    await assertLineClearOfTopBar(page, game, 'full');
    await askSave(page, 'SoftCurrency', 500);
    assert.notEqual((await storedValues(page)).SoftCurrency, 500, 'nothing was written meanwhile');

    await devtools.send('Storage.overrideQuotaForOrigin', { origin });
    await until(async () => (await askSave(page, 'SoftCurrency')).save === 'lasting', 'the writes resumed');
    assert.equal(await noticeText(page), '');
    assert.equal((await storedValues(page)).SoftCurrency, 500);
    await askSave(page, 'SoftCurrency', 501);
    await game.launch(server.url, 'Home');
    assert.equal((await askSave(page, 'SoftCurrency')).value, 501);
  }));

test('a slow phone\'s page that goes away right after a commit keeps it', () =>
  withBrowser(async (browser) => {
    const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
    await game.launch(server.url, 'Home');
    // A slow phone's page hears the storage's answers late, and the browser goes on to the next page meanwhile.
    const devtools = await page.createCDPSession();
    for (const coins of [500, 501, 502]) {
      await devtools.send('Emulation.setCPUThrottlingRate', { rate: 20 });
      await askSave(page, 'SoftCurrency', coins);
      await game.launch(server.url);
      await devtools.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      await game.waitForLaunch('Home');
      assert.equal((await askSave(page, 'SoftCurrency')).value, coins);
    }
  }));

/// Presses the cover's button as a finger would.
async function pressCoverButton(page) {
  const box = await page.$eval('#cover-button', (button) => {
    const { x, y, width, height } = button.getBoundingClientRect();
    return [x + width / 2, y + height / 2];
  });
  await page.touch.press(0, ...box);
  await page.touch.release(0);
}

function pageState(page) {
  return page.evaluate(() => document.body.dataset.state);
}

/// Another tab of the game's site, with the game's database open at `version` as `window.__db`; the connection
/// ignores other tabs' requests to close it.
async function inAnotherTab(browser, version) {
  const page = await browser.newPage();
  await page.goto(new URL('another-tab', server.url).href);
  await page.evaluate(
    (version, use) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('/save', version);
        request.onupgradeneeded = () => {
          if (!request.result.objectStoreNames.contains('FILE_DATA')) request.result.createObjectStore('FILE_DATA');
        };
        request.onsuccess = () => {
          window.__db = request.result;
          resolve();
        };
        request.onerror = () => reject(request.error);
      }),
    version,
  );
  return page;
}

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

    await second.page.bringToFront();
    await pressCoverButton(second.page);
    await until(async () => (await second.game.ask()).scene === 'Home', 'the second tab started', kLaunchMs);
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
    await Promise.all([first.page.waitForNavigation(), pressCoverButton(first.page)]);
    await until(async () => (await first.game.ask()).scene === 'Home', 'the first tab took it back', kLaunchMs);
    assert.equal((await askSave(first.page, 'SoftCurrency')).value, 333);
    await second.page.waitForSelector('#cover:not([hidden])', { timeout: kRetryMs });
    assert.equal(await second.page.evaluate(() => document.body.dataset.state), 'elsewhere');
  }));

/// Runs in the page before the game, with `askInPage` as `ask`: as a busy tab would, it hears that another took
/// the save two seconds after the browser took the lock away, and half a second in, not knowing yet, it commits
/// the coins `__lateCoins`.
function hearLateOfTheLoss(ask) {
  const request = LockManager.prototype.request;
  LockManager.prototype.request = function (name, ...rest) {
    const held = request.call(this, name, ...rest);
    if (name !== 'dumbwaiter-save') return held;
    return held.catch((error) => {
      setTimeout(() => ask('_dumbwaiter_test_save', `SoftCurrency=${window.__lateCoins}`), 500);
      return new Promise((_, reject) => setTimeout(() => reject(error), 2000));
    });
  };
}

test('a commit of the old tab before it hears that "Play here" took the save lands before the new tab reads it', () =>
  withBrowser(async (browser) => {
    const first = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
    await first.page.evaluateOnNewDocument(`(${hearLateOfTheLoss})(${askInPage})`);
    await first.game.launch(server.url, 'Home');
    await first.page.evaluate(() => { window.__lateCoins = 999; });
    const second = await openGame(browser);
    await second.page.goto(server.url);
    await second.page.waitForSelector('#cover-button:not([hidden])', { timeout: kLaunchMs });
    await second.page.bringToFront();
    await pressCoverButton(second.page);
    await second.game.waitForLaunch('Home');
    assert.equal((await askSave(second.page, 'SoftCurrency')).value, 999, 'the new tab read the old tab\'s last commit');
    await until(async () => (await pageState(first.page)) === 'elsewhere', 'the old tab stopped');
    await askSave(second.page, 'SoftCurrency', 333);
    await until(async () => (await storedValues(second.page))?.SoftCurrency === 333, 'the new tab\'s commit is stored');
    await second.game.launch(server.url, 'Home');
    assert.equal((await askSave(second.page, 'SoftCurrency')).value, 333);
  }));

/// Waits for the old tab on `page` to stop, and checks that the stored coins are still `coins`, as the tab that
/// took the save over left them.
async function untilStopsOrWrites(page, taker, coins) {
  const storedCoins = async () => (await storedValues(taker)).SoftCurrency;
  await until(async () => (await pageState(page)) === 'elsewhere' || (await storedCoins()) !== coins, 'the old tab neither stopped nor wrote');
  assert.equal(await storedCoins(), coins, 'the old tab wrote over the save that the other took');
  assert.equal(await pageState(page), 'elsewhere', 'the old tab stopped');
}

describe('a browser without Web Locks: the tab opened last plays, and one opened before stops and says so', () => {
  for (const { moment, act } of [
    { moment: 'at its next commit', act: (tab) => askSave(tab.page, 'SoftCurrency', 2500) },
    { moment: 'when it is shown again', act: (tab) => tab.page.bringToFront() },
  ]) {
    test(moment, () =>
      withBrowser(async (browser) => {
        const withoutLocks = () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
        const first = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
        await first.page.evaluateOnNewDocument(withoutLocks);
        await first.game.launch(server.url, 'Home');
        const second = await openGame(browser);
        await second.page.evaluateOnNewDocument(withoutLocks);
        await second.page.bringToFront();
        await second.game.launch(server.url, 'Home');
        assert.equal((await askSave(second.page, 'SoftCurrency')).value, 1234);

        await act(first);
        await untilStopsOrWrites(first.page, second.page, 1234);
        assert.equal(await first.page.$eval('#cover-text', (text) => text.textContent), kElsewhere);
        await screenshot(first.page, 'elsewhere-without-locks');
        await second.page.bringToFront();
        await askSave(second.page, 'SoftCurrency', 1510);
        await until(async () => (await storedValues(second.page))?.SoftCurrency === 1510, 'the second tab\'s commit is stored');
        await askSave(first.page, 'SoftCurrency', 2600);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        assert.equal((await storedValues(second.page)).SoftCurrency, 1510, 'the first tab wrote nothing');

        // "Play here" takes it back, with the second tab's progress.
        await first.page.bringToFront();
        await Promise.all([first.page.waitForNavigation(), pressCoverButton(first.page)]);
        await first.game.waitForLaunch('Home');
        assert.equal((await askSave(first.page, 'SoftCurrency')).value, 1510);
        await askSave(second.page, 'SoftCurrency', 1520);
        await until(async () => (await pageState(second.page)) === 'elsewhere', 'the second tab stops in turn');
        assert.equal((await storedValues(first.page)).SoftCurrency, 1510);
      }));
  }
});

describe('site data cleared', () => {
  for (const { moment, idleMs } of [
    { moment: 'right after a commit', idleMs: null },
    { moment: 'while the game sits idle', idleMs: 5000 },
  ]) {
    test(`${moment}: the game writes its state again, and a reload keeps what came after`, () =>
      withBrowser(async (browser) => {
        const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
        await game.launch(server.url, 'Home');
        await askSave(page, 'SoftCurrency', 500);
        if (idleMs !== null) {
          await until(async () => (await storedValues(page))?.SoftCurrency === 500, 'the commit is stored');
          await new Promise((resolve) => setTimeout(resolve, idleMs));
        }
        const devtools = await page.createCDPSession();
        await devtools.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
        await until(async () => (await storedValues(page).catch(() => null))?.SoftCurrency === 500,
          'the state before the clearing is stored again');
        assert.equal((await askSave(page, 'SoftCurrency')).save, 'lasting');
        assert.equal(await noticeText(page), '');
        await askSave(page, 'SoftCurrency', 600);
        await game.launch(server.url, 'Home');
        assert.equal((await askSave(page, 'SoftCurrency')).value, 600);
      }));
  }
});

test('another tab that opens the database at a newer version: the line says that progress is not kept', () =>
  withBrowser(async (browser) => {
    const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed) });
    await game.launch(server.url, 'Home');
    await askSave(page, 'SoftCurrency', 500);
    await until(async () => (await storedValues(page))?.SoftCurrency === 500, 'the commit is stored');
    const newer = await inAnotherTab(browser, 22);
    await page.bringToFront();
    let commits = 0;
    await until(async () => (await askSave(page, 'SoftCurrency', 600 + ++commits)).save === 'failing',
      'the game does not take its writes for kept');
    await until(async () => (await noticeText(page)) === kNotKept, 'the line says so');
    await newer.close();
  }));

describe('a database that does not answer at launch: the game plays, says that progress is not kept, and keeps trying', () => {
  for (const { name, hang, unhang, seeded } of [
    {
      name: 'blocked by another tab that holds an older version open',
      hang: (browser) => inAnotherTab(browser, 1),
      unhang: (blocker) => blocker.evaluate(() => window.__db.close()),
      seeded: false,
    },
    {
      name: 'an open that never answers',
      hang: async (browser, page) => {
        const script = await page.evaluateOnNewDocument(() => {
          window.__storageHangs = true;
          const open = IDBFactory.prototype.open;
          IDBFactory.prototype.open = function (...args) {
            return window.__storageHangs ? {} : open.apply(this, args);
          };
        });
        return { page, script };
      },
      unhang: async ({ page, script }) => {
        await page.evaluate(() => { window.__storageHangs = false; });
        await page.removeScriptToEvaluateOnNewDocument(script.identifier);
      },
      seeded: true,
    },
  ]) {
    test(name, () =>
      withBrowser(async (browser) => {
        const { page, game } = await openGame(browser, seeded ? { [kSavePath]: saveBytes(kPlayed) } : undefined);
        const hanging = await hang(browser, page);
        await page.bringToFront();
        await game.launch(server.url, 'Game');
        assert.deepEqual(await askSave(page, 'SoftCurrency', 5), { value: 5, save: 'not lasting' });
        await game.frames(30);
        assert.equal(await noticeText(page), kNotKept);

        await unhang(hanging);
        if (seeded) {
          // What is stored was never read, so it stays as it was, and the next launch plays it.
          await new Promise((resolve) => setTimeout(resolve, kRetryMs / 2));
          assert.equal((await askSave(page, 'SoftCurrency')).save, 'not lasting');
          assert.deepEqual(await storedValues(page), kPlayed, 'nothing was written');
          await game.launch(server.url, 'Home');
          assert.equal((await askSave(page, 'SoftCurrency')).value, 1234);
        } else {
          await until(async () => (await askSave(page, 'SoftCurrency')).save === 'lasting', 'the storage answered at last');
          assert.equal(await noticeText(page), '');
          assert.equal((await storedValues(page))?.SoftCurrency, 5);
        }
      }));
  }
});

test('the logs that earlier builds kept in the save\'s folder are dropped from the storage once the save is read', () =>
  withBrowser(async (browser) => {
    const log = Buffer.alloc(1 << 20, 'a line of an old log\n');
    const { page, game } = await openGame(browser, {
      [kSavePath]: saveBytes(kPlayed),
      '/save/game.log': log,
      '/save/game.1.log': log,
      '/save/game.2.log': log,
    });
    await game.launch(server.url, 'Home');
    await until(async () => Object.keys(await stored(page)).length === 1, 'the logs are gone from the storage');
    assert.deepEqual(Object.keys(await stored(page)), [kSavePath]);
    assert.deepEqual(await storedValues(page), kPlayed);
    assert.equal((await askSave(page, 'SoftCurrency')).save, 'lasting');
  }));

test('stored records that cannot be made into files: the game plays what it could, and keeps what is stored as it was', () =>
  withBrowser(async (browser) => {
    // A file stored under a path below the save, which is a file itself.
    const { page, game } = await openGame(browser, { [kSavePath]: saveBytes(kPlayed), [`${kSavePath}/inside`]: Buffer.from('x') });
    await game.launch(server.url, 'Home');
    assert.deepEqual(await askSave(page, 'SoftCurrency', 7), { value: 7, save: 'not lasting' });
    await game.frames(30);
    assert.equal(await noticeText(page), kNotKept);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    assert.deepEqual(await storedValues(page), kPlayed, 'nothing was written');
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
        // The top bar stands still once the shop is open and its hand shows.
        assert.ok(await game.waitFor(() => game.isHandShown(), 30_000), 'the shop opens');
        await screenshot(page, `set-aside-${name}`);
        await assertLineClearOfTopBar(page, game, `set-aside-${name}`);
        await askSave(page, 'SoftCurrency', 9);
        await until(async () => (await storedValues(page).catch(() => null))?.SoftCurrency === 9, 'the new save is kept');
        const files = await stored(page);
        assert.ok(files[`${kSavePath}.damaged-1`].equals(bytes), 'the old save is kept whole beside it');
        await game.launch(server.url, 'Game');
        assert.equal((await askSave(page, 'SoftCurrency')).value, 9);
      }));
  }
});
