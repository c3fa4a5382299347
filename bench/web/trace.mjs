// Traces one launch of a page in the browser and tells where its time to the first frame goes: the steps to it
// (each download, the program's runtime starting, its first drawing), the program's compiling and whether its
// compiled code came from the browser's cache, the busiest work of the page's thread, and with --profile the
// functions that the sampling profiler saw most (the profiler slows the launch down). Usage:
//   node bench/web/trace.mjs [--second-visit] [--floor] [--profile] [TRACE.json]
// --second-visit traces a returning player's launch, --floor the web floor's instead of the game's; the whole
// trace is written to TRACE.json when given, for the browser's performance panel.
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchBrowser } from '../../tests/web/lib/browser.mjs';
import { siteFolder } from '../../tests/web/lib/folders.mjs';
import { serveFolder } from '../../tests/web/lib/static_server.mjs';
import { navigationStart, onPageThread } from './trace_events.mjs';
import { returningContext, visitOnce, watchedPage } from './visits.mjs';

const kCategories = [
  'toplevel',
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'loading',
  'v8',
  'v8.wasm',
  'v8.execute',
  'blink.user_timing',
];
const kTopCount = 18;

/// Runs in the page before its scripts: marks when the program's runtime starts, once it is instantiated, and
/// its hand-over to the program where the page instantiates it itself.
function markPhases() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      // The program's script assigns the page's object again.
      if (value === module) return;
      module = value;
      const instantiateWasm = value.instantiateWasm;
      if (instantiateWasm) {
        value.instantiateWasm = (imports, receive) => {
          performance.mark('program script ran');
          return instantiateWasm(imports, receive);
        };
      }
      value.preRun = [].concat(value.preRun ?? [], () => performance.mark('runtime starts'));
    },
  });
}

/// Milliseconds from the navigation to each mark and each download's end, in order.
function phases(resources, marks, firstFrame) {
  const steps = resources.map((each) => [`${each.name} in`, each.responseEnd]);
  steps.push(...marks.map((mark) => [mark.name, mark.startTime]), ['first frame shown', firstFrame]);
  return steps.sort((a, b) => a[1] - b[1]);
}

/// Total time of each event name among complete events; nested events count within their parents too.
function busiest(events, count) {
  const totals = new Map();
  for (const event of events) totals.set(event.name, (totals.get(event.name) ?? 0) + event.dur / 1000);
  return [...totals].sort((a, b) => b[1] - a[1]).slice(0, count);
}

/// Self time of each function in the sampling profiler's chunks, within [start, end] in trace microseconds.
function profiledFunctions(events, start, end) {
  const nodes = new Map();
  const times = new Map();
  const selfMs = new Map();
  for (const event of events.filter((each) => each.name === 'Profile')) times.set(event.id, event.args.data.startTime);
  for (const event of events.filter((each) => each.name === 'ProfileChunk')) {
    const { cpuProfile = {}, timeDeltas = [] } = event.args.data;
    for (const node of cpuProfile.nodes ?? []) nodes.set(`${event.id}:${node.id}`, node.callFrame);
    let time = times.get(event.id) ?? 0;
    timeDeltas.forEach((delta, i) => {
      time += delta;
      const frame = nodes.get(`${event.id}:${cpuProfile.samples[i]}`);
      if (time < start || time > end || !frame || frame.functionName === '(idle)') return;
      const name = `${frame.functionName || '(anonymous)'} ${frame.url?.split('/').pop() ?? ''}`;
      selfMs.set(name, (selfMs.get(name) ?? 0) + delta / 1000);
    });
    times.set(event.id, time);
  }
  return [...selfMs].sort((a, b) => b[1] - a[1]).slice(0, kTopCount);
}

/// The milliseconds that the union of `events` covers.
function covered(events) {
  let total = 0;
  let reached = -Infinity;
  for (const event of [...events].sort((a, b) => a.ts - b.ts)) {
    const end = event.ts + event.dur;
    if (end > reached) total += end - Math.max(event.ts, reached);
    reached = Math.max(reached, end);
  }
  return total / 1000;
}

function report(trace, resources, marks, firstFrame) {
  const events = trace.traceEvents;
  const mainThread = onPageThread(events);
  const start = navigationStart(events) ?? Math.min(...events.filter((event) => event.ts > 0).map((event) => event.ts));
  const end = start + firstFrame * 1000;
  const within = (event) => event.ts >= start && event.ts <= end;
  const at = (event) => ((event.ts - start) / 1000).toFixed(1);

  console.log(`first frame at ${firstFrame.toFixed(1)} ms after the navigation began; the steps:`);
  for (const [name, ms] of phases(resources, marks, firstFrame)) {
    console.log(`  ${ms.toFixed(1).padStart(7)} ms  ${name}`);
  }
  const runtime = marks.find((mark) => mark.name === 'runtime starts');
  if (runtime) {
    const from = start + runtime.startTime * 1000;
    const since = (event) => event.ts >= from && event.ts <= end;
    const lazy = covered(events.filter((event) => event.name === 'wasm.CompileLazy' && since(event)));
    const gc = covered(events.filter((event) => /^(MinorGC|MajorGC)$/.test(event.name) && since(event)));
    console.log(
      `  from the runtime's start to the first frame: ${(firstFrame - runtime.startTime).toFixed(1)} ms, of which ` +
        `${lazy.toFixed(1)} ms compiling functions at their first call and ${gc.toFixed(1)} ms collecting garbage`,
    );
  }
  console.log('\ndownloads (ms from the navigation: request, first byte, last byte; bytes over the wire):');
  for (const each of resources) {
    const times = [each.requestStart, each.responseStart, each.responseEnd].map((ms) => ms.toFixed(1).padStart(7));
    console.log(`  ${each.name.padEnd(28)} ${times.join(' ')}  ${each.transferSize}`);
  }
  console.log('\nthe program\'s compiling and its cache:');
  for (const event of events.filter((each) => /wasm/i.test(each.cat + each.name) && within(each) && each.ph !== 'X')) {
    console.log(`  ${at(event).padStart(7)} ms  ${event.name}`);
  }
  const complete = events.filter((event) => event.ph === 'X' && within(event) && event.dur);
  const wasmCompile = complete.filter((event) => /wasm/i.test(event.name) || /wasm/i.test(event.cat));
  for (const [name, ms] of busiest(wasmCompile, 8)) console.log(`  ${ms.toFixed(1).padStart(7)} ms  ${name}`);

  const busy = covered(complete.filter(mainThread));
  console.log(`\nthe page's thread: busy ${busy.toFixed(1)} ms of ${firstFrame.toFixed(1)} ms; its busiest work:`);
  for (const [name, ms] of busiest(complete.filter(mainThread), kTopCount)) {
    console.log(`  ${ms.toFixed(1).padStart(7)} ms  ${name}`);
  }
  if (!isProfiled) return;
  console.log('\nthe functions sampled most before the first frame (self time):');
  for (const [name, ms] of profiledFunctions(events, start, end)) {
    console.log(`  ${ms.toFixed(1).padStart(7)} ms  ${name}`);
  }
}

const isSecondVisit = process.argv.includes('--second-visit');
const isProfiled = process.argv.includes('--profile');
const folder = process.argv.includes('--floor') ? resolve(siteFolder, '../web-floor') : siteFolder;
const output = process.argv.slice(2).find((argument) => !argument.startsWith('--'));
const server = await serveFolder(folder);
const browser = await launchBrowser();
try {
  // The browser starts its graphics process for the first page that draws.
  await visitOnce(browser, server.url);
  const context = isSecondVisit ? await returningContext(browser, server.url) : await browser.createBrowserContext();
  const page = await watchedPage(context);
  await page.evaluateOnNewDocument(markPhases);
  const profiler = isProfiled ? ['disabled-by-default-v8.cpu_profiler'] : [];
  await page.tracing.start({ categories: [...kCategories, ...profiler] });
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  const firstFrame = await page.evaluate(() => window.__firstFrame);
  const resources = await page.evaluate(() =>
    performance.getEntriesByType('resource').map((entry) => ({
      name: entry.name.split('/').pop(),
      requestStart: entry.requestStart || entry.startTime,
      responseStart: entry.responseStart,
      responseEnd: entry.responseEnd,
      transferSize: entry.transferSize,
    })),
  );
  const marks = await page.evaluate(() =>
    performance.getEntriesByType('mark').map((mark) => ({ name: mark.name, startTime: mark.startTime })),
  );
  const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  if (output) writeFileSync(output, JSON.stringify(trace));
  report(trace, resources, marks, firstFrame);
} finally {
  await browser.close();
  await server.close();
}
