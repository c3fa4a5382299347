// The bench's phone: the browser's CPU slowed four times and its network emulated as a phone's (9 Mbit/s down,
// 3 up, 60 ms latency). Under it, a site's visits are timed to their first frame as a player meets them: the
// fresh visit of a new profile, the second visit of the same browser once its worker keeps the files, and for
// the game a returning player's, whose save has finished the first lessons, so that the launch opens the home
// screen. The floor has no save, and its third visit stands beside the game's returning one.
import { kPastTheTutorials, kSavePath, saveBytes, seed } from '../../tests/web/lib/save.mjs';
import { openPhonePage } from '../../tests/web/lib/browser.mjs';
import { Game } from '../../tests/web/lib/game.mjs';
import { heldFrames, kFrameCategories } from './trace_events.mjs';
import { longestFrame, visit, watchFrameStarts, watchedPage } from './visits.mjs';

export const kPhoneProfile = {
  cpuSlowdown: 4,
  network: { offline: false, download: 9e6 / 8, upload: 3e6 / 8, latency: 60 },
};
/// For the browser to keep the program's compiled code once the worker is ready.
const kSettleMs = 5_000;

/// Slows `page` down as the phone is, from its next navigation on.
export async function throttle(page) {
  await page.emulateCPUThrottling(kPhoneProfile.cpuSlowdown);
  await page.emulateNetworkConditions(kPhoneProfile.network);
}

/// A slowed visit, its page kept open and ready to be asked as `page.game`.
function timedVisit(context, url) {
  return visit(context, url, {
    prepare: async (page) => {
      await throttle(page);
      page.game = await Game.prepare(page);
    },
  });
}

/// One browser's visits to `url`, in a context of its own: { fresh, second, returning } in milliseconds to
/// the first frame. For the game, `returning` is a played save's launch into the home screen.
export async function visitsOfOneBrowser(browser, url, isGame) {
  const context = await browser.createBrowserContext();
  try {
    const fresh = await timedVisit(context, url);
    await fresh.page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, kSettleMs));
    await fresh.page.close();
    const second = await timedVisit(context, url);
    await second.page.close();
    if (isGame) {
      const seeding = await openPhonePage(context);
      await seed(seeding, url, { [kSavePath]: saveBytes(kPastTheTutorials) });
      await seeding.close();
    }
    const returning = await timedVisit(context, url);
    // Timed to the right screen's first frame.
    if (isGame) await returning.page.game.waitForLaunch('Home');
    await returning.page.close();
    return { fresh: fresh.firstFrame, second: second.firstFrame, returning: returning.firstFrame };
  } finally {
    await context.close();
  }
}

/// Frames shorter than this are not told apart by what held them.
const kToldMs = 20;

/// A new player's play into the first fight for `ms`, at `density` device pixels to a CSS pixel, on the
/// phone's CPU and network when `slowed`, traced: the longest frame after the first, the longest of those that
/// the page's thread held and of those that the GPU process's swap held (0 where none was longer than 20 ms),
/// and the most that the game's own frame and that a download's end took of any of them, in milliseconds.
export async function longestFrameOfPlay(browser, url, { density, slowed, ms }) {
  const context = await browser.createBrowserContext();
  try {
    const page = await watchedPage(context);
    await page.setViewport({ ...page.viewport(), deviceScaleFactor: density });
    if (slowed) await throttle(page);
    const game = await Game.prepare(page);
    await page.evaluateOnNewDocument(watchFrameStarts);
    await page.tracing.start({ categories: kFrameCategories });
    await game.launch(url, 'Game');
    await game.followHand(ms);
    const starts = await page.evaluate(() => window.__frameStarts);
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    if (page.errors.length) throw new Error(page.errors.join('\n'));
    const held = heldFrames(trace, starts, kToldMs);
    const longestOf = (frames) => Math.max(0, ...frames.map((frame) => frame.ms));
    return {
      longest: longestFrame(starts),
      byPage: longestOf(held.filter((frame) => !frame.isGpu)),
      byGpu: longestOf(held.filter((frame) => frame.isGpu)),
      ownWork: Math.max(0, ...held.map((frame) => frame.frame)),
      downloadEnd: Math.max(0, ...held.map((frame) => frame.downloadEnd)),
    };
  } finally {
    await context.close();
  }
}
