// The web build in a phone's browser, played with touch alone from an empty save.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { join } from 'node:path';
import { launchBrowser, kPhone, kPhoneInsets, openPhonePage, setSafeArea } from './lib/browser.mjs';
import { Game, isTap } from './lib/game.mjs';
import { outputFolder, siteFolder } from './lib/folders.mjs';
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

  test('screenshots at 9:19.5, 9:16, in landscape and at three desktop shapes', async () => {
    const desktop = { deviceScaleFactor: 1, isMobile: false, hasTouch: true };
    const shapes = {
      'portrait-9x19.5': [kPhone, kPhoneInsets],
      'portrait-9x16': [{ ...kPhone, width: 405, height: 720 }, kPhoneInsets],
      landscape: [{ ...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: true }, kPhoneInsets],
      'desktop-540x960': [{ ...desktop, width: 540, height: 960 }, {}],
      'desktop-540x1260': [{ ...desktop, width: 540, height: 1260 }, {}],
      'desktop-720x960': [{ ...desktop, width: 720, height: 960 }, {}],
    };
    for (const [name, [viewport, insets]] of Object.entries(shapes)) {
      await page.setViewport(viewport);
      await setSafeArea(page, insets);
      await game.frames(30);
      await screenshot(name);
    }
    await page.setViewport(kPhone);
    await setSafeArea(page, kPhoneInsets);
    await game.frames(30);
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
