// The web build on a phone whose browser takes the game's WebGL context away and later gives it back, as after a
// GPU reset or under memory pressure: the game is drawn again where it was, and plays on.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { openPhonePage } from './lib/browser.mjs';
import { Game, isTap, kLaunchMs } from './lib/game.mjs';
import { outputFolder } from './lib/folders.mjs';
import { colourSpread, meanDifference, pictureGrid } from './lib/pictures.mjs';
import { noticeText } from './lib/save.mjs';
import { servedSite } from './lib/site.mjs';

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

/// In the page: once the context has come back, its `count`th call of `call` (with `argument` first, when given)
/// loses it again just before that call, as a browser may while the game makes its GPU objects anew. Whether the
/// game cancelled that loss is left in `window.__lostAgain`.
function loseAgainAt({ call, argument, count }) {
  const gl = window.Module.canvas.getContext('webgl2');
  const original = gl[call];
  let calls = 0;
  window.__lostAgain = null;
  gl[call] = function (...args) {
    if ((argument === undefined || args[0] === argument) && ++calls === count) {
      gl[call] = original;
      window.Module.canvas.addEventListener(
        'webglcontextlost',
        (event) => {
          window.__lostAgain = { cancelled: event.defaultPrevented };
        },
        { once: true },
      );
      window.__loseContext.loseContext();
    }
    return original.apply(this, args);
  };
}

/// In the page: the game's next draw call runs into a trap, as the program's own code would at an integer divided
/// by zero. The trapping function is in a module of its own: a trap passes every C++ handler wherever it happens.
function trapInNextDraw() {
  // The module of one function, exported as `trap`, that holds only `unreachable`.
  const kTrap = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 8, 1, 4, 116, 114, 97, 112, 0, 0, 10, 5, 1,
    3, 0, 0, 11];
  const { trap } = new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array(kTrap))).exports;
  const gl = window.Module.canvas.getContext('webgl2');
  const draw = gl.drawElements;
  gl.drawElements = function (...args) {
    gl.drawElements = draw;
    draw.apply(this, args);
    trap();
  };
}

/// The moments at which a context that has just come back is lost again: as the first program links, as the
/// atlas asks how large its pages may be, as its pictures go up, and as the first frame draws.
const kLostAgain = [
  { moment: 'as the first program links', call: 'linkProgram', count: 1 },
  { moment: 'as the atlas asks for its largest side', call: 'getParameter', argument: 0x0d33, count: 1 },
  { moment: 'as the pictures go up', call: 'texSubImage2D', count: 8 },
  { moment: 'as the first frame draws', call: 'drawElements', count: 1 },
];

/// Past the page's wait before it tells of a lost context.
const kToldMs = 8_000;
const kDrawingStopped = "The game's drawing stopped: reload to go on.";

/// A phone's page of its own, in the first fight, where the hand shows its lesson.
class Fight {
  constructor(page, game, blank) {
    this.page = page;
    this.game = game;
    this.blank = blank;
  }

  async shoot(name) {
    const png = await this.page.screenshot({ encoding: 'base64' });
    await this.page.screenshot({ path: join(outputFolder, `context-${name}.png`) });
    return png;
  }

  async difference(a, b) {
    return meanDifference(await pictureGrid(this.blank, a), await pictureGrid(this.blank, b));
  }

  /// The game alone listens to its context once it runs, so the cancelling is its own.
  async lose() {
    assert.ok(await this.page.evaluate(loseContext, kRestoreMs), 'the game cancelled the loss');
  }

  async restore() {
    const ms = await this.page.evaluate(restoreContext, kRestoreMs);
    assert.notEqual(ms, null, 'the context came back');
    return ms;
  }

  state() {
    return this.page.evaluate(() => document.body.dataset.state);
  }

  /// The page's cover, if it shows.
  cover() {
    return this.page.evaluate(() => (document.getElementById('cover').hidden ? '' : document.body.innerText));
  }

  /// Whether the hand shows another lesson than `gesture` next, as it does once the gesture worked.
  async movesOnFrom(gesture) {
    const next = await this.game.watchHand();
    const apart = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]) > 10;
    if (next === null) return false;
    return isTap(next) !== isTap(gesture) || apart(next.from, gesture.from) || apart(next.to, gesture.to);
  }

  /// The hand's next gesture, made by a finger; `meanwhile` runs with the finger down.
  async copyNextGesture(meanwhile = async () => {}) {
    const gesture = await this.game.watchHand();
    assert.ok(gesture, 'the hand shows a gesture');
    await this.game.copy(gesture, { meanwhile });
    return gesture;
  }
}

describe('a lost WebGL context on a phone', { timeout: 15 * 60_000 }, () => {
  const site = servedSite();
  let blank;

  before(async () => {
    mkdirSync(outputFolder, { recursive: true });
    blank = await site.browser.newPage();
  });

  /// Runs `play` in a new page's first fight, and checks that the page logged no error meanwhile.
  const inFight = async (play) => {
    const page = await openPhonePage(site.browser);
    try {
      const game = await Game.prepare(page);
      await game.launch(site.server.url, 'Game');
      assert.ok(await game.waitFor(() => game.isHandShown(), kHandMs), 'the hand shows in the first fight');
      await game.frames(kRedrawFrames);
      await play(new Fight(page, game, blank));
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  };

  test('the fight is drawn again once its context comes back, and plays on', (t) =>
    inFight(async (fight) => {
      const before = await fight.shoot('before');
      await fight.lose();
      await fight.game.frames(10);
      const lost = await fight.shoot('lost');
      const blankness = await fight.difference(before, lost);
      assert.ok(blankness > kSamePicture, `the lost context shows no picture, but differs by only ${blankness}`);
      assert.equal((await fight.game.ask()).scene, 'Game');

      const ms = await fight.restore();
      await fight.game.frames(kRedrawFrames);
      const restored = await fight.shoot('restored');
      const changed = await fight.difference(before, restored);
      t.diagnostic(`first frame after the return: ${ms.toFixed(0)} ms; differences ${blankness.toFixed(1)} lost, ` +
        `${changed.toFixed(1)} restored`);
      assert.ok(changed < kSamePicture, `the restored picture is the one before, but differs by ${changed}`);
      assert.equal(await fight.state(), 'running');
      assert.ok(await fight.movesOnFrom(await fight.copyNextGesture()), 'a gesture after the return moves the lesson on');
    }));

  test('a context lost twice in a row, or in the middle of a gesture, comes back each time', () =>
    inFight(async (fight) => {
      const before = await fight.shoot('before-twice');
      await fight.lose();
      const lost = await fight.shoot('lost-twice');
      await fight.restore();
      await fight.lose();
      await fight.restore();
      await fight.game.frames(kRedrawFrames);
      const restored = await fight.shoot('restored-twice');
      const changed = await fight.difference(before, restored);
      assert.ok(changed < kSamePicture, `the restored picture is the one before, but differs by ${changed}`);
      assert.ok((await fight.difference(lost, restored)) > kSamePicture, 'the restored picture is not the lost one');

      const across = await fight.copyNextGesture(async () => {
        await fight.lose();
        await fight.game.frames(5);
        await fight.restore();
        await fight.game.frames(5);
      });
      assert.ok(await fight.movesOnFrom(across), 'a gesture that a loss interrupted still counts');
    }));

  test('the game plays on while its context is lost, so a gesture made meanwhile counts', () =>
    inFight(async (fight) => {
      let blind;
      await fight.lose();
      try {
        blind = await fight.copyNextGesture();
      } finally {
        await fight.restore();
      }
      await fight.game.frames(kRedrawFrames);
      assert.ok(await fight.movesOnFrom(blind), 'the lesson moved on');
    }));

  for (const { moment, ...probe } of kLostAgain) {
    test(`a context lost again ${moment} comes back at its next return`, () =>
      inFight(async (fight) => {
        const before = await fight.shoot('before-again');
        await fight.lose();
        await fight.page.evaluate(loseAgainAt, probe);
        await fight.restore();
        const lostAgain = () => fight.page.evaluate(() => window.__lostAgain);
        assert.ok(await fight.game.waitFor(async () => (await lostAgain()) !== null, kRestoreMs), 'lost again');
        assert.deepEqual(await lostAgain(), { cancelled: true }, 'the game cancelled the second loss');
        await fight.game.frames(10);
        assert.equal(await fight.cover(), '', 'the game goes on while lost again');
        assert.equal(await fight.state(), 'running');

        await fight.restore();
        await fight.game.frames(kRedrawFrames);
        const restored = await fight.shoot(`restored-again-${probe.call}`);
        const changed = await fight.difference(before, restored);
        assert.ok(changed < kSamePicture, `the restored picture is the one before, but differs by ${changed}`);
        assert.equal(await fight.state(), 'running');
      }));
  }

  // A lost context once led to an integer divided by zero; whatever traps, the game stops as for an exception.
  test('a frame that traps stops the game as any error in a frame does', () =>
    inFight(async (fight) => {
      await fight.page.evaluate(trapInNextDraw);
      const failed = await fight.game.waitFor(async () => (await fight.state()) === 'failed', 10_000);
      assert.ok(failed, 'the page shows the failure');
      assert.equal(await fight.cover(), 'The game has stopped: unreachable');
      // In the game's log as any error, and nothing left uncaught on the page.
      assert.deepEqual(fight.page.errors.splice(0), ['console: error: The game has stopped: unreachable']);
    }));

  test('a context that stays lost while the game runs is told on the page until it comes back', () =>
    inFight(async (fight) => {
      await fight.lose();
      await new Promise((resolve) => setTimeout(resolve, kToldMs));
      assert.equal(await noticeText(fight.page), kDrawingStopped);
      assert.equal(await fight.state(), 'running');
      await fight.restore();
      await fight.game.frames(kRedrawFrames);
      assert.equal(await noticeText(fight.page), '');
    }));

  test('a context that cannot be made again says so on the page', () =>
    inFight(async (fight) => {
      await fight.lose();
      // A driver that fails to link the game's programs after a reset.
      await fight.page.evaluate(() => {
        const gl = window.Module.canvas.getContext('webgl2');
        const parameter = gl.getProgramParameter.bind(gl);
        gl.getProgramParameter = (program, name) => (name === gl.LINK_STATUS ? false : parameter(program, name));
      });
      await fight.restore();
      const failed = await fight.game.waitFor(async () => (await fight.state()) === 'failed', 10_000);
      assert.ok(failed, 'the page shows the failure');
      await fight.shoot('failed');
      assert.match(await fight.cover(), /The game's drawing stopped: reload to go on\./);
      // The log has the reason, and what the player was told, as errors.
      const [reason, told, ...others] = fight.page.errors.splice(0);
      assert.match(reason, /The GPU objects could not be made again/);
      assert.match(told, /The game's drawing stopped/);
      assert.deepEqual(others, []);
    }));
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
      assert.equal(await noticeText(page), kDrawingStopped);
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'loading');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
