// The web build on a phone whose browser takes the game's WebGL context away and later gives it back, as after a
// GPU reset or under memory pressure: the game is drawn again where it was, and plays on.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { Game, isTap, kLaunchMs } from './lib/game.mjs';
import { outputFolder, siteFolder } from './lib/folders.mjs';
import { colourSpread, meanDifference, pictureGrid } from './lib/pictures.mjs';
import { noticeText } from './lib/save.mjs';
import { servedSite } from './lib/site.mjs';
import { serveFolder } from './lib/static_server.mjs';

const kHandMs = 30_000;
const kRestoreMs = 10_000;
/// Frames for a restored context to show the whole picture again: its pictures are decoded anew.
const kRedrawFrames = 30;
/// The mean difference of each colour channel, from 0 to 255, between two shots of the same moment of the
/// fight. The hand and the actors move between them.
const kSamePicture = 12;

/// In the page: loses the canvas's context, and answers whether the game cancelled the loss within `ms`, which
/// a browser needs before it gives the context back.
function loseContext(ms) {
  const canvas = window.Module.canvas;
  // The extension outlives the context; a lost one gives no extensions.
  window.__loseContext ??= canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
  return new Promise((resolve) => {
    canvas.addEventListener('webglcontextlost', (event) => resolve(event.defaultPrevented), { once: true });
    setTimeout(() => resolve(false), ms);
    window.__loseContext.loseContext();
  });
}

/// In the page: null unless the context comes back within `ms`, else the milliseconds from its return to the
/// end of the game's first frame after it, which makes the GPU objects again.
function restoreContext(ms) {
  const canvas = window.Module.canvas;
  return new Promise((resolve) => {
    canvas.addEventListener(
      'webglcontextrestored',
      () => {
        const start = performance.now();
        // The game asked for its frame before this, so it runs first.
        requestAnimationFrame(() => resolve(performance.now() - start));
      },
      { once: true },
    );
    setTimeout(() => resolve(null), ms);
    window.__loseContext.restoreContext();
  });
}

describe('a lost WebGL context on a phone', { timeout: 10 * 60_000 }, () => {
  let server;
  let browser;
  let page;
  let game;
  let blank;

  const shoot = async (name) => {
    const png = await page.screenshot({ encoding: 'base64' });
    await page.screenshot({ path: join(outputFolder, `context-${name}.png`) });
    return png;
  };
  const difference = async (a, b) => meanDifference(await pictureGrid(blank, a), await pictureGrid(blank, b));
  const lose = async () => assert.ok(await page.evaluate(loseContext, kRestoreMs), 'the game cancelled the loss');
  const restore = async () => {
    const ms = await page.evaluate(restoreContext, kRestoreMs);
    assert.notEqual(ms, null, 'the context came back');
    return ms;
  };
  const state = () => page.evaluate(() => document.body.dataset.state);

  /// Whether the hand shows another lesson than `gesture` next, as it does once the gesture worked.
  const movesOnFrom = async (gesture) => {
    const next = await game.watchHand();
    const apart = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]) > 10;
    if (next === null) return false;
    return isTap(next) !== isTap(gesture) || apart(next.from, gesture.from) || apart(next.to, gesture.to);
  };

  /// The hand's next gesture, made by a finger; `meanwhile` runs with the finger down.
  const copyNextGesture = async (meanwhile = async () => {}) => {
    const gesture = await game.watchHand();
    assert.ok(gesture, 'the hand shows a gesture');
    await game.copy(gesture, { meanwhile });
    return gesture;
  };

  before(async () => {
    mkdirSync(outputFolder, { recursive: true });
    server = await serveFolder(siteFolder);
    browser = await launchBrowser();
    blank = await browser.newPage();
    page = await openPhonePage(browser);
    game = await Game.prepare(page);
    await game.launch(server.url, 'Game');
    assert.ok(await game.waitFor(() => game.isHandShown(), kHandMs), 'the hand shows in the first fight');
    await game.frames(kRedrawFrames);
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test('the fight is drawn again once its context comes back, and plays on', async (t) => {
    const before = await shoot('before');
    await lose();
    await game.frames(10);
    const lost = await shoot('lost');
    const blankness = await difference(before, lost);
    assert.ok(blankness > kSamePicture, `the lost context shows no picture, but differs by only ${blankness}`);
    assert.equal((await game.ask()).scene, 'Game');

    const ms = await restore();
    await game.frames(kRedrawFrames);
    const restored = await shoot('restored');
    const changed = await difference(before, restored);
    t.diagnostic(`first frame after the return: ${ms.toFixed(0)} ms; differences ${blankness.toFixed(1)} lost, ` +
      `${changed.toFixed(1)} restored`);
    assert.ok(changed < kSamePicture, `the restored picture is the one before, but differs by ${changed}`);
    assert.equal(await state(), 'running');
    assert.ok(await movesOnFrom(await copyNextGesture()), 'a gesture after the return moves the lesson on');
  });

  test('a context lost twice in a row, or in the middle of a gesture, comes back each time', async () => {
    const before = await shoot('before-twice');
    await lose();
    const lost = await shoot('lost-twice');
    await restore();
    await lose();
    await restore();
    await game.frames(kRedrawFrames);
    const restored = await shoot('restored-twice');
    const changed = await difference(before, restored);
    assert.ok(changed < kSamePicture, `the restored picture is the one before, but differs by ${changed}`);
    assert.ok((await difference(lost, restored)) > kSamePicture, 'the restored picture is not the lost one');

    const across = await copyNextGesture(async () => {
      await lose();
      await game.frames(5);
      await restore();
      await game.frames(5);
    });
    assert.ok(await movesOnFrom(across), 'a gesture that a loss interrupted still counts');
  });

  test('the game plays on while its context is lost, so a gesture made meanwhile counts', async () => {
    await game.frames(kRedrawFrames);
    let blind;
    await lose();
    try {
      blind = await copyNextGesture();
    } finally {
      await restore();
    }
    await game.frames(kRedrawFrames);
    assert.ok(await movesOnFrom(blind), 'the lesson moved on');
  });

  test('the page logged no error', () => {
    assert.deepEqual(page.errors, []);
  });

  test('a context that cannot be made again says so on the page', async () => {
    await lose();
    // A driver that fails to link the game's programs after a reset.
    await page.evaluate(() => {
      const gl = window.Module.canvas.getContext('webgl2');
      const parameter = gl.getProgramParameter.bind(gl);
      gl.getProgramParameter = (program, name) => (name === gl.LINK_STATUS ? false : parameter(program, name));
    });
    await restore();
    assert.ok(await game.waitFor(async () => (await state()) === 'failed', 10_000), 'the page shows the failure');
    await shoot('failed');
    const text = await page.evaluate(() => document.body.innerText);
    assert.match(text, /The game's drawing stopped: reload to go on\./);
  });
});

/// Runs in the page before its scripts: the context that the page makes as it checks the browser is lost at
/// once, while the game's files still come, and given back after `restoreMs`, or never when that is null.
function loseAsMade(restoreMs) {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    const context = getContext.call(this, kind, ...rest);
    if (kind === 'webgl2' && context && !window.__lostAsMade) {
      window.__lostAsMade = context.getExtension('WEBGL_lose_context');
      window.__lostAsMade.loseContext();
      if (restoreMs !== null) setTimeout(() => window.__lostAsMade.restoreContext(), restoreMs);
    }
    return context;
  };
}

describe('a WebGL context lost while the game downloads', { timeout: 5 * 60_000 }, () => {
  /// Past the page's wait before it tells of a lost context.
  const kToldMs = 8_000;
  /// The home screen's pictures spread its colours far more than this.
  const kDrawnSpread = 10;
  const site = servedSite();
  let blank;

  before(async () => {
    mkdirSync(outputFolder, { recursive: true });
    blank = await site.browser.newPage();
  });

  const open = async (restoreMs) => {
    const page = await openPhonePage(site.browser);
    const game = await Game.prepare(page);
    await page.evaluateOnNewDocument(loseAsMade, restoreMs);
    await page.goto(site.server.url);
    return { page, game };
  };

  test('the game starts once the context comes back, and draws', async () => {
    const { page, game } = await open(2_000);
    try {
      const isPlaying = async () => ['Home', 'Game'].includes((await game.ask()).scene);
      assert.ok(await game.waitFor(isPlaying, kLaunchMs), 'the game started');
      await game.frames(kRedrawFrames);
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'running');
      assert.equal(await noticeText(page), '');
      const png = await page.screenshot({ encoding: 'base64' });
      await page.screenshot({ path: join(outputFolder, 'context-lost-while-downloading.png') });
      assert.ok(colourSpread(await pictureGrid(blank, png)) > kDrawnSpread, 'the game is drawn');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test('a context that never comes back is told on the page, and the game waits for it', async () => {
    const { page } = await open(null);
    try {
      await new Promise((resolve) => setTimeout(resolve, kToldMs));
      assert.equal(await noticeText(page), "The game's drawing stopped: reload to go on.");
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'loading');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
