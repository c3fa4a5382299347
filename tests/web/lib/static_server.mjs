// Serves a folder on a free localhost port, as any static host would: no special headers. The folder is read at
// each request, so that a test can publish another build into it.
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
};

const kCutAfterMs = 200;

/// Resolves to { url, close() } once the server listens. `cacheControl` is what each response says of caching,
/// as a host would; where `cutShort(path)` is true, the connection is closed halfway through the file. `types`
/// gives other types by extension, as a host that knows no better does.
export function serveFolder(root, { cacheControl = 'no-cache', cutShort = () => false, types = {} } = {}) {
  return serveFiles(root, async (request, response, file, path) => {
    const { size } = await stat(file);
    response.writeHead(200, {
      'Content-Type': { ...kTypes, ...types }[extname(file)] ?? 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': cacheControl,
    });
    if (!cutShort(path)) return createReadStream(file).pipe(response);
    // Once the first half has reached the browser.
    const half = (await readFile(file)).subarray(0, Math.floor(size / 2));
    response.write(half, () => setTimeout(() => response.destroy(), kCutAfterMs));
  });
}

/// Serves the files below `root` on a free localhost port: `respondWith(request, response, file, path)` answers
/// for the file that a request names, a folder's index.html for a folder; a file that is not there is a 404,
/// and a path that leads outside `root` a 403. Resolves to { url, close() } once it listens.
export async function serveFiles(root, respondWith) {
  const base = normalize(root + sep);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = normalize(join(base, path));
    if (!file.startsWith(base)) return respond(response, 403);
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      await respondWith(request, response, file, path);
    } catch {
      respond(response, 404);
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

function respond(response, status) {
  response.writeHead(status, { 'Content-Type': 'text/plain' });
  response.end(`${status}\n`);
}
