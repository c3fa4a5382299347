// A browser that cannot draw with WebGL 2 is told why, and the game does not start in it. The program's script
// runs while the browser is checked, so the sentence must also stand when that script finds the game open in
// another tab. A browser whose check throws is told that too, rather than left at the loading bar.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPhonePage } from './lib/browser.mjs';
import { kLaunchMs } from './lib/game.mjs';
import { servedSite } from './lib/site.mjs';

/// Long enough for the downloads and the program's script, had they anything to start.
const kSettleMs = 4_000;
/// How long the program's download is held before it answers.
const kProgramAnswerMs = 1_500;

/// Runs in the page: a browser without WebGL 2.
function withoutWebGl2() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
  };
}

/// Runs in the page: a browser that throws when asked for a WebGL 2 context.
function throwingOnWebGl2() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    if (kind === 'webgl2') throw new Error('the GPU process is gone');
    return getContext.call(this, kind, ...rest);
  };
}

async function pageState(page) {
  return page.evaluate(() => ({
    state: document.body.dataset.state,
    text: document.getElementById('cover-text').textContent,
  }));
}

const site = servedSite();

for (const { name, isPlayedElsewhere } of [
  { name: 'alone', isPlayedElsewhere: false },
  { name: 'with the game playing in another tab', isPlayedElsewhere: true },
]) {
  test(`a browser without WebGL 2, ${name}: the page says why and the game does not start`, async () => {
    const context = await site.browser.createBrowserContext();
    try {
      if (isPlayedElsewhere) {
        const playing = await openPhonePage(context);
        await playing.goto(site.server.url);
        await playing.waitForFunction(() => document.body.dataset.state === 'running', { timeout: kLaunchMs });
      }
      const page = await openPhonePage(context);
      await page.evaluateOnNewDocument(withoutWebGl2);
      await page.goto(site.server.url);
      await new Promise((resolve) => setTimeout(resolve, kSettleMs));
      const { state, text } = await pageState(page);
      assert.equal(state, 'unsupported');
      assert.match(text, /WebGL 2/);
      assert.equal(await page.evaluate(() => typeof window.Module?.HEAPU8), 'undefined', 'the program started');
    } finally {
      await context.close();
    }
  });
}

test('a browser that throws as it is checked: the page says why and the game does not start', async () => {
  const context = await site.browser.createBrowserContext();
  try {
    const page = await openPhonePage(context);
    await page.evaluateOnNewDocument(throwingOnWebGl2);
    // The check waits for the program's download to answer; a late answer lets the program's script run first.
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith('.wasm')) setTimeout(() => request.continue(), kProgramAnswerMs);
      else request.continue();
    });
    await page.goto(site.server.url);
    await new Promise((resolve) => setTimeout(resolve, kSettleMs));
    const { state, text } = await pageState(page);
    assert.equal(state, 'failed');
    assert.equal(text, 'The game could not start: the GPU process is gone');
    assert.equal(await page.evaluate(() => typeof window.Module?.HEAPU8), 'undefined', 'the program started');
  } finally {
    await context.close();
  }
});
