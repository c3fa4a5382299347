// The built site as most browser tests use it: on a server of its own, with a browser of its own, both made
// before the tests of a file (or of a `describe` block, when called in one) and ended after them.
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { siteFolder } from './folders.mjs';
import { serveFolder } from './static_server.mjs';

/// Its `server` and `browser` are there once the tests run.
export function servedSite() {
  const site = { server: null, browser: null };
  before(async () => {
    site.server = await serveFolder(siteFolder);
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.close();
  });
  return site;
}
