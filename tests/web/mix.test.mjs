// The web build's mix in a crowded fight, heard where the page hands it to the speakers: the sum of many
// sounds at once never goes beyond full scale, which a speaker would hear as a crackle.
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

/// Runs in the page before its script. Whatever is connected to a context's speakers goes through one tap
/// instead, which passes the sound on unchanged and keeps the peak and the count of samples beyond full scale.
function installTap() {
  const connect = AudioNode.prototype.connect;
  const heard = { samples: 0, peak: 0, clipped: 0 };
  window.__mixHeard = heard;
  const tapOf = (context) => {
    if (!context.__tap) {
      const tap = context.createScriptProcessor(4096, 2, 2);
      tap.onaudioprocess = ({ inputBuffer, outputBuffer }) => {
        for (let channel = 0; channel < inputBuffer.numberOfChannels; ++channel) {
          const samples = inputBuffer.getChannelData(channel);
          outputBuffer.copyToChannel(samples, channel);
          for (const sample of samples) {
            const size = Math.abs(sample);
            heard.peak = Math.max(heard.peak, size);
            if (size > 1) ++heard.clipped;
          }
          heard.samples += samples.length;
        }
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
const startListening = (page) => page.evaluate(() => Object.assign(window.__mixHeard, { samples: 0, peak: 0, clipped: 0 }));

test("a crowded fight's mix stays within full scale", { timeout: kWarmUpMs + 120_000 }, async (t) => {
  const server = await serveFolder(mixPageFolder);
  const browser = await launchBrowser();
  try {
    const page = await openPhonePage(browser);
    await page.evaluateOnNewDocument(installTap);
    const playing = new Promise((resolve) => {
      page.on('console', (message) => message.text() === 'mix page: playing' && resolve());
    });
    await page.goto(`${server.url}mix.html`);
    await Promise.race([playing, new Promise((resolve) => setTimeout(resolve, kWarmUpMs))]);
    assert.deepEqual(page.errors, []);
    // A touch lets the page make sound.
    await page.touch.press(0, 100, 100);
    await page.touch.release(0);
    await new Promise((resolve) => setTimeout(resolve, kSettleMs));
    await startListening(page);
    await new Promise((resolve) => setTimeout(resolve, kListenMs));
    const { samples, peak, clipped } = await heard(page);
    t.diagnostic(`${samples} samples heard, peak ${peak.toFixed(3)}, ${clipped} beyond full scale`);
    assert.ok(samples > 0, 'the page made sound');
    assert.equal(clipped, 0);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
