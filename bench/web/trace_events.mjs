// What the benchmarks read in a trace of the browser: where the page's navigation began, and which events
// ran on the page's own thread.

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
