// The service worker that keeps the game for offline play, when the browser refuses it its cache: the requests
// go to the network, and the game plays online as if it had never been kept.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPhonePage } from './lib/browser.mjs';
import { Game, kLaunchMs } from './lib/game.mjs';
import { servedSite } from './lib/site.mjs';

const site = servedSite();

const kRefusals = [
  { name: 'opening the cache', refuse: () => (CacheStorage.prototype.open = () => Promise.reject(new Error('refused'))) },
  { name: 'reading the cache', refuse: () => (Cache.prototype.match = () => Promise.reject(new Error('refused'))) },
];

for (const { name, refuse } of kRefusals) {
  test(`a browser that refuses ${name} to the worker still plays the game online`, async () => {
    const context = await site.browser.createBrowserContext();
    try {
      const page = await openPhonePage(context);
      const game = await Game.prepare(page);
      await game.launch(site.server.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: kLaunchMs });
      const target = await context.waitForTarget((each) => each.type() === 'service_worker');
      await (await target.worker()).evaluate(refuse);
      await page.reload();
      await game.waitForLaunch();
      await page.waitForFunction(() => window.Module.assets.packages.every(Boolean), { timeout: kLaunchMs });
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker served the page');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
}
