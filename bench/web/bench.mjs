// The web build measured beside the native one: launch, the crowded fight's frame, the download and the
// page's peak memory, each against its budget. Usage: node bench/web/bench.mjs [--launch] NATIVE_RESULTS.json
// where the file is the native benchmark's JSON output from the same run; with --launch, only the launch is
// measured, and the native results may be left out.
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPhonePage } from '../../tests/web/lib/browser.mjs';
import { siteFolder } from '../../tests/web/lib/folders.mjs';
import { Game } from '../../tests/web/lib/game.mjs';
import { serveFolder } from '../../tests/web/lib/static_server.mjs';

const kFightPageFolder = resolve(siteFolder, '../web-bench');
const kLaunches = 5;
const kMemorySampleMs = 250;
const kFightMs = 20_000;
const kMegabyte = 1e6;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function nativeFigures(file) {
  const { benchmarks } = JSON.parse(readFileSync(file, 'utf8'));
  const find = (name) => {
    const found = benchmarks.find((benchmark) => benchmark.name.startsWith(name));
    if (!found || found.error_occurred) throw new Error(`the native results lack ${name}`);
    return found;
  };
  return { launchMs: find('LaunchToFirstFrame').game_ms, fightFrameMs: find('FightFrame/200').real_time };
}

/// What a player downloads: every file of the site, each gzipped as a static host would serve it.
function downloadMegabytes() {
  const files = readdirSync(siteFolder, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile());
  const bytes = files.reduce((sum, file) => {
    const path = join(file.parentPath ?? file.path, file.name);
    return sum + gzipSync(readFileSync(path), { level: 9 }).length;
  }, 0);
  return bytes / kMegabyte;
}

/// Resolves in the page, at the start of the frame after the one that first drew, to the milliseconds
/// since the navigation began.
function watchFirstFrame() {
  const prototype = WebGL2RenderingContext.prototype;
  const names = ['clear', 'drawArrays', 'drawElements'];
  const originals = names.map((name) => prototype[name]);
  window.__firstFrame = new Promise((resolve) => {
    names.forEach((name, index) => {
      prototype[name] = function (...args) {
        names.forEach((each, i) => (prototype[each] = originals[i]));
        requestAnimationFrame(() => resolve(performance.now()));
        return originals[index].apply(this, args);
      };
    });
  });
}

/// The very first launch each time: a fresh profile has no cache, no save and no service worker. One
/// launch goes first untimed, as the browser starts its graphics process for the first page that draws.
async function launchMilliseconds(browser, url) {
  const times = [];
  for (let launch = -1; launch < kLaunches; ++launch) {
    const context = await browser.createBrowserContext();
    const page = await openPhonePage(context);
    await page.evaluateOnNewDocument(watchFirstFrame);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const firstFrame = await page.evaluate(() => window.__firstFrame);
    if (launch >= 0) times.push(firstFrame);
    if (page.errors.length) throw new Error(page.errors.join('\n'));
    await context.close();
  }
  return median(times);
}

/// The largest sum, while the first fight is played, of the WebAssembly memory and of what the script
/// engine holds: its heap and the array buffers outside it.
async function peakMegabytes(browser, url) {
  const page = await openPhonePage(browser);
  const game = await Game.prepare(page);
  const session = await page.createCDPSession();
  let peak = 0;
  let sampling = true;
  const sample = async () => {
    while (sampling) {
      const heap = await session.send('Runtime.getHeapUsage');
      const wasm = await page.evaluate(() => window.Module?.HEAPU8?.length ?? 0);
      peak = Math.max(peak, wasm + heap.usedSize + (heap.backingStorageSize ?? 0));
      await new Promise((resolve) => setTimeout(resolve, kMemorySampleMs));
    }
  };
  await page.goto(url);
  const sampled = sample();
  const started = await game.waitFor(async () => (await game.ask()).scene === 'Game', 120_000);
  if (!started) throw new Error('the game did not start');
  // Into the first floor: the hand's lessons lead there.
  const deadline = Date.now() + kFightMs;
  while (Date.now() < deadline) {
    const gesture = (await game.isHandShown()) ? await game.watchHand() : null;
    if (gesture) await game.copy(gesture);
    else await game.frames(10);
  }
  sampling = false;
  await sampled;
  await page.close();
  return peak / kMegabyte;
}

/// The mean frame of the crowded fight in a page, as the page logs it.
async function fightFrameMilliseconds(browser) {
  const server = await serveFolder(kFightPageFolder);
  try {
    const page = await openPhonePage(browser, { width: 540, height: 960 });
    const logged = new Promise((resolve, reject) => {
      page.on('console', (message) => {
        const text = message.text();
        const figure = /^fight frame: ([\d.]+) ms/.exec(text);
        if (figure) resolve(Number(figure[1]));
        if (text.startsWith('fight frame failed')) reject(new Error(text));
      });
      page.on('pageerror', reject);
    });
    await page.goto(`${server.url}fight.html`, { waitUntil: 'domcontentloaded' });
    return await logged;
  } finally {
    await server.close();
  }
}

function row(name, web, native, unit, budget, ratio) {
  const figure = ratio === undefined ? web : ratio;
  const verdict = figure <= budget ? 'within' : 'OVER';
  const versus = native === undefined ? '' : `  native ${native.toFixed(1)} ${unit}  ratio ${ratio.toFixed(2)}`;
  console.log(`${name.padEnd(22)} web ${web.toFixed(1)} ${unit}${versus}  budget ${budget}  ${verdict}`);
  return figure <= budget;
}

const isLaunchOnly = process.argv.includes('--launch');
const nativeFile = process.argv.slice(2).find((argument) => argument !== '--launch');
const server = await serveFolder(siteFolder);
const browser = await launchBrowser();
try {
  if (isLaunchOnly) {
    const launch = await launchMilliseconds(browser, server.url);
    if (nativeFile) {
      const native = nativeFigures(nativeFile);
      row('launch to first frame', launch, native.launchMs, 'ms', 3, launch / native.launchMs);
    } else {
      console.log(`launch to first frame  web ${launch.toFixed(1)} ms`);
    }
  } else {
    const native = nativeFigures(nativeFile);
    const launch = await launchMilliseconds(browser, server.url);
    const memory = await peakMegabytes(browser, server.url);
    const fight = await fightFrameMilliseconds(browser);
    const download = downloadMegabytes();
    const results = [
      row('launch to first frame', launch, native.launchMs, 'ms', 3, launch / native.launchMs),
      row('fight frame, 200', fight, native.fightFrameMs, 'ms', 2, fight / native.fightFrameMs),
      row('download, gzipped', download, undefined, 'MB', 16),
      row('peak memory', memory, undefined, 'MB', 160),
    ];
    console.log(results.every(Boolean) ? 'All four are within their budgets.' : 'Some are over their budgets.');
  }
} finally {
  await browser.close();
  await server.close();
}
