// The web build measured beside the web floor, a bare page that draws the native floor's sprites through the
// browser's own API, in alternating rounds of one run: the crowded fight's frame, the launch to the first frame
// on a fresh profile and on a returning player's visit, and the page's peak memory. Each is given as the game's
// ratio to the floor, the median of the rounds' and their spread, beside the native build's ratio to its floor.
// The native fight frame is also given against the native floor sharpened by an unsharp mask, as the game's is.
// Under the phone profile (phone_profile.mjs), the visits' first frames are given in seconds, the floor's beside
// the game's, from the tests' static server and from one that compresses as hosts do, and the longest frame of
// a new player's play into the first fight at one device pixel to a CSS pixel, at full speed and on the phone.
// Usage: node bench/web/bench.mjs [--launch | --memory | --frame | --phone] [NATIVE_RESULTS.json], where the file is the
// native benchmark's JSON output from the same run; with one of the flags, only that is measured, and the native
// results may be left out.
import { readdirSync, readFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPhonePage } from '../../tests/web/lib/browser.mjs';
import { siteFolder } from '../../tests/web/lib/folders.mjs';
import { Game } from '../../tests/web/lib/game.mjs';
import { serveFolder } from '../../tests/web/lib/static_server.mjs';
import { serveAsHost } from './host_server.mjs';
import { kPhoneProfile, longestFrameOfPlay, visitsOfOneBrowser } from './phone_profile.mjs';
import {
  longestFrame,
  returningContext,
  visitOnce,
  watchedPage,
  watchFrameStarts,
} from './visits.mjs';

const kFightPageFolder = resolve(siteFolder, '../web-bench');
const kFloorFolder = resolve(siteFolder, '../web-floor');
const kRounds = 3;
const kLaunchesARound = 5;
const kFloorFrames = 900;
const kMemorySampleMs = 250;
const kFightMs = 20_000;
const kFloorMs = 5_000;
const kMegabyte = 1e6;

const kGoals = {
  frameOverNative: 1.1,
  nativeFrameOverSharpened: 1,
  freshLaunch: 2,
  secondVisit: 1.5,
  memory: 3,
  longestFrameMs: 50,
  downloadMegabytes: 16,
};
/// The phone profile's, in seconds: half of the fresh visit that the first releases took, and no slower than
/// they were on the second visit and at a returning player's home screen.
const kPhoneGoals = { fresh: 6.4, second: 1.9, returning: 1.3 };
const kPhoneFrameDensity = 1;
const kPhonePlayMs = 15_000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/// The ratios of the game's figures to the floor's, round by round: their median and spread.
function ratios(rounds) {
  const each = rounds.map(({ game, floor }) => game / floor);
  return { median: median(each), min: Math.min(...each), max: Math.max(...each) };
}

function nativeFigures(file) {
  const { benchmarks } = JSON.parse(readFileSync(file, 'utf8'));
  const all = (name) => {
    const found = benchmarks.filter((benchmark) => benchmark.name.startsWith(name));
    if (!found.length || found.some((benchmark) => benchmark.error_occurred)) {
      throw new Error(`the native results lack ${name}`);
    }
    return found;
  };
  const floors = all('FloorFrame');
  const sharpened = all('SharpenedFloorFrame');
  const fights = all('FightFrame/200');
  const launch = all('LaunchToFirstFrame')[0];
  const memory = all('PeakMemory')[0];
  return {
    frame: ratios(fights.map((fight, i) => ({ game: fight.real_time, floor: floors[i].median_ms }))),
    overSharpened: ratios(fights.map((fight, i) => ({ game: fight.real_time, floor: sharpened[i].median_ms }))),
    medianOverSharpened: ratios(
      fights.map((fight, i) => ({ game: fight.median_ms, floor: sharpened[i].median_ms })),
    ),
    sharpenedFrameMs: median(sharpened.map((floor) => floor.median_ms)),
    fightMeanMs: median(fights.map((fight) => fight.real_time)),
    fightMedianMs: median(fights.map((fight) => fight.median_ms)),
    floorFrameMs: median(floors.map((floor) => floor.median_ms)),
    launch: { median: launch.ratio, min: launch.ratio_min, max: launch.ratio_max },
    memory: { median: memory.fight_ratio, min: memory.fight_ratio, max: memory.fight_ratio },
    longestFrameMs: memory.longest_frame_ms,
  };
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

/// Launches of the floor and of the game in turn; each on a profile of its own when `fresh`, or else as a
/// returning player's. One launch goes first untimed, as the browser starts its graphics process for the first
/// page that draws.
async function launchRounds(browser, urls, fresh) {
  await visitOnce(browser, urls.floor);
  const rounds = [];
  for (let round = 0; round < kRounds; ++round) {
    const times = { floor: [], game: [] };
    const kept = fresh
      ? null
      : { floor: await returningContext(browser, urls.floor), game: await returningContext(browser, urls.game) };
    for (let launch = 0; launch < kLaunchesARound; ++launch) {
      for (const name of ['floor', 'game']) {
        const context = kept?.[name] ?? (await browser.createBrowserContext());
        times[name].push(await visitOnce(context, urls[name]));
        if (!kept) await context.close();
      }
    }
    if (kept) await Promise.all([kept.floor.close(), kept.game.close()]);
    rounds.push({ floor: median(times.floor), game: median(times.game) });
  }
  return rounds;
}

/// Samples the largest sum of the WebAssembly memory and of what the script engine holds, its heap and the
/// array buffers outside it, while `play` runs.
async function samplePeak(page, play) {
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
  const sampled = sample();
  try {
    await play();
  } finally {
    sampling = false;
    await sampled;
  }
  return peak / kMegabyte;
}

/// The floor drawing for a while, or the game played into its first fight: the hand's lessons lead there.
async function peakRound(browser, url, isGame) {
  const context = await browser.createBrowserContext();
  const page = await watchedPage(context);
  const game = await Game.prepare(page);
  await page.evaluateOnNewDocument(watchFrameStarts);
  await page.goto(url);
  const play = async () => {
    await game.waitForLaunch('Game');
    await game.followHand(kFightMs);
  };
  const peak = await samplePeak(page, () => (isGame ? play() : new Promise((resolve) => setTimeout(resolve, kFloorMs))));
  const longestFrameMs = longestFrame(await page.evaluate(() => window.__frameStarts));
  if (page.errors.length) throw new Error(page.errors.join('\n'));
  await context.close();
  return { peak, longestFrameMs };
}

async function memoryRounds(browser, urls) {
  const rounds = [];
  let longestFrameMs = 0;
  for (let round = 0; round < kRounds; ++round) {
    const floor = await peakRound(browser, urls.floor, false);
    const game = await peakRound(browser, urls.game, true);
    longestFrameMs = Math.max(longestFrameMs, game.longestFrameMs);
    rounds.push({ floor: floor.peak, game: game.peak });
  }
  return { rounds, longestFrameMs };
}

/// Loads a page that measures frames and logs `${what} frame: mean M ms, median N ms`.
async function loggedFrames(browser, url, what) {
  const page = await openPhonePage(browser, { width: 540, height: 960 });
  const logged = new Promise((resolve, reject) => {
    page.on('console', (message) => {
      const text = message.text();
      const figure = new RegExp(`^${what} frame: mean ([\\d.]+) ms, median ([\\d.]+) ms`).exec(text);
      if (figure) resolve({ mean: Number(figure[1]), median: Number(figure[2]) });
      if (text.startsWith(`${what} frame failed`)) reject(new Error(text));
    });
    page.on('pageerror', reject);
  });
  try {
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    return await logged;
  } finally {
    await page.close();
  }
}

/// The crowded fight's mean frame against the floor's median frame, as the native benchmark has them.
async function frameRounds(browser, urls) {
  const rounds = [];
  for (let round = 0; round < kRounds; ++round) {
    const floor = await loggedFrames(browser, `${urls.floor}?${kFloorFrames}`, 'floor');
    const fight = await loggedFrames(browser, urls.fight, 'fight');
    rounds.push({ floor: floor.median, game: fight.mean, gameMedian: fight.median });
  }
  return rounds;
}

/// The phone profile's visits, the floor's and the game's in turn, from the tests' static server and from one
/// that compresses as hosts do: by server, a round's { game: {fresh, second, returning}, floor: {...} }.
async function phoneRounds(browser, urls) {
  const rounds = { plain: [], host: [] };
  for (let round = 0; round < kRounds; ++round) {
    for (const server of ['plain', 'host']) {
      const floor = await visitsOfOneBrowser(browser, urls[server].floor, false);
      const game = await visitsOfOneBrowser(browser, urls[server].game, true);
      rounds[server].push({ floor, game });
    }
  }
  return rounds;
}

const seconds = (ms) => (ms / 1000).toFixed(2);
const spreadOf = (values, show) =>
  `${show(median(values))} (${show(Math.min(...values))} to ${show(Math.max(...values))})`;

/// One visit of the phone profile: the floor's and the game's medians over the rounds and their spreads, and
/// the goal for the game's median where it has one.
function phoneRow(name, rounds, visit, limit) {
  const of = (site) => spreadOf(rounds.map((round) => round[site][visit]), seconds);
  const figures = `floor ${of('floor')} s  web ${of('game')} s`;
  if (limit === undefined) {
    console.log(`${name.padEnd(34)}${figures}`);
    return true;
  }
  const met = median(rounds.map((round) => round.game[visit])) / 1000 <= limit;
  console.log(`${name.padEnd(34)}${figures}  at most ${limit} s  ${met ? 'met' : 'OVER'}`);
  return met;
}

/// The longest frames after the first of a new player's play into the first fight, in each round.
async function frameRoundsAtDensity(browser, url, slowed) {
  const rounds = [];
  for (let round = 0; round < kRounds; ++round) {
    rounds.push(await longestFrameOfPlay(browser, url, { density: kPhoneFrameDensity, slowed, ms: kPhonePlayMs }));
  }
  return rounds;
}

/// The longest frame after the first over the rounds, against the goal, and beside it the longest that the
/// page's thread held and that the GPU process's swap held, and the most of those that went to the game's own
/// frame and to a download's end: a headless browser's swap waits for its software rasterizer, which shares
/// the machine with everything else, and the page's thread also does the browser's own work.
function frameRow(name, rounds) {
  const worst = (key) => Math.max(...rounds.map((round) => round[key]));
  const met = worst('longest') < kGoals.longestFrameMs;
  const each = spreadOf(rounds.map((round) => round.longest), (ms) => ms.toFixed(1));
  console.log(
    `${name.padEnd(34)}longest ${worst('longest').toFixed(1)} ms, rounds ${each} ms; held by the page's thread ` +
      `${worst('byPage').toFixed(1)} ms, by the GPU swap ${worst('byGpu').toFixed(1)} ms, ` +
      `the game's own frame in them at most ${worst('ownWork').toFixed(1)} ms, ` +
      `a download's end ${worst('downloadEnd').toFixed(1)} ms  ` +
      `under ${kGoals.longestFrameMs} ms  ${met ? 'met' : 'OVER'}`,
  );
  return met;
}

async function phoneProfile(browser, urls) {
  const { cpuSlowdown, network } = kPhoneProfile;
  const megabits = (bytes) => ((bytes * 8) / 1e6).toFixed(0);
  console.log(
    `phone profile: CPU ${cpuSlowdown} times slower, ${megabits(network.download)} Mbit/s down, ` +
      `${megabits(network.upload)} up, ${network.latency} ms latency; first frame, ${kRounds} alternating rounds`,
  );
  const rounds = await phoneRounds(browser, urls);
  const met = [
    phoneRow('fresh visit, static server', rounds.plain, 'fresh', kPhoneGoals.fresh),
    phoneRow('fresh visit, compressing host', rounds.host, 'fresh'),
    phoneRow('second visit, static server', rounds.plain, 'second', kPhoneGoals.second),
    phoneRow('second visit, compressing host', rounds.host, 'second'),
    phoneRow('returning home, static server', rounds.plain, 'returning', kPhoneGoals.returning),
    phoneRow('returning home, compressing host', rounds.host, 'returning'),
  ];
  const sent = Object.entries(urls.host.served).map(
    ([encoding, bytes]) => `${encoding} ${(bytes / kRounds / kMegabyte).toFixed(2)}`,
  );
  console.log(`the compressing host sent each browser of the game, in MB by encoding: ${sent.join(', ')}`);
  met.push(frameRow(`frames at pixel ratio ${kPhoneFrameDensity}`, await frameRoundsAtDensity(browser, urls.plain.game, false)));
  met.push(
    frameRow(`frames at ${kPhoneFrameDensity}, on the phone`, await frameRoundsAtDensity(browser, urls.plain.game, true)),
  );
  return met;
}

const spread = (ratio) => `${ratio.median.toFixed(2)} (${ratio.min.toFixed(2)} to ${ratio.max.toFixed(2)})`;

/// One figure: the floor's and the game's medians over the rounds, the ratio, the native ratio and the goal.
function row(name, rounds, unit, goal, native) {
  const ratio = ratios(rounds);
  const of = (name) => `${median(rounds.map((each) => each[name])).toFixed(1)} ${unit}`;
  const figures = `floor ${of('floor')}  web ${of('game')}`;
  const nativeText = native ? `  native ${spread(native)}` : '';
  if (!Number.isFinite(goal)) {
    console.log(`${name.padEnd(24)}${figures}  ratio ${spread(ratio)}  its goal needs the native results`);
    return false;
  }
  const met = ratio.median <= goal;
  const verdict = `goal ${goal.toFixed(2)}  ${met ? 'met' : 'OVER'}`;
  console.log(`${name.padEnd(24)}${figures}  ratio ${spread(ratio)}${nativeText}  ${verdict}`);
  return met;
}

/// The native fight's mean frame and its median frame, each against the sharpened floor's median frame.
function sharpenedRow({ overSharpened, medianOverSharpened, sharpenedFrameMs }) {
  const goal = kGoals.nativeFrameOverSharpened;
  const met = overSharpened.median <= goal;
  console.log(
    `native fight frame / sharpened floor  floor ${sharpenedFrameMs.toFixed(1)} ms  ` +
      `mean ratio ${spread(overSharpened)}  median ratio ${spread(medianOverSharpened)}  ` +
      `goal ${goal.toFixed(2)}  ${met ? 'met' : 'OVER'}`,
  );
  return met;
}

function plainRow(name, figure, unit, limit) {
  const met = figure <= limit;
  console.log(`${name.padEnd(24)}${figure.toFixed(1)} ${unit}  at most ${limit}  ${met ? 'met' : 'OVER'}`);
  return met;
}

const kOnly = ['--launch', '--memory', '--frame', '--phone'].find((flag) => process.argv.includes(flag));
const nativeFile = process.argv.slice(2).find((argument) => !argument.startsWith('--'));
const native = nativeFile ? nativeFigures(nativeFile) : null;
const servers = await Promise.all([siteFolder, kFloorFolder, kFightPageFolder].map(serveFolder));
const hosts = await Promise.all([siteFolder, kFloorFolder].map(serveAsHost));
servers.push(...hosts);
const urls = {
  game: servers[0].url,
  floor: servers[1].url,
  fight: `${servers[2].url}fight.html`,
  plain: { game: servers[0].url, floor: servers[1].url },
  host: { game: hosts[0].url, floor: hosts[1].url, served: hosts[0].served },
};
const browser = await launchBrowser();
const results = [];
const load = loadavg()[0];
try {
  console.log(`The web build against the web floor, ${kRounds} alternating rounds; load average ${load.toFixed(1)}`);
  if (!kOnly || kOnly === '--frame') {
    const rounds = await frameRounds(browser, urls);
    const goal = kGoals.frameOverNative * (native?.frame.median ?? NaN);
    const webMedian = median(rounds.map((each) => each.gameMedian));
    const nativeText = native
      ? `  native mean ${native.fightMeanMs.toFixed(1)} ms, median ${native.fightMedianMs.toFixed(1)} ms, ` +
        `floor ${native.floorFrameMs.toFixed(1)} ms`
      : '';
    console.log(`fight frame, 200        web median ${webMedian.toFixed(1)} ms${nativeText}`);
    results.push(row('fight frame, 200', rounds, 'ms', goal, native?.frame));
    if (native) results.push(sharpenedRow(native));
  }
  if (!kOnly || kOnly === '--launch') {
    const fresh = await launchRounds(browser, urls, true);
    results.push(row('launch, fresh profile', fresh, 'ms', kGoals.freshLaunch, native?.launch));
    const returning = await launchRounds(browser, urls, false);
    results.push(row('launch, second visit', returning, 'ms', kGoals.secondVisit));
  }
  if (!kOnly || kOnly === '--memory') {
    const memory = await memoryRounds(browser, urls);
    results.push(row('page peak memory', memory.rounds, 'MB', kGoals.memory, native?.memory));
    results.push(plainRow('web longest frame', memory.longestFrameMs, 'ms', kGoals.longestFrameMs));
    if (native) results.push(plainRow('native longest frame', native.longestFrameMs, 'ms', kGoals.longestFrameMs));
  }
  if (!kOnly || kOnly === '--phone') results.push(...(await phoneProfile(browser, urls)));
  if (!kOnly) results.push(plainRow('download, gzipped', downloadMegabytes(), 'MB', kGoals.downloadMegabytes));
  console.log(`load average ${load.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`);
  console.log(results.every(Boolean) ? 'Every goal is met.' : 'Some goals are not met.');
} finally {
  await browser.close();
  await Promise.all(servers.map((server) => server.close()));
}
