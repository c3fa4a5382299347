// What the benchmarks read in a trace of the browser: where the page's navigation began, which events ran on
// the page's own thread, and what held each long frame.

/// The trace's time, in microseconds, at which the page's navigation began; undefined when it holds none.
export function navigationStart(events) {
  return events.find((event) => event.name === 'navigationStart' && event.args?.data?.isLoadingMainFrame)?.ts;
}

/// Whether an event of `events` ran on the page's own thread, where its scripts and its program run.
export function onPageThread(events) {
  const names = new Map();
  for (const event of events) {
    if (event.ph === 'M' && event.name === 'thread_name') names.set(`${event.pid}:${event.tid}`, event.args.name);
  }
  return (event) => names.get(`${event.pid}:${event.tid}`) === 'CrRendererMain';
}

/// What a trace needs for `heldFrames`.
export const kFrameCategories = [
  'toplevel',
  'devtools.timeline',
  'blink.user_timing',
  'loading',
  'blink',
  'disabled-by-default-devtools.timeline',
  'v8',
  'v8.wasm',
  'disabled-by-default-v8.gc',
  'gpu',
  'viz',
];
/// Within a page's task, work at least this long is named.
const kNamedMs = 2;

/// Milliseconds of `events` within [from, to], in trace microseconds.
function within(events, from, to) {
  return events.reduce((sum, event) => {
    const overlap = Math.min(event.ts + event.dur, to) - Math.max(event.ts, from);
    return sum + Math.max(overlap, 0) / 1000;
  }, 0);
}

/// The page's named work in [from, to]: each name's milliseconds, longest first.
function namedWork(events, from, to) {
  const totals = new Map();
  for (const event of events) {
    const ms = within([event], from, to);
    if (ms >= kNamedMs) totals.set(event.name, (totals.get(event.name) ?? 0) + ms);
  }
  return [...totals].sort((a, b) => b[1] - a[1]).map(([name, ms]) => `${name} ${ms.toFixed(0)}`);
}

/// The frames longer than `overMs` between `frameStarts` (the page's milliseconds since the navigation), each
/// with what held it: the milliseconds that the page's thread was busy in it and that the browser's GPU process
/// spent in its swap, which in a headless browser waits for its software rasterizer to finish the frame's
/// drawing, of which `frame` went to the page's animation frames (the game's own frame) and `downloadEnd` to
/// the browser's ending a download's body, and the page's named work. `isGpu` when the swap held it at least
/// as long as the page's thread. The rest of the page's time is the browser's own, such as a tab's first page
/// letting its widget go a second after the navigation. A download's end is the browser's own too, and far
/// longer while the inspector's network domain is on, which the network's emulation needs: at a quarter of
/// this machine's speed the later package's took 43 to 57 ms with it on, and at most 10 ms with it off.
export function heldFrames(trace, frameStarts, overMs) {
  const events = trace.traceEvents;
  const onPage = onPageThread(events);
  const complete = events.filter((event) => event.ph === 'X' && event.dur);
  const pageTasks = complete.filter((e) => onPage(e) && e.name === 'ThreadControllerImpl::RunTask');
  const pageWork = complete.filter(
    (e) => onPage(e) && /^(FunctionCall|FireAnimationFrame|wasm\.|v8\.wasm|MajorGC|MinorGC|V8\.GC)/.test(e.name),
  );
  const downloadEnds = complete.filter((e) => onPage(e) && e.name === 'ResponseBodyLoader::DidFinishLoadingBody');
  const swaps = complete.filter((e) => e.name === 'SkiaOutputSurfaceImplOnGpu::SwapBuffers');
  // The page's clock and the trace's: the first frame's start is the first animation frame fired after it.
  const fired = complete.filter((e) => e.name === 'FireAnimationFrame' && onPage(e));
  const origin = navigationStart(events) ?? fired[0].ts;
  const gaps = frameStarts.slice(1).map((start, i) => ({ from: frameStarts[i], ms: start - frameStarts[i] }));
  return gaps
    .filter((gap) => gap.ms > overMs)
    .map((gap) => {
      const from = origin + gap.from * 1000;
      const to = from + gap.ms * 1000;
      const page = within(pageTasks, from, to);
      const swap = within(swaps, from, to);
      const frame = within(fired, from, to);
      const downloadEnd = within(downloadEnds, from, to);
      const work = namedWork(pageWork, from, to);
      return { ...gap, page, swap, frame, downloadEnd, isGpu: swap >= page, work };
    });
}
