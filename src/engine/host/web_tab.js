// The tab's own part of the page: whether this tab plays the save or another does, and whether its sound runs.
// One tab at a time holds the save through the Web Locks API: a tab that finds it held asks the player first,
// and "Play here" takes it over. A tab that loses the save stops where it is: its frames end, its sound closes
// and the page's cover says so, with "Play here" to take the save back through a reload. Where the browser has
// no Web Locks, the save's storage names the tab that holds it (web_save_disk.js) and tells this one when
// another has taken it. The sound waits for the player's first touch, as browsers require, and pauses while
// the page is hidden.
mergeInto(LibraryManager.library, {
  $WebTab__deps: ['emscripten_pause_main_loop', '$AL'],
  $WebTab: {
    lockName: 'dumbwaiter-save',
    // Held beside the save's lock while the tab may write. A tab that loses the save lets go of it only once its
    // last write has settled, and the tab that took the save reads only once it holds it, so that a write that
    // the old tab began before it heard of the loss lands before the new tab's read.
    writerLockName: 'dumbwaiter-save-writer',
    // A tab that has not let go by then is frozen or hung, and writes nothing meanwhile.
    writerWaitMs: 3000,
    releaseWriter: null,
    // Set in the tab's own session storage by "Play here", for the reload that follows.
    takeOverKey: 'dumbwaiter-take-over',
    texts: {
      elsewhere: 'Dumbwaiter is open in another tab',
      playHere: 'Play here',
    },
    // This tab's name among the site's tabs, made as the page opens.
    id: '',
    hasLeft: false,
    // Called once, as the tab leaves.
    leaving: [],
    wantsSound: false,
    hasBeenTouched: false,
    // What holds the sound paused besides a hidden page, such as a phone held sideways.
    soundHolds: {},

    // A page without the cover, such as a benchmark's, plays whatever other tabs do.
    keepsApart: function() {
      return !!Module['cover'];
    },

    hasLocks: function() {
      return !!navigator.locks;
    },

    // Resolves once the tab holds the save. A tab that finds it held asks the player first; one that the player
    // sent here with "Play here" takes it over at once.
    hold: function() {
      var bytes = new Uint8Array(16);
      crypto.getRandomValues(bytes);
      WebTab.id = Array.prototype.map.call(bytes, function(byte) { return (byte + 256).toString(16).slice(1); }).join('');
      if (!WebTab.hasLocks() || !WebTab.keepsApart()) return Promise.resolve();
      var takesOver = false;
      try {
        takesOver = sessionStorage.getItem(WebTab.takeOverKey) === '1';
        sessionStorage.removeItem(WebTab.takeOverKey);
      } catch (error) {
      }
      return WebTab.requestLock(takesOver).then(function(isHeld) {
        if (isHeld) return;
        return new Promise(function(resolve) {
          WebTab.showElsewhere(function() {
            Module['cover'].hide();
            WebTab.requestLock(true).then(resolve);
          });
        });
      }).then(WebTab.holdWriter);
    },

    // Resolves once the tab holds the writer's lock, which it takes from a tab that keeps it too long.
    holdWriter: function() {
      return new Promise(function(resolve) {
        var isHeld = false;
        function request(options) {
          navigator.locks.request(WebTab.writerLockName, options, function() {
            // A request left waiting, or one granted to a tab that has left meanwhile, lets go at once.
            if (isHeld || WebTab.hasLeft) return;
            isHeld = true;
            clearTimeout(timer);
            resolve();
            return new Promise(function(release) { WebTab.releaseWriter = release; });
          }).catch(function() {
            if (isHeld) WebTab.leave();
          });
        }
        var timer = setTimeout(function() { request({steal: true}); }, WebTab.writerWaitMs);
        request({});
      });
    },

    // Resolves whether the lock is held; it is held for the page's life, unless another tab takes it.
    requestLock: function(steal) {
      return new Promise(function(resolve) {
        var isGranted = false;
        navigator.locks.request(WebTab.lockName, steal ? {steal: true} : {ifAvailable: true}, function(lock) {
          isGranted = !!lock;
          resolve(isGranted);
          if (lock) return new Promise(function() {});
        }).catch(function(error) {
          // Taken by another tab; a browser that refuses the lock altogether lets the tab play without it.
          if (isGranted) WebTab.leave(); else resolve(true);
        });
      });
    },

    // `callback` may answer a promise, which the writer's lock waits for.
    onLeave: function(callback) {
      WebTab.leaving.push(callback);
    },

    // Another tab has the save now: this one stops where it is.
    leave: function() {
      if (WebTab.hasLeft) return;
      WebTab.hasLeft = true;
      var settling = WebTab.leaving.map(function(callback) { return callback(); });
      Promise.all(settling).then(function() {
        if (WebTab.releaseWriter) WebTab.releaseWriter();
      });
      _emscripten_pause_main_loop();
      WebTab.updateSound();
      WebTab.showElsewhere(function() {
        // The save as the other tab left it is read by the page anew.
        try {
          sessionStorage.setItem(WebTab.takeOverKey, '1');
        } catch (error) {
        }
        location.reload();
      });
    },

    // The page's cover, over the game or the loading bar, with the page's state `elsewhere`.
    showElsewhere: function(onPlayHere) {
      var isPressed = false;
      Module['cover'].show('elsewhere', WebTab.texts.elsewhere, {
        label: WebTab.texts.playHere,
        press: function() {
          if (!isPressed) onPlayHere();
          isPressed = true;
        },
      });
    },

    startSound: function() {
      if (WebTab.wantsSound) return;
      WebTab.wantsSound = true;
      // The events that count as the player's own; a touch starting does not.
      ['touchend', 'mousedown', 'keydown', 'pointerup'].forEach(function(name) {
        document.addEventListener(name, function() {
          WebTab.hasBeenTouched = true;
          WebTab.updateSound();
        }, true);
      });
      document.addEventListener('visibilitychange', WebTab.updateSound);
    },

    holdSound: function(reason, isHeld) {
      if (isHeld) WebTab.soundHolds[reason] = true; else delete WebTab.soundHolds[reason];
      WebTab.updateSound();
    },

    // The one place where the sound's contexts start, pause and end. It plays once the player has touched the
    // page, while the page is shown and nothing holds it.
    updateSound: function() {
      var isHeld = document.visibilityState !== 'visible' || Object.keys(WebTab.soundHolds).length > 0;
      var action = WebTab.hasLeft ? 'close' : isHeld ? 'suspend' : WebTab.hasBeenTouched ? 'resume' : null;
      if (!action) return;
      for (var id in AL.contexts) {
        var audio = AL.contexts[id].audioCtx;
        if (audio && audio.state !== 'closed') audio[action]().catch(function() {});
      }
    },
  },
});
