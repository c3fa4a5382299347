// A new build published while a player has the game kept for offline play, from a host that lets caches keep
// every file for a year: the page says that a new version is ready, the next launch is the whole of the new
// build, and it then plays offline.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { Game, kLaunchMs } from './lib/game.mjs';
import { builtFiles, outputFolder, partsFolder, projectFolder, siteFolder } from './lib/folders.mjs';
import { serveFolder } from './lib/static_server.mjs';

const kLongCaching = 'public, max-age=31536000';
const kNewVersion = 'A new version is ready: it starts at the next launch';
const kNoticeMs = 60_000;
/// A WebAssembly section that nothing reads: id 0, its size, then its name's length and its name.
const kNewSection = Buffer.from([0, 11, 10, ...Buffer.from('next-build')]);

/// The next build's site, written by the build's own site script from this build's parts, each changed as a
/// new build changes them: its program by a section, its packages by bytes past their files.
function writeNextBuild(folder) {
  const [parts, site] = [join(folder, 'parts'), join(folder, 'site')];
  mkdirSync(parts, { recursive: true });
  cpSync(siteFolder, site, { recursive: true });
  const packages = ['dumbwaiter.first.data', 'dumbwaiter.later.data'];
  for (const part of ['dumbwaiter.js', 'dumbwaiter.wasm', ...packages, ...packages.map((name) => `${name}.js.metadata`)]) {
    cpSync(join(partsFolder, part), join(parts, part));
  }
  appendFileSync(join(parts, 'dumbwaiter.wasm'), kNewSection);
  for (const name of packages) appendFileSync(join(parts, name), Buffer.alloc(64));
  const ownFiles = /^(dumbwaiter\..*|index\.html|sw\.js)$/;
  const staticFiles = readdirSync(site).filter((name) => !ownFiles.test(name)).map((name) => join(site, name));
  const names = join(folder, 'web-files.json');
  execFileSync('cmake', [
    `-DSOURCES=${join(projectFolder, 'web')}`,
    `-DPARTS=${parts}`,
    `-DSITE=${site}`,
    `-DASSETS=${join(partsFolder, 'assets')}`,
    `-DSTATIC_FILES=${staticFiles.join(';')}`,
    `-DNAMES=${names}`,
    '-P',
    join(projectFolder, 'cmake/web_site.cmake'),
  ]);
  return { site, files: builtFiles(names) };
}

function publish(from, served) {
  rmSync(served, { recursive: true, force: true });
  cpSync(from, served, { recursive: true });
}

/// The build's parts that the page has asked for, and the one that the page names.
function partsInUse(page) {
  return page.evaluate(() => ({
    asked: [
      ...new Set(
        performance
          .getEntriesByType('resource')
          .map((entry) => new URL(entry.name).pathname.slice(1))
          .filter((name) => name.startsWith('dumbwaiter.')),
      ),
    ].sort(),
    named: document.documentElement.outerHTML.match(/dumbwaiter\.[0-9a-f]{16}\.wasm/)[0],
  }));
}

const partsOf = (files) => ({ asked: [files.program, ...files.packages, files.script].sort(), named: files.program });

/// The steps of an update, in order, each of which a case takes before what it asserts: a player's first
/// launch, which keeps the build for offline play; a new build published, and the launch that finds it ready;
/// the launch after that one.
const kSteps = {
  async firstLaunch({ page, game, server }) {
    await page.goto(server.url);
    await launched(page, game);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: kLaunchMs });
  },
  async launchOncePublished({ page, game, served }, next) {
    publish(next.site, served);
    await page.reload();
    await launched(page, game);
    const noticed = (text) => document.getElementById('notice').textContent === text;
    await page.waitForFunction(noticed, { timeout: kNoticeMs }, kNewVersion).catch(() => {
      assert.fail(`the page did not say "${kNewVersion}" within ${kNoticeMs / 1000} s`);
    });
  },
  async launchAfterThat({ page, game }) {
    await page.reload();
    await launched(page, game);
  },
};

/// The game shows a scene, and the page then says that it runs, once the first frame is on the screen.
async function launched(page, game) {
  await game.waitForLaunch();
  await page.waitForFunction(() => document.body.dataset.state !== 'loading', { timeout: kLaunchMs });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'running');
  // The later package comes after the launch.
  await page.waitForFunction(() => window.Module.assets.packages.every(Boolean), { timeout: kLaunchMs });
}

describe('an update under a long-caching host', { timeout: 15 * 60_000 }, () => {
  let folder;
  let next;
  const current = builtFiles();

  before(() => {
    mkdirSync(outputFolder, { recursive: true });
    folder = mkdtempSync(join(tmpdir(), 'dumbwaiter-update-'));
    next = writeNextBuild(join(folder, 'next'));
  });

  after(() => {
    if (folder) rmSync(folder, { recursive: true, force: true });
  });

  /// A player of this build, on a host and in a browser of their own, after the `steps` named; the page logs no
  /// error meanwhile.
  const asPlayer = async (steps, use) => {
    const served = mkdtempSync(join(folder, 'served-'));
    publish(siteFolder, served);
    const server = await serveFolder(served, { cacheControl: kLongCaching });
    const browser = await launchBrowser();
    try {
      const page = await openPhonePage(browser);
      const player = { page, game: await Game.prepare(page), server, served };
      for (const step of steps) await kSteps[step](player, next);
      await use(player);
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
      await server.close();
    }
  };

  test('the first launch keeps the build for offline play', () =>
    asPlayer(['firstLaunch'], async ({ page }) => {
      assert.deepEqual(await partsInUse(page), partsOf(current));
    }));

  test('once a new build is published, the next launch says that it is ready and is all of the old', () =>
    asPlayer(['firstLaunch', 'launchOncePublished'], async ({ page }) => {
      await page.screenshot({ path: join(outputFolder, 'new-version.png') });
      assert.deepEqual(await partsInUse(page), partsOf(current));
    }));

  test('the launch after it is all of the new build', () =>
    asPlayer(['firstLaunch', 'launchOncePublished', 'launchAfterThat'], async ({ page }) => {
      assert.deepEqual(await partsInUse(page), partsOf(next.files));
      assert.equal(await page.evaluate(() => document.getElementById('notice').hidden), true);
    }));

  test('the new build plays offline', () =>
    asPlayer(['firstLaunch', 'launchOncePublished', 'launchAfterThat'], async ({ page, game }) => {
      await page.setOfflineMode(true);
      await page.reload();
      await launched(page, game);
      assert.deepEqual(await partsInUse(page), partsOf(next.files));
    }));
});
