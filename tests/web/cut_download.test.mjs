// The web build's downloads cut short, as a dropped connection or a host's half copy leaves them: the page says
// so at once, neither hanging on its loading bar nor blaming the game's data. The later package comes while the
// game plays, and says so as soon.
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

const [first, later] = built.packages;
const kCases = [
  { name: 'half of the first package on the host', part: first, halved: true, screenshot: 'cut-download' },
  { name: 'the first package\'s connection closed halfway', part: first, halved: false },
  { name: 'half of the later package on the host', part: later, halved: true },
  { name: 'the later package\'s connection closed halfway', part: later, halved: false },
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
      // The game may start before the later package's end is cut.
      const isSaying = () => !['loading', 'running'].includes(document.body.dataset.state);
      await page.waitForFunction(isSaying, { timeout: kSayingMs }).catch(() => {});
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
