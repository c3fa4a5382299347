// The bench's static host: what it sends is what a browser would be sent by a host that compresses, so that the
// phone profile's compressed figures are a host's.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serveAsHost } from './host_server.mjs';

const kProgram = 'console.log("the program");\n'.repeat(200);
const kPicture = Buffer.from([0x89, 0x50, 0x4e, 0x47, ...Array(300).fill(7)]);
let folder;
let host;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'dumbwaiter-host-'));
  writeFileSync(join(folder, 'game.js'), kProgram);
  writeFileSync(join(folder, 'shaft.png'), kPicture);
  writeFileSync(join(folder, 'index.html'), '<!doctype html>');
  host = await serveAsHost(folder);
});

after(async () => {
  await host.close();
  rmSync(folder, { recursive: true, force: true });
});

/// The response's status, headers and body as sent, not decoded. The path goes as it is written.
function get(path, headers = {}) {
  const { hostname, port } = new URL(host.url);
  return new Promise((resolve, reject) => {
    request({ hostname, port, path: `/${path}`, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    })
      .on('error', reject)
      .end();
  });
}

test('a script comes in the encoding that the browser prefers, and reads back as the file', async () => {
  const cases = [
    { accepts: 'gzip, deflate, br, zstd', encoding: 'br', decode: brotliDecompressSync },
    { accepts: 'gzip, br;q=0', encoding: 'gzip', decode: gunzipSync },
    { accepts: 'deflate', encoding: undefined, decode: (body) => body },
    { accepts: undefined, encoding: undefined, decode: (body) => body },
  ];
  for (const { accepts, encoding, decode } of cases) {
    const { status, headers, body } = await get('game.js', accepts ? { 'accept-encoding': accepts } : {});
    assert.equal(status, 200, accepts);
    assert.equal(headers['content-encoding'], encoding, accepts);
    assert.equal(headers['content-type'], 'text/javascript; charset=utf-8');
    assert.equal(headers.vary, 'Accept-Encoding');
    assert.equal(Number(headers['content-length']), body.length);
    assert.equal(decode(body).toString(), kProgram, accepts);
    if (encoding) assert.ok(body.length < kProgram.length / 4, `${encoding} is compressed`);
  }
});

test('a picture is sent as it is, whatever the browser accepts', async () => {
  const { headers, body } = await get('shaft.png', { 'accept-encoding': 'gzip, br' });
  assert.equal(headers['content-encoding'], undefined);
  assert.equal(headers['content-type'], 'image/png');
  assert.deepEqual(body, kPicture);
});

test('a validator sent back gets a bodiless 304 in its own encoding only', async () => {
  const first = await get('game.js', { 'accept-encoding': 'br' });
  assert.match(first.headers['cache-control'], /max-age=0/);
  assert.ok(first.headers['last-modified']);
  const again = await get('game.js', { 'accept-encoding': 'br', 'if-none-match': first.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  const otherEncoding = await get('game.js', { 'accept-encoding': 'gzip', 'if-none-match': first.headers.etag });
  assert.equal(otherEncoding.status, 200, 'a gzipped body is not the brotli one that the browser holds');
  assert.equal(otherEncoding.headers['content-encoding'], 'gzip');
});

test('a folder is its index, and a missing file or one outside the folder is not served', async () => {
  assert.equal((await get('')).body.toString(), '<!doctype html>');
  assert.equal((await get('nothing.js')).status, 404);
  assert.equal((await get('..%2f..%2fetc%2fpasswd')).status, 403);
});
