// The web build's frame loop, when something that it calls throws what the game does not catch: the game stops,
// and the page says so rather than leaving its last frame up while it says that the game runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPhonePage } from './lib/browser.mjs';
import { Game } from './lib/game.mjs';
import { servedSite } from './lib/site.mjs';

const kStopMs = 5000;

const site = servedSite();

test('an error thrown in a frame stops the game with a message on the page', async () => {
  const page = await openPhonePage(site.browser);
  const game = await Game.prepare(page);
  await game.launch(site.server.url, 'Game');
  // The page measures its canvas in every frame.
  await page.evaluate(() => {
    window.Module.canvas.getBoundingClientRect = () => {
      throw new TypeError('the canvas cannot be measured');
    };
  });
  await page.waitForFunction(() => document.body.dataset.state !== 'running', { timeout: kStopMs });
  const seen = await page.evaluate(() => ({
    state: document.body.dataset.state,
    text: document.getElementById('cover-text').textContent,
  }));
  assert.deepEqual(seen, { state: 'failed', text: 'The game has stopped: the canvas cannot be measured' });
});
