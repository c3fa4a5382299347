// Where the web build is, and where the tests and benchmarks leave what they make.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

export const siteFolder = join(root, 'build/web');
export const outputFolder = join(root, 'build/web-tests');
