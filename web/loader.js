// The page's loader: it downloads the program and the game's files, shows how far they have come, checks what
// the game needs of the browser, prepares the canvas and hands all of it to the program's script. The build
// writes in the built files' names and sizes, and writes this script into the page itself, so that nothing
// stands between the page's arrival and the downloads.
//
// The order is the launch's speed, and each step waits for nothing that it does not need:
// 1. The downloads start first; the program compiles as it arrives. The game's files come in two packages: the
//    launch waits for the first, which holds what the first lesson draws and plays, and the later one, all the
//    rest, downloads once the program and the first are in (at once when a worker gives it), while the game
//    plays. Whatever the game needs of it before it is in holds the game behind the loading bar until it is. The
//    files are named by their contents, and one that arrives at another size than was built is taken for a cut
//    download.
// 2. The browser is checked meanwhile: WebGL 2, by making the game's own context, then WebAssembly's
//    exceptions. Without either the page says why and goes no further. Making the context holds the page's
//    thread for a while, so it waits until the program's download has answered and its compiling has begun.
// 3. The canvas is sized in device pixels, which takes a while, while the files come.
// 4. The decimal separator is found on another thread, as the first number format takes a while too.
// 5. The program's script runs with the page's hooks in `Module` as soon as it is in, so that what it starts
//    at once (the save's reading) starts early; its runtime starts once the program is in and the browser
//    has passed its checks, and its main once the first package is in too. The bar tells the work after the
//    downloads too: it fills to its last part as they come, and the rest as the program starts.
// 6. Once the first frame is shown and every file is in, the service worker is registered: its copies of every
//    file would compete with the downloads. A new version that it finds starts at the next launch, and the
//    notice says so.
(function() {
  'use strict';

  // The context's attributes; the program takes over the context that the page makes with them.
  var kContextAttributes = {alpha: false, depth: false, stencil: false, antialias: false};
  var kProgram = {name: '@PROGRAM_FILE@', bytes: @PROGRAM_BYTES@};
  // The first is the launch's; each file of `kFiles` names its package by its index here.
  var kPackages = @PACKAGES@;
  var kFiles = @PACKAGE_FILES@;
  var kScript = '@SCRIPT_FILE@';
  // The module of one function that holds an empty try block: it validates where WebAssembly has exceptions.
  var kTryBlock = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 7, 1, 5, 0, 6, 64, 11, 11];
  var kCutShort = 'The download was cut short: check the connection and reload';
  var kNewVersion = 'A new version is ready: it starts at the next launch';
  // The program's own sentence, written in as the site is built.
  var kDrawingStopped = "@DRAWING_STOPPED@";
  // The parts of the bar: the downloads that the launch waits for fill it to here, the program's start to the
  // next, and the launch's own work, which holds the page's thread, takes the rest.
  var kDownloadedPart = 0.85;
  var kStartedPart = 0.9;
  // A browser gives a lost context back within a moment, if at all.
  var kLostContextMs = 5000;

  var body = document.body;
  var canvas = document.getElementById('canvas');
  var cover = makeCover();
  var notice = makeNotice(document.getElementById('notice'));
  var hasStarted = false;
  // Until the program takes the context over.
  var stopWatchingContext = function() {};
  var allFilesIn = false;
  var showFirstFrame;
  var firstFrameShown = new Promise(function(resolve) { showFirstFrame = resolve; });
  // The program waits for files that are not in yet.
  var isWaitingForFiles = false;
  // A page that a worker gave has a build kept for offline play already.
  var hadWorker = !!(navigator.serviceWorker && navigator.serviceWorker.controller);

  // 1. Downloads.

  // A download that fails says so at once, not only once the program's script asks for it. Over the network
  // the later package starts once the first frame shows, as it would take bandwidth and the page's thread from
  // the launch, and comes in pieces while the game plays. A worker's copy, which a returning player's home
  // screen waits for, starts at once and comes whole, in about the time that the launch takes.
  function startDownloads(progress) {
    var answer = fetch(kProgram.name);
    var first = kPackages[0];
    var downloads = {
      program: downloadProgram(answer, progress),
      first: downloadWhole(first, progress),
      // Whether or not the program's download answered well.
      answered: answer.then(function() {}, function() {}),
    };
    Promise.all([downloads.program, downloads.first]).catch(function(error) { cover.show('failed', error.message); });
    var launched = hadWorker ? Promise.resolve() : firstFrameShown;
    var download = hadWorker ? downloadWhole : downloadInPieces;
    downloads.later = launched.then(function() {
      return Promise.all(kPackages.slice(1).map(function(file) { return download(file, progress); }));
    });
    downloads.later.catch(function(error) { cover.show('failed', error.message); });
    return downloads;
  }

  // The program compiles as it arrives. Compiling needs the response to name its own type; one that does is
  // compiled as it came, as only such a response lets the browser keep the compiled code for the next visit, and
  // any other is given the type. A program that arrived in part does not compile, and the reason is the
  // connection.
  function downloadProgram(answer, progress) {
    return answer.then(function(response) {
      if (!response.ok) throw failedDownload(kProgram, response.status + ' ' + response.statusText);
      if (!response.body || !WebAssembly.compileStreaming) {
        return response.arrayBuffer().then(function(buffer) {
          if (buffer.byteLength !== kProgram.bytes) throw cutShort();
          return WebAssembly.compile(buffer);
        });
      }
      var counted = countBytes(response.clone(), progress);
      var isTyped = (response.headers.get('Content-Type') || '').toLowerCase() === 'application/wasm';
      var typed = isTyped ? response : new Response(response.body, {headers: {'Content-Type': 'application/wasm'}});
      var compiled = WebAssembly.compileStreaming(typed);
      return compiled.catch(function(error) {
        return counted.then(function(bytes) { throw bytes !== kProgram.bytes ? cutShort() : error; });
      });
    }).then(function(module) {
      progress.arrived(kProgram, kProgram.bytes);
      return module;
    });
  }

  // Hands each piece of a response's body to `take` as it arrives; resolves once the body has ended, and
  // rejects when the connection breaks or `take` throws.
  function readPieces(reader, take) {
    function read() {
      return reader.read().then(function(step) {
        if (step.done) return;
        take(step.value);
        return read();
      });
    }
    return read();
  }

  // Counts a copy of the response's bytes as they pass, and drops them; resolves to their number once the
  // response has ended, whole or not.
  function countBytes(response, progress) {
    var count = 0;
    var counted = readPieces(response.body.getReader(), function(piece) {
      count += piece.length;
      progress.arrived(kProgram, count);
    });
    return counted.then(function() { return count; }, function() { return count; });
  }

  // A package that is not the size that was built would fail deep in the program, so it is turned back here.
  // The browser gathers the package itself, which leaves the page free while it comes: the launch's, and a
  // worker's copy of the later one.
  function downloadWhole(file, progress) {
    return new Promise(function(resolve, reject) {
      var request = new XMLHttpRequest();
      request.open('GET', file.name);
      request.responseType = 'arraybuffer';
      request.onprogress = function(event) { progress.arrived(file, event.loaded); };
      request.onload = function() {
        if (request.status !== 200) reject(failedDownload(file, request.status + ' ' + request.statusText));
        else if (request.response.byteLength !== file.bytes) reject(cutShort());
        else resolve(request.response);
      };
      request.onerror = function() {
        reject(progress.isShort(file) ? cutShort() : failedDownload(file, 'no answer'));
      };
      request.send();
    }).then(function(buffer) {
      progress.arrived(file, file.bytes);
      return buffer;
    });
  }

  // A package that comes while the game plays is copied piece by piece, as it arrives, into a buffer of the
  // size that was built: the browser would hand it over whole in one task of the page's thread, a long frame.
  // Every browser that the page lets play streams a response's body.
  function downloadInPieces(file, progress) {
    return fetch(file.name).then(function(response) {
      if (response.status !== 200) throw failedDownload(file, response.status + ' ' + response.statusText);
      return readWhole(file, response.body.getReader(), progress);
    }, function() {
      throw failedDownload(file, 'no answer');
    });
  }

  function readWhole(file, reader, progress) {
    var bytes = new Uint8Array(file.bytes);
    var count = 0;
    var read = readPieces(reader, function(piece) {
      if (count + piece.length > file.bytes) {
        reader.cancel().catch(function() {});
        throw cutShort();
      }
      bytes.set(piece, count);
      count += piece.length;
      progress.arrived(file, count);
    });
    return read.then(function() {
      if (count !== file.bytes) throw cutShort();
      return bytes.buffer;
    }, function() {
      // Longer than was built, or the host answered and the connection broke before the end.
      throw cutShort();
    });
  }

  function failedDownload(file, reason) {
    return new Error('The game could not be loaded (' + file.name + ': ' + reason + '): check the connection and reload.');
  }

  function cutShort() {
    return new Error(kCutShort);
  }

  // The loading bar: the downloads' sizes are written in as the site is built, as a host that compresses them
  // gives no other way to know. It tells the launch's downloads and then its steps, and while the game waits for
  // the later package, that package.
  function makeProgress() {
    var bar = document.querySelector('.bar');
    var fill = document.getElementById('progress');
    var loaded = new Map();
    var step = 0;
    var isLater = false;
    function part(files) {
      var done = 0;
      var total = 0;
      files.forEach(function(file) {
        done += loaded.get(file) || 0;
        total += file.bytes;
      });
      return Math.min(done / total, 1);
    }
    function show() {
      var fraction = isLater ? part(kPackages.slice(1))
                             : Math.max(kDownloadedPart * part([kProgram, kPackages[0]]), step);
      fill.style.width = (fraction * 100).toFixed(1) + '%';
      bar.setAttribute('aria-valuenow', Math.round(fraction * 100));
    }
    return {
      arrived: function(file, bytes) {
        loaded.set(file, bytes);
        show();
      },
      // The launch's steps after its downloads, as a part of the bar.
      reached: function(fraction) {
        step = Math.max(step, fraction);
        show();
      },
      // Whether the bar tells the later package rather than the launch.
      showLater: function(later) {
        isLater = later;
        show();
      },
      // Some bytes came, but not all.
      isShort: function(file) { return loaded.get(file) > 0 && loaded.get(file) < file.bytes; },
    };
  }

  // 2. The browser's capabilities.

  function checkBrowser() {
    if (!canvas.getContext('webgl2', kContextAttributes)) {
      cover.show('unsupported', 'This browser cannot draw with WebGL 2, which the game needs: try another browser, or a newer one.');
      return false;
    }
    if (!WebAssembly.validate(new Uint8Array(kTryBlock))) {
      cover.show('unsupported', 'This browser is too old for the game: try another browser, or a newer one.');
      return false;
    }
    stopWatchingContext = watchContext();
    return true;
  }

  // The browser may take the context away at any time, even while the files come, as when a phone's GPU is reset
  // or runs short of memory. The loss is cancelled, so that the browser gives it back; one that lasts is told.
  // Answers what stops the watch, as the program does it once it has taken the context over.
  function watchContext() {
    var timer = 0;
    function lost(event) {
      event.preventDefault();
      clearTimeout(timer);
      timer = setTimeout(function() { notice.show('drawing', kDrawingStopped); }, kLostContextMs);
    }
    function restored() {
      clearTimeout(timer);
      notice.hide('drawing');
    }
    canvas.addEventListener('webglcontextlost', lost);
    canvas.addEventListener('webglcontextrestored', restored);
    return function() {
      clearTimeout(timer);
      canvas.removeEventListener('webglcontextlost', lost);
      canvas.removeEventListener('webglcontextrestored', restored);
    };
  }

  // The program starts only with a context that it can draw with.
  function whenDrawable(start) {
    if (!canvas.getContext('webgl2').isContextLost()) return start();
    canvas.addEventListener('webglcontextrestored', function() { start(); }, {once: true});
  }

  // 3. The canvas gets the size that the game would give it: the page's size in device pixels.
  function sizeCanvas() {
    var box = canvas.getBoundingClientRect();
    canvas.width = Math.max(Math.round(box.width * (window.devicePixelRatio || 1)), 1);
    canvas.height = Math.max(Math.round(box.height * (window.devicePixelRatio || 1)), 1);
  }

  // 4. The separator, on another thread while the files download: the page's own thread stays free to take
  // them in. The program asks for it when it needs it, and finds it here at once if the thread has answered.

  // Its text is the other thread's script too, so it names nothing outside itself.
  function findDecimalSeparator() {
    try {
      var parts = new Intl.NumberFormat().formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i) {
        if (parts[i].type === 'decimal') return parts[i].value;
      }
    } catch (error) {
      // A point, then.
    }
    return '.';
  }

  function findSeparatorMeanwhile() {
    var found = null;
    if (typeof Worker !== 'undefined') {
      var finder = new Worker(URL.createObjectURL(new Blob(
        ['postMessage((' + findDecimalSeparator.toString() + ')());'], {type: 'text/javascript'})));
      finder.onmessage = function(event) { found = event.data; finder.terminate(); };
      finder.onerror = function() { finder.terminate(); };
    }
    return function() {
      if (found === null) found = findDecimalSeparator();
      return found;
    };
  }

  // 5. The program's hooks. The program's script runs at once; its runtime starts once the program is in and
  // the browser has passed, and its main once the first package is in too. The packages stay as they came, and
  // the program takes them over as it first reads a file, with the list of where each lies; the later one joins
  // them as it arrives. While the program waits for it, it asks the page to show the loading bar.

  function startProgram(downloads, checked, decimalSeparator, progress) {
    window.Module = {
      canvas: canvas,
      notice: notice,
      cover: cover,
      decimalSeparator: decimalSeparator,
      handOverContext: function() { stopWatchingContext(); },
      waitForFiles: function(isWaiting) { showWaiting(isWaiting, progress); },
      instantiateWasm: function(imports, receive) {
        instantiate(downloads, checked, progress, imports, receive);
        return {};
      },
      print: function(text) { console.log(text); },
      printErr: function(text) { (/^error: /.test(text) ? console.error : console.warn)(text); },
      onAbort: function(reason) { cover.show('failed', 'The game has stopped: ' + reason); },
      // Whatever leaves the program uncaught, from its start or from a frame, stops it. A failure that the
      // page shows already is the cause.
      quit: function(status, thrown) {
        if (body.dataset.state !== 'failed' && !(thrown && thrown.name === 'ExitStatus')) {
          cover.show('failed', 'The game has stopped: ' + reasonOf(thrown));
        }
        throw thrown;
      },
      preRun: [],
      postRun: [afterFirstFrame],
    };
    runScript(kScript).catch(function() {
      cover.show('failed', 'The game could not be loaded: check the connection and reload.');
    });
  }

  // The runtime starts once the program is in, and the program's main once the package is in too, and the
  // context can be drawn with.
  function instantiate(downloads, checked, progress, imports, receive) {
    window.Module.preRun.push(function() { waitForPackages(downloads, progress); });
    // A check that threw, as a browser may when it refuses the context outright, is told here.
    checked.catch(function(error) { cover.show('failed', 'The game could not start: ' + reasonOf(error)); });
    Promise.all([downloads.program, checked]).then(function(ready) {
      var program = ready[0];
      if (!ready[1]) return;
      WebAssembly.instantiate(program, imports).then(function(instance) { receive(instance, program); },
        function(error) { cover.show('failed', 'The game could not start: ' + error.message); });
    }, function() {
      // Said already: by the download that failed, or by the check just above.
    });
  }

  // The launch's own work holds the page's thread, so the bar is shown at its last part before it begins.
  function waitForPackages(downloads, progress) {
    var module = window.Module;
    module.addRunDependency('package');
    module.assets = {packages: kPackages.map(function() { return null; }), files: kFiles};
    downloads.first.then(function(buffer) {
      module.assets.packages[0] = buffer;
      progress.reached(kStartedPart);
      afterPainting(function() {
        whenDrawable(function() { module.removeRunDependency('package'); });
      });
    }, function() {
      // Said already, as the download failed.
    });
    downloads.later.then(function(buffers) {
      buffers.forEach(function(buffer, i) { module.assets.packages[i + 1] = buffer; });
      allFilesIn = true;
      if (hasStarted) keepForOffline();
    }, function() {
      // Said already, as the download failed.
    });
  }

  // A hidden page paints nothing, and is not kept waiting for it.
  function afterPainting(then) {
    if (document.visibilityState !== 'visible') return then();
    requestAnimationFrame(function() { setTimeout(then, 0); });
  }

  // The loading cover over the game, with the bar telling the later package.
  function showWaiting(isWaiting, progress) {
    isWaitingForFiles = isWaiting;
    progress.showLater(isWaiting);
    if (body.dataset.state === 'loading' || body.dataset.state === 'running') {
      document.getElementById('loading').hidden = hasStarted && !isWaiting;
    }
  }

  function runScript(name) {
    return new Promise(function(resolve, reject) {
      var script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = function() { reject(new Error(name)); };
      body.appendChild(script);
    });
  }

  // The first frame is drawn at the next display frame; the loading cover goes once it shows.
  function afterFirstFrame() {
    if (body.dataset.state === 'failed') return;
    requestAnimationFrame(function() {
      requestAnimationFrame(function() {
        if (body.dataset.state === 'failed') return;
        hasStarted = true;
        showFirstFrame();
        document.getElementById('loading').hidden = !isWaitingForFiles;
        if (body.dataset.state === 'loading') body.dataset.state = 'running';
        if (allFilesIn) keepForOffline();
      });
    });
  }

  // 6. Once it runs and every file is in, the game plays offline too. A new version's worker takes over once it
  // holds every one of its files, and the new version starts at the next launch; the running one is all of the
  // old. The browser looks for a new version as the page is opened, and so does the page while it is shown.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (hadWorker) notice.show('new-version', kNewVersion);
    });
    navigator.serviceWorker.register('sw.js').then(function(registration) {
      if (hadWorker) lookForNewVersion(registration);
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'visible') lookForNewVersion(registration);
      });
    }, function(error) {
      console.info('The game will not play offline:', error.message);
    });
  }

  // Offline, there is none to find.
  function lookForNewVersion(registration) {
    registration.update().catch(function() {});
  }

  // The page's own elements.

  // One line at the top of the screen that never blocks play. Several may be set at once, each under its
  // own key; the one shown last that is still set is the one that shows.
  function makeNotice(element) {
    var lines = [];
    function showLast() {
      var last = lines[lines.length - 1];
      element.textContent = last ? last.text : '';
      element.hidden = !last;
    }
    function hide(key) {
      lines = lines.filter(function(line) { return line.key !== key; });
      showLast();
    }
    return {
      show: function(key, text) {
        hide(key);
        lines.push({key: key, text: text});
        showLast();
      },
      hide: hide,
    };
  }

  // A cover over the whole game with a sentence and, if given, one button. `state` goes to the body's
  // `data-state`; hiding the cover brings back the game, or the loading bar while the game is not yet in.
  function makeCover() {
    var element = document.getElementById('cover');
    var text = document.getElementById('cover-text');
    var button = document.getElementById('cover-button');
    return {
      show: function(state, sentence, action) {
        // The program's script runs while the browser is checked; a browser that cannot play keeps saying why.
        if (body.dataset.state === 'unsupported') return;
        document.getElementById('loading').hidden = true;
        text.textContent = sentence;
        button.hidden = !action;
        button.textContent = action ? action.label : '';
        button.onclick = action ? action.press : null;
        element.hidden = false;
        if (body.dataset.state !== state) body.dataset.state = state;
      },
      hide: function() {
        element.hidden = true;
        document.getElementById('loading').hidden = hasStarted && !isWaitingForFiles;
        body.dataset.state = hasStarted ? 'running' : 'loading';
      },
    };
  }

  // A touch reaches the game and does nothing else: it neither scrolls, zooms nor acts as a mouse, except on
  // the cover's button, which it presses. The browser sends some touches that can no longer be cancelled, and
  // warns of each attempt, so those are left alone.
  function keepTouchesForTheGame() {
    ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'].forEach(function(name) {
      document.addEventListener(name, function(event) { event.preventDefault(); });
    });
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(name) {
      document.addEventListener(name, function(event) {
        if (event.cancelable && event.target.tagName !== 'BUTTON') event.preventDefault();
      }, {passive: false});
    });
  }

  function reasonOf(error) {
    return error && error.message ? error.message : String(error);
  }

  // An error that nothing caught while the game loads would leave the loading bar up for ever.
  function failLaunchOnUncaughtErrors() {
    function fail(reason) {
      if (body.dataset.state !== 'loading') return;
      cover.show('failed', 'The game could not start: ' + reasonOf(reason));
    }
    window.addEventListener('error', function(event) { fail(event.error || event.message); });
    window.addEventListener('unhandledrejection', function(event) { fail(event.reason); });
  }

  function launch() {
    var progress = makeProgress();
    var downloads = startDownloads(progress);
    failLaunchOnUncaughtErrors();
    keepTouchesForTheGame();
    var checked = downloads.answered.then(function() {
      if (!checkBrowser()) return false;
      sizeCanvas();
      return true;
    });
    startProgram(downloads, checked, findSeparatorMeanwhile(), progress);
  }

  launch();
})();
