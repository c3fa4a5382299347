// The web build with a damaged file in one of its packages: the game stops, and the page says why. A file of the
// first package stops the launch; one of the later package stops the game as it arrives, as the launch checks
// only what it has.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { builtFiles, siteFolder } from './lib/folders.mjs';
import { serveFolder } from './lib/static_server.mjs';

const kSayingMs = 60_000;
const kCases = [
  { name: 'a damaged data file', damaged: '/assets/data/grid.yaml', at: 0, said: /assets\/data\/grid\.yaml:1: syntax: / },
  // Past its header, which the launch reads before the package is in.
  {
    name: 'a damaged picture of the later package',
    damaged: '/assets/art/levels/cellar_card.png',
    at: 100,
    said: /assets\/art\/levels\/cellar_card\.png:1: file: /,
  },
];

let browser;
const sites = [];

/// A copy of the site whose package holds `damaged` with its bytes from `at` garbled.
function damagedSite(damaged, at) {
  const folder = mkdtempSync(join(tmpdir(), 'dumbwaiter-site-'));
  sites.push(folder);
  cpSync(siteFolder, folder, { recursive: true });
  const built = builtFiles();
  const { start, package: index } = built.packageFiles.find((file) => file.filename === damaged);
  const packagePath = join(folder, built.packages[index]);
  const bytes = readFileSync(packagePath);
  bytes.write('[[[: {', start + at, 'latin1');
  writeFileSync(packagePath, bytes);
  return folder;
}

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  for (const folder of sites) rmSync(folder, { recursive: true, force: true });
});

for (const { name, damaged, at, said } of kCases) {
  test(`${name} stops the game, and the page names it`, async () => {
    const server = await serveFolder(damagedSite(damaged, at));
    const context = await browser.createBrowserContext();
    try {
      const page = await openPhonePage(context);
      await page.goto(server.url);
      await page.waitForFunction(() => document.body.dataset.state === 'failed', { timeout: kSayingMs }).catch(() => {});
      const { state, text } = await page.evaluate(() => ({
        state: document.body.dataset.state,
        text: document.body.innerText,
      }));
      assert.equal(state, 'failed');
      assert.match(text, said);
    } finally {
      await context.close();
      await server.close();
    }
  });
}
