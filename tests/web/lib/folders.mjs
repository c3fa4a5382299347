// Where the web build is, and where the tests and benchmarks leave what they make.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

export const projectFolder = root;
export const siteFolder = join(root, 'build/web');
/// The site's parts as they were built, before they were named by their contents.
export const partsFolder = join(root, 'build/wasm');
export const outputFolder = join(root, 'build/web-tests');

/// The names that the build gave the site's parts, which it takes from their contents, and where each of the
/// game's files lies in its package: { script, program, packages: [first, later],
/// packageFiles: [{ filename, package, start, end, head }] }, where `package` is an index of `packages` and a
/// picture of the later package has its first bytes in `head`, in hexadecimal.
/// `namesFile` is the one that the build writes beside the site, or another build's.
export function builtFiles(namesFile = join(root, 'build/web-files.json')) {
  return JSON.parse(readFileSync(namesFile, 'utf8'));
}
