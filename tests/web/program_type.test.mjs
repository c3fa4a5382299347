// The program as a host serves it: one that names its type is compiled as it came, which is what lets the
// browser keep the compiled code for the next visit, and one under another type is given the type. Either way
// the game starts.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { siteFolder } from './lib/folders.mjs';
import { kLaunchMs } from './lib/game.mjs';
import { serveFolder } from './lib/static_server.mjs';


const kCases = [
  { type: 'application/wasm', asFetched: true },
  { type: 'application/octet-stream', asFetched: false },
];

/// Runs in the page: records whether each response that is compiled is the one fetched, which has an address.
function watchCompiling() {
  const compileStreaming = WebAssembly.compileStreaming;
  window.__compiledAsFetched = [];
  WebAssembly.compileStreaming = (response) => {
    window.__compiledAsFetched.push(response.url !== '');
    return compileStreaming(response);
  };
}

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

for (const { type, asFetched } of kCases) {
  test(`the program served as ${type}: the game starts, ${asFetched ? '' : 'not '}compiled as it came`, async () => {
    const server = await serveFolder(siteFolder, { types: { '.wasm': type } });
    const context = await browser.createBrowserContext();
    try {
      const page = await openPhonePage(context);
      await page.evaluateOnNewDocument(watchCompiling);
      await page.goto(server.url);
      await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: kLaunchMs });
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'running');
      assert.deepEqual(await page.evaluate(() => window.__compiledAsFetched), [asFetched]);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.close();
    }
  });
}
