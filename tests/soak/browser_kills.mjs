// Kills the whole browser, as a phone kills it, at random moments of the web build's first fight and around a
// fight's end, and checks each relaunch: the stored save is whole, it is the one of the last commit that the page
// saw written or of one written after it, and the game plays on from it.
// Usage: node tests/soak/browser_kills.mjs KILLS [SEED]; half the kills fall in the first fight.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, openPhonePage } from '../web/lib/browser.mjs';
import { siteFolder } from '../web/lib/folders.mjs';
import { Game } from '../web/lib/game.mjs';
import { askSave, kPastTheTutorials, kSavePath, saveBytes, saveValues, seed, stored } from '../web/lib/save.mjs';
import { serveFolder } from '../web/lib/static_server.mjs';

const kills = Number(process.argv[2] ?? 50);
let seedValue = Number(process.argv[3] ?? Date.now()) >>> 0;
/// The same kills for the same seed, as far as the browser's timing allows.
function random() {
  seedValue = (seedValue * 1664525 + 1013904223) >>> 0;
  return seedValue / 2 ** 32;
}
const between = (low, high) => low + (high - low) * random();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Hears, before each write of the save reaches the storage, what it holds, and when its transaction is done.
/// The page asks synchronously, so nothing it writes is unheard when the browser dies.
async function startRecorder() {
  const writes = [];
  const server = createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => (body += chunk));
    request.on('end', () => {
      if (request.url === '/put') writes.push({ bytes: Buffer.from(body, 'base64'), done: false });
      if (request.url.startsWith('/done/')) writes[Number(request.url.slice(6))].done = true;
      response.writeHead(200, { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain' });
      response.end(String(writes.length - 1));
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { writes, url: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

/// Runs in the page before the game: each put of the save is told first, and its completion after.
function reportWrites(recorder, savePath) {
  const tell = (path, body) => {
    const request = new XMLHttpRequest();
    request.open('POST', recorder + path, false);
    request.send(body);
    return request.responseText;
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    if (key !== savePath) return put.call(this, value, key);
    let text = '';
    for (const byte of value.contents) text += String.fromCharCode(byte);
    const index = tell('/put', btoa(text));
    const request = put.call(this, value, key);
    request.transaction.addEventListener('complete', () => tell(`/done/${index}`, ''));
    return request;
  };
}

/// Starts a fight, gives it up a moment later and goes home, again and again; `onEnd` hears each give-up.
async function endFights(game, onEnd) {
  const pressWhenShown = async (name) => {
    while (!(await game.press(name))) await game.frames(5);
  };
  for (;;) {
    await pressWhenShown('PlayButton');
    await pressWhenShown('BattleButton');
    await sleep(between(2000, 10000));
    await pressWhenShown('SettingsButton');
    await pressWhenShown('GiveUpButton');
    onEnd();
    await pressWhenShown('ContinueButton');
    while ((await game.ask()).scene !== 'Home') await game.frames(5);
  }
}

/// The save as the profile holds it, read on the game's origin before the game runs there.
async function storedSave(browser, url) {
  const page = await openPhonePage(browser);
  await page.goto(new URL('read-the-save', url).href);
  const bytes = (await stored(page))[kSavePath] ?? null;
  await page.close();
  return bytes;
}

/// Which writes a relaunch may find: the last one done, or any after it; before any, what there was.
function allowed(writes, before) {
  const lastDone = writes.findLastIndex((write) => write.done);
  const candidates = writes.slice(Math.max(lastDone, 0)).map((write) => write.bytes);
  if (lastDone < 0) candidates.unshift(before);
  return candidates;
}

async function run() {
  const server = await serveFolder(siteFolder);
  const recorder = await startRecorder();
  const profile = mkdtempSync(join(tmpdir(), 'dumbwaiter-kills-'));
  const counts = { kills: 0, wholeRelaunches: 0, lastDone: 0, inFlight: 0, noSaveYet: 0 };
  let before = null;
  try {
    for (let round = 0; round < kills; ++round) {
      const endingFights = round >= kills / 2;
      const browser = await launchBrowser({ profile });
      const page = await openPhonePage(browser);
      const game = await Game.prepare(page);
      if (endingFights && round === Math.ceil(kills / 2)) {
        await seed(page, server.url, { [kSavePath]: saveBytes(kPastTheTutorials) });
        before = saveBytes(kPastTheTutorials);
      }
      await page.evaluateOnNewDocument(reportWrites, recorder.url, kSavePath);
      recorder.writes.length = 0;
      await page.goto(server.url);
      const scene = endingFights ? 'Home' : 'Game';
      await game.waitForLaunch(scene);
      assert.equal((await askSave(page, 'SoftCurrency')).value, before ? saveValues(before).SoftCurrency ?? null : null,
        `round ${round}: the game plays from the stored save`);
      ++counts.wholeRelaunches;

      // The kill comes at a random moment of the first fight, or of the end of one.
      let kill;
      const killed = new Promise((resolve) => (kill = resolve));
      if (endingFights) {
        let isArmed = false;
        endFights(game, () => {
          if (!isArmed) setTimeout(kill, between(0, 2500));
          isArmed = true;
        }).catch(() => {});
      } else {
        setTimeout(kill, between(1000, 20000));
        // Played on until the kill.
        game.playUntil(() => false).catch(() => {});
      }
      // Commits of the game's own kind between the fight's, so that kills meet writes in flight too.
      let coins = 0;
      const commit = async () => {
        for (;;) {
          await askSave(page, 'SoftCurrency', ++coins);
          await sleep(between(20, 400));
        }
      };
      commit().catch(() => {});
      await killed;
      process.kill(-browser.process().pid, 'SIGKILL');
      ++counts.kills;
      await sleep(200);

      const writes = [...recorder.writes];
      const checker = await launchBrowser({ profile });
      const found = await storedSave(checker, server.url);
      await checker.close();
      if (found) saveValues(found);
      const candidates = allowed(writes, before);
      const index = candidates.findIndex((bytes) => (bytes === null ? found === null : found?.equals(bytes)));
      assert.ok(index >= 0, `round ${round}: the stored save is none that was written (${writes.length} writes)`);
      if (!found) ++counts.noSaveYet;
      else if (index === 0) ++counts.lastDone;
      else ++counts.inFlight;
      before = found;
      console.log(`kill ${round + 1}: ${endingFights ? 'fight end' : 'first fight'}, ${writes.length} writes, ` +
        `${writes.filter((write) => write.done).length} done, found ${found ? `write ${index} of those allowed` : 'no save'}`);
    }
  } finally {
    recorder.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`The browser kills passed: ${JSON.stringify(counts)}`);
}

await run();
