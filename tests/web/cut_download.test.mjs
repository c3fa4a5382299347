// The web build's downloads cut short, as a dropped connection or a host's half copy leaves them: the page says
// so at once, neither hanging on its loading bar nor blaming the game's data.
import assert from 'node:assert/strict';
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, rmSync, statSync, truncateSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { builtFiles, outputFolder, siteFolder } from './lib/folders.mjs';
import { serveFolder } from './lib/static_server.mjs';

const kCutShort = 'The download was cut short: check the connection and reload';
/// Far longer than a launch from this machine takes to fail.
const kSayingMs = 30_000;
const built = builtFiles();

const kCases = [
  { name: 'half of the package on the host', part: built.package, halved: true, screenshot: 'cut-download' },
  { name: 'the package\'s connection closed halfway', part: built.package, halved: false },
  { name: 'half of the program on the host', part: built.program, halved: true },
];

let site;
let server;
let browser;
let cutting = null;

before(async () => {
  mkdirSync(outputFolder, { recursive: true });
  site = mkdtempSync(join(tmpdir(), 'dumbwaiter-site-'));
  cpSync(siteFolder, site, { recursive: true });
  server = await serveFolder(site, { cutShort: (path) => path === `/${cutting}` });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (site) rmSync(site, { recursive: true, force: true });
});

for (const { name, part, halved, screenshot } of kCases) {
  test(`${name}: the page says that the download was cut short`, async () => {
    const path = join(site, part);
    if (halved) truncateSync(path, Math.floor(statSync(path).size / 2));
    else cutting = part;
    const context = await browser.createBrowserContext();
    try {
      const page = await openPhonePage(context);
      await page.goto(server.url);
      await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: kSayingMs });
      const seen = await page.evaluate(() => ({
        state: document.body.dataset.state,
        text: document.getElementById('cover-text').textContent,
      }));
      assert.deepEqual(seen, { state: 'failed', text: kCutShort });
      if (screenshot) await page.screenshot({ path: join(outputFolder, `${screenshot}.png`) });
    } finally {
      await context.close();
      cutting = null;
      copyFileSync(join(siteFolder, part), path);
    }
  });
}
