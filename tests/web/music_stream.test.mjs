// The web build's music as it streams: its few buffers are refilled in place, so that a long play leaves no
// trail of spent sound for the garbage collector, and what they are refilled with goes on through the tune.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPhonePage } from './lib/browser.mjs';
import { Game } from './lib/game.mjs';
import { servedSite } from './lib/site.mjs';

/// Forty of the stream's pieces: more than it holds at once several times over.
const kListenMs = 10_000;
/// As many as the stream holds at once.
const kStreamBuffers = 6;
/// The length of each of the stream's pieces, which tells them from the sounds' buffers. Were the stream's
/// pieces of another length, none would be seen, and too few pieces would be counted.
const kPieceSeconds = 0.25;

const site = servedSite();

/// Runs in the page before its scripts: notes each stream piece as it is scheduled to play, with the buffer
/// that holds it and a digest of its samples, and counts the buffers of a piece's length, `pieceSeconds`, that
/// are made.
function watchPieces(pieceSeconds) {
  const pieces = [];
  const made = new Set();
  window.__pieces = { pieces, made };
  const isPiece = (buffer) => buffer && buffer.length === Math.round(pieceSeconds * buffer.sampleRate);
  const digest = (buffer) => {
    let sum = 0;
    for (let channel = 0; channel < buffer.numberOfChannels; ++channel) {
      const samples = buffer.getChannelData(channel);
      for (let i = 0; i < samples.length; i += 7) sum = (sum * 31 + Math.round(samples[i] * 32768) * (channel + 1)) | 0;
    }
    return sum;
  };
  const createBuffer = BaseAudioContext.prototype.createBuffer;
  BaseAudioContext.prototype.createBuffer = function (...args) {
    const buffer = createBuffer.apply(this, args);
    if (isPiece(buffer)) made.add(buffer);
    return buffer;
  };
  const start = AudioBufferSourceNode.prototype.start;
  const ids = new Map();
  AudioBufferSourceNode.prototype.start = function (...args) {
    if (isPiece(this.buffer)) {
      if (!ids.has(this.buffer)) ids.set(this.buffer, ids.size);
      const silent = this.buffer.getChannelData(0).every((sample) => sample === 0);
      pieces.push({ buffer: ids.get(this.buffer), digest: digest(this.buffer), silent });
    }
    return start.apply(this, args);
  };
}

test('the music streams through the same few buffers, each refilled with the next of the tune', async () => {
  const page = await openPhonePage(site.browser);
  const game = await Game.prepare(page);
  await page.evaluateOnNewDocument(watchPieces, kPieceSeconds);
  await game.launch(site.server.url, 'Game');
  // A key counts as the player's own touch, which lets the page make sound, and means nothing to the game.
  await page.keyboard.press('Shift');
  await new Promise((resolve) => setTimeout(resolve, kListenMs));
  const { pieces, made } = await page.evaluate(() => ({
    pieces: window.__pieces.pieces,
    made: window.__pieces.made.size,
  }));

  assert.ok(pieces.length >= 3 * kStreamBuffers, `${pieces.length} pieces of ${kPieceSeconds} s played`);
  assert.ok(made <= kStreamBuffers, `${made} buffers made for ${pieces.length} pieces`);
  assert.ok(new Set(pieces.map((piece) => piece.buffer)).size <= kStreamBuffers);
  // A buffer that was played again without its refill would repeat its piece.
  const repeated = pieces.filter((piece, i) => pieces.findIndex((other) => other.digest === piece.digest) !== i);
  assert.deepEqual(repeated, []);
  assert.ok(pieces.every((piece) => !piece.silent), 'every piece holds sound');
  assert.deepEqual(page.errors, []);
});
