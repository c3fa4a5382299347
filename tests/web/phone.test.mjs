// The web build in a phone's browser, played with touch alone from an empty save; and at each shape of
// screen, from a played save, what a player needs to see of the game and of the page around it.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { join } from 'node:path';
import { launchBrowser, kPhone, kPhoneInsets, openPhonePage, setSafeArea } from './lib/browser.mjs';
import { Game, isTap, kLaunchMs } from './lib/game.mjs';
import { outputFolder, siteFolder } from './lib/folders.mjs';
import { kPastTheTutorials, kSavePath, saveBytes, seed } from './lib/save.mjs';
import { servedSite } from './lib/site.mjs';
import { serveFolder } from './lib/static_server.mjs';

/// How many gestures the hand shows in the first fight.
const kFirstPlayGestures = 7;
const kHandMs = 30_000;
/// Longer than the first fight.
const kFirstFightMs = 600_000;
/// Longer than the tray's slide.
const kTrayMs = 10_000;

/// The highest and lowest page y of an object's rectangle.
function verticalSpan({ corners }) {
  const ys = corners.map(([, y]) => y);
  return [Math.min(...ys), Math.max(...ys)];
}

describe('the game on a phone', { timeout: 20 * 60_000 }, () => {
  let server;
  let browser;
  let page;
  let game;
  let gestures = 0;

  const screenshot = (name) => page.screenshot({ path: join(outputFolder, `${name}.png`) });

  before(async () => {
    mkdirSync(outputFolder, { recursive: true });
    server = await serveFolder(siteFolder);
    browser = await launchBrowser();
    page = await openPhonePage(browser);
    await setSafeArea(page, kPhoneInsets);
    game = await Game.prepare(page);
    await game.launch(server.url, 'Game');
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test('the tray\'s buttons and the top bar keep inside the safe area', async () => {
    const spans = async () =>
      JSON.stringify(await Promise.all(['RerollButton', 'BattleButton', 'TopBar'].map(async (name) => {
        const object = await game.object(name);
        return object?.active && object.corners ? verticalSpan(object) : null;
      })));
    // The first lesson points into the tray, which has then come up; it is at rest when it stands still.
    assert.ok(await game.waitFor(() => game.isHandShown(), kHandMs), 'the hand shows in the first fight');
    let last = null;
    assert.ok(await game.waitFor(async () => {
      const now = await spans();
      const isResting = now === last && !now.includes('null');
      last = now;
      return isResting;
    }, kTrayMs), `the tray and the top bar show (${last})`);
    const [reroll, battle, topBar] = JSON.parse(last);
    const floor = kPhone.height - kPhoneInsets.bottom;
    for (const [name, [top, bottom]] of [['Reroll', reroll], ['Battle', battle]]) {
      assert.ok(top > kPhone.height / 2, `the ${name} button is up, at ${top} px`);
      assert.ok(bottom <= floor, `the ${name} button reaches ${bottom} px, below the safe area's ${floor}`);
    }
    assert.ok(topBar[0] >= kPhoneInsets.top, `the top bar starts at ${topBar[0]} px, inside the top inset`);
    await screenshot('first-fight-shop');
  });

  test('a second finger during a drag does not steal it', async () => {
    assert.ok(await game.waitFor(() => game.isHandShown(), kHandMs), 'the hand shows in the first fight');
    const place = await game.watchHand();
    assert.ok(place && !isTap(place), 'the first lesson shows a drag');
    const [width, height] = [kPhone.width, kPhone.height];
    await game.copy(place, {
      meanwhile: async () => {
        await page.touch.press(1, width * 0.5, height * 0.3);
        await game.frames();
        await page.touch.move(1, width * 0.3, height * 0.35);
        await game.frames();
      },
    });
    await page.touch.release(1);
    ++gestures;

    const next = await game.watchHand();
    assert.ok(next && isTap(next), 'the food stayed where the first finger dropped it, so the next lesson is a tap');
    await game.copy(next);
    ++gestures;
  });

  test('the first-fight tutorial plays to its end panel', async (t) => {
    const ended = await game.playUntil(() => game.isShown('EndPanel'), {
      ms: kFirstFightMs,
      onGesture: (gesture) => t.diagnostic(`gesture ${++gestures}: ${isTap(gesture) ? 'tap' : 'drag'}`),
    });
    assert.ok(ended, 'the first fight did not end');
    assert.equal(gestures, kFirstPlayGestures, 'each gesture of the hand worked the first time');
    await game.frames(60);
    await screenshot('first-fight-end');
  });

  test('after a reload the hero-choice lesson shows, so the save was kept', async () => {
    await page.reload();
    await game.waitForLaunch('Home');
    assert.ok(await game.waitFor(() => game.isHandShown(), kHandMs), 'the hand shows at home');
  });

  const tapWithThreeFingers = async (tab, tabGame) => {
    await tab.touch.pressTogether({ 0: [100, 500], 1: [180, 500], 2: [260, 500] });
    await tabGame.frames();
    await tab.touch.release(0, 1, 2);
  };

  test('a tap with three fingers opens the console where the address asks for debugging', async () => {
    await game.launch(`${server.url}?debug`, 'Home');
    assert.equal((await game.ask()).console, false);
    await tapWithThreeFingers(page, game);
    assert.ok(await game.waitFor(async () => (await game.ask()).console, 5000), 'the console opened');
    await game.frames(10);
    await screenshot('console');
  });

  test('a tap with three fingers leaves the console shut for a player', async () => {
    // A browser of its own, whose fingers and storage the other tests never meet.
    const context = await browser.createBrowserContext();
    try {
      const player = await openPhonePage(context);
      const playerGame = await Game.prepare(player);
      await playerGame.launch(server.url);
      await tapWithThreeFingers(player, playerGame);
      await playerGame.frames(30);
      assert.equal((await playerGame.ask()).console, false);
      assert.deepEqual(player.errors, []);
    } finally {
      await context.close();
    }
  });

  test('the page logged no error', () => {
    assert.deepEqual(page.errors, []);
  });
});

/// A player past both tutorials with two heroes, at home with nothing new to see there.
const kPlayed = {
  ...kPastTheTutorials,
  Slot_1: 'Sage',
  HeroData_Sage_Seen: 1,
  SoftCurrency: 1234,
};
/// The longest of the page's own lines.
const kNotice = 'A new version is ready: it starts at the next launch';
/// Longer than the tray's slide and the camera's move to the fight.
const kSettleMs = 10_000;

const kDesktop = { deviceScaleFactor: 1, isMobile: false, hasTouch: false };
/// Phones held upright, with and without a notch, a tablet, and desktop windows, each with its safe area's
/// insets in CSS pixels.
const kShapes = {
  '9x19.5 with a notch': [kPhone, kPhoneInsets],
  '9x16': [{ ...kPhone, width: 405, height: 720 }, {}],
  '360x640': [{ ...kPhone, width: 360, height: 640 }, {}],
  '768x1024 tablet': [{ ...kPhone, width: 768, height: 1024, deviceScaleFactor: 2 }, {}],
  'desktop 540x960': [{ ...kDesktop, width: 540, height: 960 }, {}],
  'desktop 540x1260': [{ ...kDesktop, width: 540, height: 1260 }, {}],
  'desktop 720x960': [{ ...kDesktop, width: 720, height: 960 }, {}],
  'desktop 1280x800': [{ ...kDesktop, width: 1280, height: 800 }, {}],
};

/// { left, top, right, bottom } in CSS pixels, of two opposite corners.
function box([[x0, y0], [x1, y1]]) {
  return { left: Math.min(x0, x1), top: Math.min(y0, y1), right: Math.max(x0, x1), bottom: Math.max(y0, y1) };
}

function overlap(a, b) {
  return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
}

function within(inner, outer) {
  const kSlack = 0.5;
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack && inner.right <= outer.right + kSlack &&
    inner.bottom <= outer.bottom + kSlack;
}

const show = ({ left, top, right, bottom }) => `${left.toFixed(0)},${top.toFixed(0)} to ${right.toFixed(0)},${bottom.toFixed(0)}`;

/// The part of the page that the game may use: its column, as the game letterboxes a window outside 9:21 to
/// 3:4, less the safe area's insets.
function safeColumn({ width, height }, insets) {
  const columnWidth = Math.min(width, Math.round(height * 0.75));
  const columnHeight = Math.min(height, Math.round((width * 21) / 9));
  const left = (width - columnWidth) / 2;
  const top = (height - columnHeight) / 2;
  return {
    left: Math.max(left, insets.left ?? 0),
    top: Math.max(top, insets.top ?? 0),
    right: Math.min(left + columnWidth, width - (insets.right ?? 0)),
    bottom: Math.min(top + columnHeight, height - (insets.bottom ?? 0)),
  };
}

describe('at each shape of screen', { timeout: 20 * 60_000 }, () => {
  const site = servedSite();

  /// Runs `use(page, game)` on a page of its own at that shape, on a played save, at home with one of the
  /// page's lines shown; the page must have logged no error by the end.
  async function atHome(viewport, insets, use) {
    const context = await site.browser.createBrowserContext();
    try {
      const page = await openPhonePage(context, viewport);
      const game = await Game.prepare(page);
      await seed(page, site.server.url, { [kSavePath]: saveBytes(kPlayed) });
      // The seeding's own page is not the game's.
      page.errors.length = 0;
      await setSafeArea(page, insets);
      await game.launch(site.server.url, 'Home');
      await page.evaluate((text) => window.Module.notice.show('test', text), kNotice);
      await use(page, game);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  }

  /// Taps an object's centre with a finger, or clicks it with the mouse on a page without touch.
  async function press(page, game, name, viewport) {
    const object = await game.object(name);
    assert.ok(object?.active && object.accepts, `${name} takes a press`);
    if (viewport.hasTouch) return game.tap(object.center);
    await page.mouse.click(...object.center);
    await game.frames();
  }

  /// Where each named object is drawn once the interface stands still: its rectangle, or the box around its
  /// pictures, which may keep moving, as the heroes breathe.
  async function restingBoxes(game, names) {
    let last = null;
    let boxes = null;
    const settled = await game.waitFor(async () => {
      boxes = {};
      const rectangles = {};
      for (const name of names) {
        const object = await game.object(name);
        if (!object?.active) continue;
        if (object.corners) rectangles[name] = boxes[name] = box(object.corners);
        else if (object.drawn) boxes[name] = box(object.drawn);
      }
      const now = JSON.stringify(rectangles);
      const isResting = now === last && Object.keys(boxes).length === names.length;
      last = now;
      return isResting;
    }, kSettleMs);
    assert.ok(settled, `${names.filter((name) => !boxes[name]).join(', ') || 'the interface'} did not come to rest`);
    return boxes;
  }

  /// The top bar's parts and the bottom buttons are inside the safe area, whole and apart; the page's line
  /// lies inside it too, whole, and covers none of them nor any of `others`.
  async function assertPlayable(page, game, viewport, insets, { top, bottom, others }) {
    const boxes = await restingBoxes(game, [...top, ...bottom, ...others]);
    const safe = safeColumn(viewport, insets);
    for (const name of [...top, ...bottom]) {
      assert.ok(within(boxes[name], safe), `${name} (${show(boxes[name])}) is not inside the safe area (${show(safe)})`);
    }
    for (const row of [top, bottom]) {
      for (const [i, a] of row.entries()) {
        for (const b of row.slice(i + 1)) {
          assert.ok(!overlap(boxes[a], boxes[b]), `${a} (${show(boxes[a])}) and ${b} (${show(boxes[b])}) overlap`);
        }
      }
    }
    const line = await page.evaluate(() => {
      const notice = document.getElementById('notice');
      const { left, top, right, bottom } = notice.getBoundingClientRect();
      const isWhole = notice.scrollWidth <= notice.clientWidth && notice.scrollHeight <= notice.clientHeight;
      return { left, top, right, bottom, isShown: !notice.hidden, isWhole, size: parseFloat(getComputedStyle(notice).fontSize) };
    });
    assert.ok(line.isShown && line.isWhole, `the line shows whole (${JSON.stringify(line)})`);
    assert.ok(line.size >= 9, `the line's text is ${line.size} px tall`);
    assert.ok(within(line, safe), `the line (${show(line)}) is not inside the safe area (${show(safe)})`);
    for (const [name, drawn] of Object.entries(boxes)) {
      assert.ok(!overlap(line, drawn), `the line (${show(line)}) covers ${name} (${show(drawn)})`);
    }
  }

  const kHome = {
    top: ['TopBar/SoftCurrency', 'TopBar/SettingsButton'],
    bottom: ['CollectionTab', 'HomeTab', 'HeroesTab'],
    others: ['LevelSign', 'PlayButton'],
  };
  const kShop = {
    top: ['TopBar/InGameCurrency', 'TopBar/WaveText', 'TopBar/SettingsButton'],
    bottom: ['RerollButton', 'BattleButton'],
    others: ['Heroes', 'Cabin'],
  };
  const kFight = { top: kShop.top, bottom: [], others: ['Heroes'] };

  for (const [name, [viewport, insets]] of Object.entries(kShapes)) {
    test(`at ${name}, home, the shop and the fight show whole, and the page's line covers nothing`, () =>
      atHome(viewport, insets, async (page, game) => {
        const shot = (screen) => page.screenshot({ path: join(outputFolder, `shape-${name.replace(/\W+/g, '-')}-${screen}.png`) });
        await assertPlayable(page, game, viewport, insets, kHome);
        await shot('home');

        await press(page, game, 'PlayButton', viewport);
        assert.ok(await game.waitFor(async () => (await game.ask()).scene === 'Game', kLaunchMs), 'the fight starts');
        // The tray is there before the shop opens, below the screen.
        const isOpen = async () => {
          const button = await game.object('BattleButton');
          return button?.active === true && box(button.corners).bottom <= viewport.height;
        };
        assert.ok(await game.waitFor(isOpen, kSettleMs), 'the shop opens');
        await assertPlayable(page, game, viewport, insets, kShop);
        await shot('shop');

        await press(page, game, 'BattleButton', viewport);
        assert.ok(await game.waitFor(async () => !(await game.isShown('BattleButton')), kSettleMs), 'the fight begins');
        await assertPlayable(page, game, viewport, insets, kFight);
        await shot('fight');
      }));
  }

  /// Whether the page asks for the phone to be turned, and how far the game's time and frames have run.
  async function sideways(page, game) {
    const isCovered = await page.evaluate(() => {
      const cover = document.getElementById('upright');
      return !cover.hidden && getComputedStyle(cover).display !== 'none' ? cover.textContent.trim() : null;
    });
    const { time, frames } = await game.ask();
    return { isCovered, time, frames };
  }

  const kSideways = { ...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: true };
  const kSidewaysInsets = { left: 47, right: 47, bottom: 21 };

  /// The page asks for the phone to be turned, and neither the game's time nor its frames run; once it is
  /// upright, the cover goes and the game goes on.
  async function assertStandsStillUntilUpright(page, game) {
    const [before] = [await sideways(page, game), await game.frames(30)];
    const after = await sideways(page, game);
    assert.equal(before.isCovered, 'Turn your phone upright to play');
    assert.equal(after.time, before.time, 'the game stands still while the phone is sideways');
    assert.equal(after.frames, before.frames, 'no frame runs while the phone is sideways, as while the page is hidden');
    await page.setViewport(kPhone);
    await setSafeArea(page, kPhoneInsets);
    await game.frames(30);
    const upright = await sideways(page, game);
    assert.equal(upright.isCovered, null, 'the cover goes once the phone is upright');
    assert.ok(upright.time > after.time, 'the game goes on once the phone is upright');
  }

  test('a phone held sideways from the launch asks to be turned upright, and the game waits', () =>
    atHome(kSideways, kSidewaysInsets, (page, game) => assertStandsStillUntilUpright(page, game)));

  test('a phone turned sideways in a fight asks to be turned upright, and the fight waits', () =>
    atHome(kPhone, kPhoneInsets, async (page, game) => {
      await press(page, game, 'PlayButton', kPhone);
      assert.ok(await game.waitFor(() => game.isShown('BattleButton'), kLaunchMs), 'the shop opens');
      await press(page, game, 'BattleButton', kPhone);
      await game.frames(60);
      await page.setViewport(kSideways);
      await setSafeArea(page, kSidewaysInsets);
      await game.frames(5);
      await page.screenshot({ path: join(outputFolder, 'sideways-fight.png') });
      await assertStandsStillUntilUpright(page, game);
    }));

  test('a desktop window as short as a phone held sideways plays on', () =>
    atHome({ ...kDesktop, width: 1280, height: 400 }, {}, async (page, game) => {
      const [before] = [await sideways(page, game), await game.frames(30)];
      const after = await sideways(page, game);
      assert.equal(before.isCovered, null, 'a desktop window is never covered');
      assert.ok(after.time > before.time, 'the game goes on');
    }));

  test('the privacy screen tells how to erase the save from the browser', () =>
    atHome(kPhone, kPhoneInsets, async (page, game) => {
      await press(page, game, 'SettingsButton', kPhone);
      assert.ok(await game.waitFor(() => game.isShown('PrivacyButton'), kSettleMs), 'the settings open');
      await press(page, game, 'PrivacyButton', kPhone);
      assert.ok(await game.waitFor(() => game.isShown('PrivacyScreen'), kSettleMs), 'the privacy screen opens');
      assert.ok(await game.isShown('SiteStatement'), "it tells of the site's storage");
      assert.equal(await game.isShown('FolderStatement'), false, 'it tells of no folder');
      await game.frames(30);
      await page.screenshot({ path: join(outputFolder, 'privacy.png') });
    }));
});
