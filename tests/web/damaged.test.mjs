// The web build with a damaged data file in its package: the launch stops, and the page says why.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { builtFiles, siteFolder } from './lib/folders.mjs';
import { serveFolder } from './lib/static_server.mjs';

const kDamaged = '/assets/data/grid.yaml';

let site;
let server;
let browser;

/// A copy of the site whose package holds `kDamaged` with its first bytes garbled.
function damagedSite() {
  const folder = mkdtempSync(join(tmpdir(), 'dumbwaiter-site-'));
  cpSync(siteFolder, folder, { recursive: true });
  const built = builtFiles();
  const { start } = built.packageFiles.find((file) => file.filename === kDamaged);
  const packagePath = join(folder, built.package);
  const bytes = readFileSync(packagePath);
  bytes.write('[[[: {', start, 'latin1');
  writeFileSync(packagePath, bytes);
  return folder;
}

before(async () => {
  site = damagedSite();
  server = await serveFolder(site);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (site) rmSync(site, { recursive: true, force: true });
});

test('a damaged data file stops the launch, and the page names it', async () => {
  const page = await openPhonePage(browser);
  await page.goto(server.url);
  await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: 60_000 });
  const { state, text } = await page.evaluate(() => ({
    state: document.body.dataset.state,
    text: document.body.innerText,
  }));
  assert.equal(state, 'failed');
  assert.match(text, /assets\/data\/grid\.yaml:1: syntax: /);
});
