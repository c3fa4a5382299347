// The harness itself, on a page that records touches: the phone it plays and the fingers it sends.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { kPhone, launchBrowser, openPhonePage } from './lib/browser.mjs';
import { serveFolder } from './lib/static_server.mjs';

let server;
let browser;
let page;

before(async () => {
  server = await serveFolder(join(fileURLToPath(new URL('.', import.meta.url)), 'fixture'));
  browser = await launchBrowser();
  page = await openPhonePage(browser);
  await page.goto(server.url);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the page sees a phone that draws WebGL 2', async () => {
  const seen = await page.evaluate(() => ({
    size: [innerWidth, innerHeight, devicePixelRatio],
    coarse: matchMedia('(pointer: coarse)').matches,
    mobile: /Mobile/.test(navigator.userAgent),
    webgl2: window.hasWebGL2,
  }));
  assert.deepEqual(seen, { size: [kPhone.width, kPhone.height, 3], coarse: true, mobile: true, webgl2: true });
});

test('each finger keeps its id, and lifting one leaves the other down', async () => {
  const fingers = page.touch;
  await fingers.press(0, 100, 200);
  await fingers.press(1, 300, 400);
  await fingers.move(0, 120, 220);
  await fingers.release(0);
  await fingers.move(1, 310, 410);
  await fingers.release(1);
  assert.deepEqual(await page.evaluate(() => window.touches), [
    ['touchstart', [0, 100, 200]],
    ['touchstart', [1, 300, 400]],
    ['touchmove', [0, 120, 220]],
    ['touchend', [0, 120, 220]],
    ['touchmove', [1, 310, 410]],
    ['touchend', [1, 310, 410]],
  ]);
});

test('a missing file is seen as an error of the page', async () => {
  assert.deepEqual(page.errors, []);
  await page.evaluate(() => fetch('missing.js').catch(() => {}));
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
  assert.ok(page.errors.some((error) => error.includes('404')), page.errors.join('\n'));
});
