// Traces the bench's play of the web build, a new player's launch followed through the hand's lessons into the
// first fight, and tells for each long frame what held it: the page's own thread (the game's frame, collecting
// garbage, compiling functions at their first call) or the browser's GPU process, which in a headless browser
// waits at each swap for its software rasterizer to finish the frame's drawing. Usage:
//   node bench/web/long_frames.mjs [--density N] [--over MS] [TRACE.json]
// --density sets the phone's device pixels to a CSS pixel (3 by default, as the bench plays), --over the
// shortest frame told of (50 ms by default); the whole trace is written to TRACE.json when given.
import { writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { kPhone, launchBrowser } from '../../tests/web/lib/browser.mjs';
import { siteFolder } from '../../tests/web/lib/folders.mjs';
import { Game } from '../../tests/web/lib/game.mjs';
import { serveFolder } from '../../tests/web/lib/static_server.mjs';
import { heldFrames, kFrameCategories } from './trace_events.mjs';
import { watchedPage, watchFrameStarts } from './visits.mjs';

const kPlayMs = 20_000;
const kListed = 12;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at < 0 ? fallback : Number(process.argv[at + 1]);
}

const density = option('--density', kPhone.deviceScaleFactor);
const overMs = option('--over', 50);
const output = process.argv.slice(2).find((argument) => argument.endsWith('.json'));

function report(trace, frameStarts) {
  const gaps = frameStarts.slice(1).map((start, i) => ({ from: frameStarts[i], ms: start - frameStarts[i] }));
  const sorted = gaps.map((gap) => gap.ms).sort((a, b) => a - b);
  const told = heldFrames(trace, frameStarts, overMs);
  console.log(
    `density ${density}: ${gaps.length} frames after the first, median ${sorted[sorted.length >> 1].toFixed(1)} ms, ` +
      `longest ${sorted[sorted.length - 1].toFixed(1)} ms, ${told.length} over ${overMs} ms; ` +
      `load average ${loadavg()[0].toFixed(1)}`,
  );
  const byGpu = told.filter((frame) => frame.isGpu);
  console.log(
    `of those, ${byGpu.length} were held by the GPU process's swap and ${told.length - byGpu.length} by the page's thread`,
  );
  console.log('\nthe longest (ms from the navigation; the page\'s thread busy, the GPU process in its swap):');
  for (const frame of told.sort((a, b) => b.ms - a.ms).slice(0, kListed)) {
    const work = frame.work.length ? `; ${frame.work.join(', ')}` : '';
    console.log(
      `  ${frame.ms.toFixed(1).padStart(6)} ms at ${frame.from.toFixed(0).padStart(6)}: page ${frame.page.toFixed(0)} (its animation frames ${frame.frame.toFixed(0)}), ` +
        `swap ${frame.swap.toFixed(0)}${work}`,
    );
  }
}

const server = await serveFolder(siteFolder);
const browser = await launchBrowser();
try {
  const context = await browser.createBrowserContext();
  const page = await watchedPage(context);
  await page.setViewport({ ...kPhone, deviceScaleFactor: density });
  await page.tracing.start({ categories: kFrameCategories });
  const game = await Game.prepare(page);
  await page.evaluateOnNewDocument(watchFrameStarts);
  await game.launch(server.url, 'Game');
  await game.followHand(kPlayMs);
  // Before the trace ends, so that every frame told of is in it.
  const frameStarts = await page.evaluate(() => window.__frameStarts);
  const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  if (output) writeFileSync(output, JSON.stringify(trace));
  if (page.errors.length) throw new Error(page.errors.join('\n'));
  report(trace, frameStarts);
} finally {
  await browser.close();
  await server.close();
}
