// The running game as a test sees it: what its page answers about itself, and fingers on its canvas.

/// Runs in the page before the game's script. `__dumbwaiterAsk(name)` answers what the game says of
/// itself and of the object of that name, with the object's points turned into CSS pixels of the page.
/// An interface object's `corners` are two opposite corners of its rectangle.
function installAsk() {
  window.__dumbwaiterAsk = (name = '') => {
    const game = window.Module;
    let answer;
    try {
      const heap = () => game.HEAPU8;
      const question = game._dumbwaiter_test_question();
      const bytes = new TextEncoder().encode(name).subarray(0, 255);
      heap().set(bytes, question);
      heap()[question + bytes.length] = 0;
      const at = game._dumbwaiter_test_answer();
      answer = JSON.parse(new TextDecoder().decode(heap().subarray(at, heap().indexOf(0, at))));
    } catch {
      return { scene: null };
    }
    const canvas = window.Module.canvas;
    const box = canvas.getBoundingClientRect();
    const [width, height] = answer.window ?? [1, 1];
    const toPage = (point) => point && [box.left + (point[0] * box.width) / width, box.top + ((height - point[1]) * box.height) / height];
    if (answer.object?.found) {
      answer.object.at = toPage(answer.object.at);
      answer.object.center = toPage(answer.object.center);
      answer.object.corners = answer.object.corners?.map(toPage);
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
    await page.evaluateOnNewDocument(installAsk);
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

  async tap([x, y], finger = 0) {
    await this.fingers.press(finger, x, y);
    await this.frames();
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
    return isTap(gesture) ? this.tap(to) : this.drag(from, to, options);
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
