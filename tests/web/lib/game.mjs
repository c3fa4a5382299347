// The running game as a test sees it: what its page answers about itself, fingers on its canvas, and the ways
// in which a test plays it.
import assert from 'node:assert/strict';

/// The longest that a launch may take, from the page's opening to the game's first scene, on a machine that
/// runs other tests beside it.
export const kLaunchMs = 120_000;

/// Runs in the page: writes `question` into the game's question buffer, calls the game's answer of that name
/// (`_dumbwaiter_test_answer`, `_dumbwaiter_test_save`) and reads what it answers as JSON; null before the game
/// runs. Both ways are UTF-8 ending in a zero, and the buffer holds 255 bytes before its zero.
export function askInPage(answerName, question) {
  const game = window.Module;
  if (!game?.[answerName]) return null;
  const bytes = new TextEncoder().encode(question).subarray(0, 255);
  const at = game._dumbwaiter_test_question();
  game.HEAPU8.set(bytes, at);
  game.HEAPU8[at + bytes.length] = 0;
  const answer = game[answerName]();
  // The call may grow the memory, which makes a new HEAPU8.
  return JSON.parse(new TextDecoder().decode(game.HEAPU8.subarray(answer, game.HEAPU8.indexOf(0, answer))));
}

/// Runs in the page before the game's script, with `askInPage` as `ask`. `__dumbwaiterAsk(name)` answers what
/// the game says of itself and of the object of that name, with the object's points turned into CSS pixels of
/// the page. An interface object's `corners` are two opposite corners of its rectangle; `drawn` are two of the
/// box around the pictures drawn for an object and below it.
function installAsk(ask) {
  window.__dumbwaiterAsk = (name = '') => {
    let answer;
    try {
      answer = ask('_dumbwaiter_test_answer', name);
    } catch {
      answer = null;
    }
    if (!answer) return { scene: null };
    const canvas = window.Module.canvas;
    const box = canvas.getBoundingClientRect();
    const [width, height] = answer.window ?? [1, 1];
    const toPage = (point) => point && [box.left + (point[0] * box.width) / width, box.top + ((height - point[1]) * box.height) / height];
    if (answer.object?.found) {
      answer.object.at = toPage(answer.object.at);
      answer.object.center = toPage(answer.object.center);
      answer.object.corners = answer.object.corners?.map(toPage);
      answer.object.drawn = answer.object.drawn?.map(toPage);
    }
    return answer;
  };
  window.__dumbwaiterFrames = (count) =>
    new Promise((resolve) => {
      const next = (left) => (left <= 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
      next(count);
    });
}

const kPressedHand = 'ui/hand_tap';
/// Longer than one gesture of the hand, and than the pause between two.
const kGestureMs = 5000;

export class Game {
  /// Call it before the page loads the game.
  static async prepare(page) {
    await page.evaluateOnNewDocument(`(${installAsk})(${askInPage})`);
    return new Game(page);
  }

  constructor(page) {
    this.page = page;
    this.fingers = page.touch;
  }

  /// The scene, whether the console is open, and the object of that name if one is given.
  ask(name = '') {
    return this.page.evaluate((name) => window.__dumbwaiterAsk(name), name);
  }

  async object(name) {
    const { object } = await this.ask(name);
    return object?.found ? object : null;
  }

  frames(count = 2) {
    return this.page.evaluate((count) => window.__dumbwaiterFrames(count), count);
  }

  /// Polls `condition` once a frame; false when `ms` pass first.
  async waitFor(condition, ms) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
      if (await condition()) return true;
      await this.frames(1);
    }
    return false;
  }

  /// Waits for the launch under way to show `scene`, or any scene when none is named, with no loading bar over
  /// it, as the page shows while the game waits for files; fails with what the page says when it does not within
  /// `kLaunchMs`.
  async waitForLaunch(scene = null) {
    const up = await this.waitFor(async () => {
      const shown = (await this.ask()).scene;
      // A phone held sideways stops the frames, and the game's wait for files with them, under its own cover.
      const isLoading = await this.page.evaluate(
        () => document.getElementById('loading')?.hidden === false && document.getElementById('upright')?.hidden !== false,
      );
      return !isLoading && (scene === null ? shown !== null : shown === scene);
    }, kLaunchMs);
    if (up) return;
    const { state, text } = await this.page.evaluate(() => ({
      state: document.body.dataset.state,
      text: document.getElementById('cover-text')?.textContent ?? '',
    }));
    assert.fail(`the ${scene ?? 'game'} scene did not start; the page is ${state}${text ? `: ${text}` : ''}`);
  }

  /// Opens `url` in the game's page and waits for `scene`, as `waitForLaunch` does.
  async launch(url, scene = null) {
    await this.page.goto(url);
    await this.waitForLaunch(scene);
  }

  async isShown(name) {
    return (await this.object(name))?.active === true;
  }

  /// The tutorials' hand: whether its glove shows, whether it presses, and where its fingertip is.
  async hand() {
    const [glove, hand] = [await this.object('Hand/Glove'), await this.object('Hand')];
    return { shown: glove?.active === true, pressing: glove?.sprite === kPressedHand, at: hand?.at };
  }

  async isHandShown() {
    return (await this.hand()).shown;
  }

  /// Watches one whole gesture of the tutorials' hand: where it pressed and let go, in page pixels.
  /// Null when the hand is hidden or goes meanwhile.
  async watchHand() {
    let hand = null;
    const waitFor = async (pressing) => {
      const seen = await this.waitFor(async () => {
        hand = await this.hand();
        return !hand.shown || hand.pressing === pressing;
      }, kGestureMs);
      return seen && hand.shown;
    };
    if (!(await waitFor(false)) || !(await waitFor(true))) return null;
    const from = hand.at;
    if (!(await waitFor(false))) return null;
    return { from, to: hand.at };
  }

  /// `meanwhile` runs with the finger down.
  async tap([x, y], { finger = 0, meanwhile = async () => {} } = {}) {
    await this.fingers.press(finger, x, y);
    await this.frames();
    await meanwhile();
    await this.fingers.release(finger);
    await this.frames();
  }

  /// `meanwhile` runs halfway, with the finger still down.
  async drag(from, to, { finger = 0, meanwhile = async () => {} } = {}) {
    const kMoves = 8;
    await this.fingers.press(finger, ...from);
    await this.frames();
    for (let move = 1; move <= kMoves; ++move) {
      const share = move / kMoves;
      await this.fingers.move(finger, from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share);
      await this.frames();
      if (move === kMoves / 2) await meanwhile();
    }
    await this.fingers.release(finger);
    await this.frames();
  }

  /// Copies a gesture of the hand as a finger would.
  copy(gesture, options) {
    // The hand can point exactly at the seam of two hit areas, which no finger ever meets.
    const kAimError = 0.5;
    const from = gesture.from.map((value) => value + kAimError);
    const to = gesture.to.map((value) => value + kAimError);
    return isTap(gesture) ? this.tap(to, options) : this.drag(from, to, options);
  }

  /// What a player does where no hand shows: closes what pops up, else starts the next floor, else waits a
  /// little.
  async pressOn() {
    for (const button of ['CloseButton', 'OkButton', 'BattleButton']) if (await this.press(button)) return;
    await this.frames(10);
  }

  /// Plays as a player new to the game: copies each gesture of the tutorials' hand, and presses on where none
  /// shows, until `isDone()`; `onGesture(gesture)` hears each gesture copied. False when `ms` pass first.
  async playUntil(isDone, { ms = Infinity, onGesture = () => {} } = {}) {
    const deadline = Date.now() + ms;
    while (!(await isDone())) {
      if (Date.now() >= deadline) return false;
      if (!(await this.isHandShown())) {
        await this.pressOn();
        continue;
      }
      const gesture = await this.watchHand();
      if (!gesture) continue;
      await this.copy(gesture);
      onGesture(gesture);
    }
    return true;
  }

  /// Copies the tutorials' hand for `ms`, and does nothing else: where no hand shows, it waits.
  async followHand(ms) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
      const gesture = (await this.isHandShown()) ? await this.watchHand() : null;
      if (gesture) await this.copy(gesture);
      else await this.frames(10);
    }
  }

  /// Taps the centre of the object of that name when it takes input; false when it does not.
  async press(name) {
    const object = await this.object(name);
    if (!object?.active || !object.accepts) return false;
    await this.tap(object.center ?? object.at);
    return true;
  }
}

export function isTap({ from, to }) {
  const kTapSlack = 10;
  return Math.hypot(to[0] - from[0], to[1] - from[1]) < kTapSlack;
}
