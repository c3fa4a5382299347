// The web build's mix in a crowded fight, heard where the page hands it to the speakers: the fight is heard
// throughout, and the sum of its many sounds at once never goes beyond full scale, which a speaker would hear as
// a crackle.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { launchBrowser, openPhonePage } from './lib/browser.mjs';
import { projectFolder } from './lib/folders.mjs';
import { serveFolder } from './lib/static_server.mjs';

const mixPageFolder = join(projectFolder, 'build/web-mix');
const kWarmUpMs = 180_000;
/// Long enough for the sounds that were asked for while nobody could hear them to have faded.
const kSettleMs = 3_000;
const kListenMs = 20_000;
/// A stretch of the tap's samples is heard when it peaks at least this far from silence: 40 dB below full scale.
const kAudible = 0.01;
/// The crowded fight's loudest moments come near full scale; a mix turned down on its way out stays far below.
const kLoudPeak = 0.25;
/// The crowd fights without a pause, so nearly every stretch of its mix is heard.
const kHeardShare = 0.9;
const kNothingHeard = { samples: 0, peak: 0, clipped: 0, stretches: 0, heardStretches: 0 };

/// Runs in the page before its script. Whatever is connected to a context's speakers goes through one tap
/// instead, which passes the sound on unchanged and keeps the peak, the count of samples beyond full scale, and
/// the stretches of samples (one call of the tap's) and how many of them peak at `audible` or more.
function installTap(audible, nothingHeard) {
  const connect = AudioNode.prototype.connect;
  const heard = { ...nothingHeard };
  window.__mixHeard = heard;
  const tapOf = (context) => {
    if (!context.__tap) {
      const tap = context.createScriptProcessor(4096, 2, 2);
      tap.onaudioprocess = ({ inputBuffer, outputBuffer }) => {
        let peak = 0;
        for (let channel = 0; channel < inputBuffer.numberOfChannels; ++channel) {
          const samples = inputBuffer.getChannelData(channel);
          outputBuffer.copyToChannel(samples, channel);
          for (const sample of samples) {
            const size = Math.abs(sample);
            peak = Math.max(peak, size);
            if (size > 1) ++heard.clipped;
          }
          heard.samples += samples.length;
        }
        heard.peak = Math.max(heard.peak, peak);
        ++heard.stretches;
        if (peak >= audible) ++heard.heardStretches;
      };
      connect.call(tap, context.destination);
      context.__tap = tap;
    }
    return context.__tap;
  };
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) return connect.call(this, tapOf(target.context), ...rest);
    return connect.call(this, target, ...rest);
  };
}

const heard = (page) => page.evaluate(() => ({ ...window.__mixHeard }));
const startListening = (page) => page.evaluate((nothing) => Object.assign(window.__mixHeard, nothing), kNothingHeard);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test("a crowded fight is heard throughout, and its mix stays within full scale", { timeout: kWarmUpMs + 120_000 }, async (t) => {
  const server = await serveFolder(mixPageFolder);
  const browser = await launchBrowser();
  try {
    const page = await openPhonePage(browser);
    await page.evaluateOnNewDocument(installTap, kAudible, kNothingHeard);
    const playing = new Promise((resolve) => {
      page.on('console', (message) => message.text() === 'mix page: playing' && resolve(true));
    });
    await page.goto(`${server.url}mix.html`);
    const isPlaying = await Promise.race([playing, sleep(kWarmUpMs).then(() => false)]);
    assert.deepEqual(page.errors, []);
    assert.ok(isPlaying, `the fight was not playing after ${kWarmUpMs / 1000} s`);
    // A touch lets the page make sound.
    await page.touch.press(0, 100, 100);
    await page.touch.release(0);
    await sleep(kSettleMs);
    await startListening(page);
    await sleep(kListenMs);
    const { samples, peak, clipped, stretches, heardStretches } = await heard(page);
    t.diagnostic(`${samples} samples heard, peak ${peak.toFixed(3)}, ${clipped} beyond full scale, ` +
      `${heardStretches} of ${stretches} stretches at ${kAudible} or more`);
    assert.ok(samples > 0, 'the page made sound');
    assert.ok(peak >= kLoudPeak, `the fight is not heard: its peak is ${peak.toFixed(3)}`);
    assert.ok(heardStretches >= kHeardShare * stretches,
      `the fight is heard in only ${heardStretches} of ${stretches} stretches`);
    assert.equal(clipped, 0);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
