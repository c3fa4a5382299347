// The web build's frame loop, when something that it calls throws what the game does not catch: the game stops,
// and the page says so rather than leaving its last frame up while it says that the game runs.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { Game } from './lib/game.mjs';
import { siteFolder } from './lib/folders.mjs';
import { serveFolder } from './lib/static_server.mjs';

const kLaunchMs = 120_000;
const kStopMs = 5000;

let server;
let browser;

before(async () => {
  server = await serveFolder(siteFolder);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('an error thrown in a frame stops the game with a message on the page', async () => {
  const page = await openPhonePage(browser);
  const game = await Game.prepare(page);
  await page.goto(server.url);
  assert.ok(await game.waitFor(async () => (await game.ask()).scene === 'Game', kLaunchMs), 'the game started');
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
