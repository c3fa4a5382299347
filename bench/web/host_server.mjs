// Serves a folder as a static host does for a site's visitors: each file with its type's usual Content-Type,
// compressed with brotli or gzip where the browser asks for it and the type is one that hosts compress, with
// a validator (ETag, Last-Modified) that a second request may send back for a bodiless 304, and the cache
// header of a host that knows nothing of the site: keep it, but ask again before each use.
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { serveFiles } from '../../tests/web/lib/static_server.mjs';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.otf': 'font/otf',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
};
/// What hosts compress: text, the program and fonts. Pictures are compressed already, and a type they do not
/// know they leave alone.
const kCompressed = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.otf']);
const kCacheControl = 'public, max-age=0, must-revalidate';
/// Where a host compresses as it serves, it trades size for speed so.
const kBrotliQuality = 5;
const kGzipLevel = 6;

/// The encoding of a response to a request that accepts `accepted`: br before gzip, nothing otherwise.
export function chooseEncoding(accepted = '') {
  const offered = new Map(
    accepted.split(',').map((each) => {
      const [name, ...parameters] = each.trim().toLowerCase().split(';');
      const q = parameters.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
      return [name.trim(), q ? Number(q[1]) : 1];
    }),
  );
  return ['br', 'gzip'].find((name) => (offered.get(name) ?? 0) > 0) ?? 'identity';
}

function encode(bytes, encoding) {
  if (encoding === 'br') {
    return brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: kBrotliQuality, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    });
  }
  return encoding === 'gzip' ? gzipSync(bytes, { level: kGzipLevel }) : bytes;
}

/// Resolves to { url, close(), served } once the server listens; `served` counts the bytes sent by encoding.
export async function serveAsHost(root) {
  // By file, encoding, size and time: a host compresses a file once, not at each request.
  const encoded = new Map();
  const served = { br: 0, gzip: 0, identity: 0 };
  const server = await serveFiles(root, async (request, response, file) => {
    const { size, mtime } = await stat(file);
    const extension = extname(file);
    const encoding = kCompressed.has(extension) ? chooseEncoding(request.headers['accept-encoding']) : 'identity';
    const key = `${file}|${encoding}|${size}|${mtime.getTime()}`;
    if (!encoded.has(key)) {
      const bytes = await readFile(file);
      const tag = createHash('sha1').update(bytes).digest('hex').slice(0, 20);
      encoded.set(key, { body: encode(bytes, encoding), etag: `"${tag}${encoding === 'identity' ? '' : `-${encoding}`}"` });
    }
    const { body, etag } = encoded.get(key);
    const headers = {
      'Content-Type': kTypes[extension] ?? 'application/octet-stream',
      'Cache-Control': kCacheControl,
      ETag: etag,
      'Last-Modified': mtime.toUTCString(),
    };
    if (kCompressed.has(extension)) headers.Vary = 'Accept-Encoding';
    if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
    const sentBack = (request.headers['if-none-match'] ?? '').split(',').map((each) => each.trim());
    if (sentBack.includes(etag)) {
      response.writeHead(304, headers);
      return response.end();
    }
    response.writeHead(200, { ...headers, 'Content-Length': body.length });
    served[encoding] += body.length;
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return { ...server, served };
}
