// Visits to a page, timed to its first frame, by a new player or by a returning one.
import { openPhonePage } from '../../tests/web/lib/browser.mjs';

/// Long enough for the browser to finish the program's optimised code and keep it.
const kSettleMs = 5_000;

/// Runs in the page: `window.__firstFrame` resolves, at the start of the frame after the one that first drew,
/// to the milliseconds since the navigation began. The first drawing is marked for a trace too.
function watchFirstFrame() {
  const prototype = WebGL2RenderingContext.prototype;
  const names = ['clear', 'drawArrays', 'drawElements'];
  const originals = names.map((name) => prototype[name]);
  window.__firstFrame = new Promise((resolve) => {
    names.forEach((name, index) => {
      prototype[name] = function (...args) {
        names.forEach((each, i) => (prototype[each] = originals[i]));
        performance.mark('first drawing');
        requestAnimationFrame(() => resolve(performance.now()));
        return originals[index].apply(this, args);
      };
    });
  });
}

/// A phone's tab in `context` that will tell of its first frame, not yet opened at any address.
export async function watchedPage(context) {
  const page = await openPhonePage(context);
  await page.evaluateOnNewDocument(watchFirstFrame);
  return page;
}

/// Opens `url` in `context` and answers the milliseconds to its first frame, with the page still open.
/// `prepare(page)` may set the tab up before it opens the address.
export async function visit(context, url, { prepare } = {}) {
  const page = await watchedPage(context);
  await prepare?.(page);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const firstFrame = await page.evaluate(() => window.__firstFrame);
  if (page.errors.length) throw new Error(page.errors.join('\n'));
  return { page, firstFrame };
}

export async function visitOnce(context, url) {
  const { page, firstFrame } = await visit(context, url);
  await page.close();
  return firstFrame;
}

/// A returning player's browser: the site has been played in it, its worker keeps the files, and the browser
/// has kept the program's compiled code. The first visit registers the worker; the next is served by it.
export async function returningContext(browser, url) {
  const context = await browser.createBrowserContext();
  for (let visitCount = 0; visitCount < 2; ++visitCount) {
    const { page } = await visit(context, url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, kSettleMs));
    await page.close();
  }
  return context;
}

/// Runs in the page: `window.__frameStarts` gathers the start of each frame from the second on, where the
/// frames after the first begin; `window.__firstFrame` resolves in the second frame.
export function watchFrameStarts() {
  window.__frameStarts = [];
  const next = (now) => {
    window.__frameStarts.push(now);
    requestAnimationFrame(next);
  };
  window.__firstFrame.then(() => {
    window.__frameStarts.push(document.timeline.currentTime);
    requestAnimationFrame(next);
  });
}

/// The longest time between two frames after the first, in milliseconds, from `window.__frameStarts`.
export function longestFrame(starts) {
  return starts.slice(1).reduce((longest, start, i) => Math.max(longest, start - starts[i]), 0);
}
