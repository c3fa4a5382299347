// Keeps the save folder in the browser's IndexedDB, one record a file. Before the program starts its records are
// read into the file system in memory, where the program works; after each change the changed files are written
// back whole, in one IndexedDB transaction, so that a page closed at any moment leaves the stored save as it was
// before or after the change. Which tab plays is the tab's concern (web_tab.js); where the browser has no Web
// Locks, the storage names beside the files the tab that holds the save, and a write that finds another tab
// named there lands nothing and sends this one away. What happens to the save is told to the program
// (web_save_disk.cpp) and, when the progress is not kept, to the player in one line.
mergeInto(LibraryManager.library, {
  $WebSaveDisk__deps: ['$FS', '$WebTab'],
  $WebSaveDisk__postset: 'WebSaveDisk.start();',
  $WebSaveDisk: {
    // The one place that names the folder: the program asks for it (web_folders.cpp). The database has its name,
    // its version and its store's name as earlier builds kept them, through Emscripten's IDBFS, and each record
    // its shape: a file's path as the key, and its time, mode and contents.
    folder: '/save',
    version: 21,
    storeName: 'FILE_DATA',
    // The record of the tab that holds the save, as {tab, generation}; each tab that takes the save raises the
    // generation. It has no time, so the index through which earlier builds listed their files never lists it.
    holderKey: 'holder',
    // The logs that earlier builds kept in the folder, with their rotation: dropped from the storage once read.
    // The pattern's source, as the library's values are written into the program's script as data.
    oldLog: '^/save/game(\\.[0-9]+)?\\.log$',
    launchReads: 3,
    launchRetryMs: 300,
    // How long the launch waits for the storage once the program is in: a slow phone's storage answers well
    // within it, and a player is not left before the loading bar for longer. Then the game plays with its
    // progress not kept, and the read is tried again.
    readLimitMs: 5000,
    retryMs: 2000,
    // A write that has not answered by then is taken for lost, and tried again.
    writeLimitMs: 10000,
    setAsideShownMs: 15000,
    texts: {
      notKept: "Progress can't be kept in this browser",
      full: "Storage is full: progress isn't being saved",
      setAside: 'A damaged save was set aside and a new one started',
    },

    // How the storage answers: each condition's durability is one of SaveDisk::Durability's names (save_disk.h),
    // and its line is the player's. Writes go on while it `writes`.
    conditions: {
      lasting: {durability: 'lasting', writes: true},
      full: {durability: 'failing', writes: true, line: 'full'},
      failing: {durability: 'failing', writes: true, line: 'notKept'},
      // What is stored could not be read, and is left as it was.
      unread: {durability: 'not lasting', line: 'notKept'},
      none: {durability: 'not lasting', line: 'notKept'},
    },
    // None until the launch's read has answered.
    condition: null,
    opening: null,
    // Every file of the folder that the program has kept, and the paths that wait to be written or removed.
    files: {},
    pending: {},
    // The write in flight, if any: a token that a late answer no longer matches, and its settling, whichever
    // way it ends.
    writing: null,
    settling: Promise.resolve(),
    retryTimer: 0,
    hasAskedToLast: false,
    // The holder's generation as this tab found it when it took the save, null before it has; the one that it
    // writes under; and whether its name has landed since.
    foundGeneration: null,
    generation: 0,
    isHolder: false,

    // Resolves once the tab holds the save; then to the records read at the launch, or to null where there is
    // no storage.
    held: null,
    launchRead: null,

    start: function() {
      // The tab takes the save and reads it as the script runs, while the game's files download; the records
      // go into the file system once the runtime starts. The connection opens meanwhile.
      WebSaveDisk.open().catch(function() {});
      WebSaveDisk.held = WebTab.hold();
      WebSaveDisk.launchRead = WebSaveDisk.held.then(WebSaveDisk.readAtLaunch);
      WebTab.onLeave(WebSaveDisk.stop);
      addOnPreRun(WebSaveDisk.load);
    },

    load: function() {
      FS.mkdirTree(WebSaveDisk.folder);
      addRunDependency('save');
      WebSaveDisk.held.then(function() {
        return WebSaveDisk.within(WebSaveDisk.readLimitMs, WebSaveDisk.launchRead);
      }).then(WebSaveDisk.begin).catch(WebSaveDisk.beginUnread).then(function() {
        // A tab that lost the save meanwhile does not start.
        if (!WebTab.hasLeft) removeRunDependency('save');
      });
    },

    // What the launch read plays, and is kept from now on.
    begin: function(records) {
      if (!records) return WebSaveDisk.setCondition('none');
      WebSaveDisk.restore(records);
      WebSaveDisk.setCondition('lasting');
      WebSaveDisk.write();
    },

    // The game plays without what is stored, which stays as it was until the storage reads again.
    beginUnread: function(error) {
      console.warn('The saved progress cannot be read from this browser\'s storage:', error);
      WebSaveDisk.setCondition('unread');
      WebSaveDisk.drop(WebSaveDisk.opening);
      WebSaveDisk.retryLater(WebSaveDisk.readLater);
    },

    hasStorage: function() {
      return typeof indexedDB !== 'undefined' && !!indexedDB;
    },

    // The connection, opened anew after a failure or after the browser has closed it.
    open: function() {
      if (WebSaveDisk.opening) return WebSaveDisk.opening;
      var opening = new Promise(function(resolve, reject) {
        if (!WebSaveDisk.hasStorage()) throw new Error('this browser has no IndexedDB');
        var request = indexedDB.open(WebSaveDisk.folder, WebSaveDisk.version);
        request.onupgradeneeded = function() {
          var db = request.result;
          if (!db.objectStoreNames.contains(WebSaveDisk.storeName)) db.createObjectStore(WebSaveDisk.storeName);
        };
        request.onsuccess = function() {
          var db = request.result;
          // As when the site's data is cleared.
          db.onclose = function() { WebSaveDisk.lose(opening); };
          db.onversionchange = function() {
            db.close();
            WebSaveDisk.lose(opening);
          };
          resolve(db);
        };
        request.onerror = function(event) {
          event.preventDefault();
          reject(request.error || new Error('IndexedDB cannot be opened'));
        };
      });
      WebSaveDisk.opening = opening;
      opening.catch(function() { WebSaveDisk.drop(opening); });
      return opening;
    },

    // Forgets a connection, so that the next use opens another; one forgotten already, or none, is left alone.
    drop: function(opening) {
      if (!opening || WebSaveDisk.opening !== opening) return;
      WebSaveDisk.opening = null;
      opening.then(function(db) { db.close(); }, function() {});
    },

    // The browser closed the connection: what the tab holds is written again through a new one.
    lose: function(opening) {
      WebSaveDisk.drop(opening);
      if (WebSaveDisk.isWriting()) WebSaveDisk.writeAll();
    },

    // Rejects once `ms` have passed without an answer.
    within: function(ms, promise) {
      return new Promise(function(resolve, reject) {
        var timer = setTimeout(function() { reject(new Error('the storage did not answer in time')); }, ms);
        promise.then(function(value) {
          clearTimeout(timer);
          resolve(value);
        }, function(error) {
          clearTimeout(timer);
          reject(error);
        });
      });
    },

    // Settles once with the error of the request or of the transaction. `use` may abort the transaction.
    transaction: function(mode, use) {
      return WebSaveDisk.open().then(function(db) {
        return new Promise(function(resolve, reject) {
          var transaction = db.transaction([WebSaveDisk.storeName], mode);
          var result = use(transaction.objectStore(WebSaveDisk.storeName), transaction);
          transaction.oncomplete = function() { resolve(result); };
          transaction.onerror = function() { reject(transaction.error || new Error('the transaction failed')); };
          transaction.onabort = function() { reject(transaction.error || new Error('the transaction was aborted')); };
        });
      });
    },

    // Every record, as [path, record].
    readRecords: function() {
      return WebSaveDisk.transaction('readonly', function(store) {
        var records = [];
        var request = store.openCursor();
        request.onsuccess = function() {
          var cursor = request.result;
          if (!cursor) return;
          records.push([cursor.key, cursor.value]);
          cursor.continue();
        };
        return records;
      });
    },

    // Names this tab as the save's holder, once: at the launch whoever held it before, as the tab opened last
    // plays; later only while no other tab has taken it since. A full storage refuses the new name, which the
    // tab's first write that lands then stores.
    take: function(atLaunch) {
      if (!WebSaveDisk.isFenced() || WebSaveDisk.isHolder) return Promise.resolve();
      var isRefused = false;
      return WebSaveDisk.transaction('readwrite', function(store, transaction) {
        var request = store.get(WebSaveDisk.holderKey);
        request.onsuccess = function() {
          var holder = request.result;
          if (!atLaunch && !WebSaveDisk.mayWrite(holder)) {
            isRefused = true;
            transaction.abort();
            return;
          }
          WebSaveDisk.foundGeneration = holder ? holder.generation : 0;
          WebSaveDisk.generation = WebSaveDisk.foundGeneration + 1;
          store.put(WebSaveDisk.holder(), WebSaveDisk.holderKey);
        };
      }).then(function() {
        WebSaveDisk.isHolder = true;
      }, function(error) {
        if (isRefused) WebTab.leave();
        if (isRefused || error.name !== 'QuotaExceededError') throw error;
      });
    },

    // Takes the save and then reads every record, in transactions made in that order, so that a write of the
    // tab that held the save before lands before the read, or not at all.
    takeAndRead: function(atLaunch) {
      return Promise.all([WebSaveDisk.take(atLaunch), WebSaveDisk.readRecords()]).then(function(done) {
        return done[1];
      });
    },

    // Where the browser has no Web Locks, which keep one tab at a time otherwise. A write that must wait for the
    // holder's answer ends later, and a page closed at once after a commit loses it more often.
    isFenced: function() {
      return WebTab.keepsApart() && !WebTab.hasLocks();
    },

    holder: function() {
      return {tab: WebTab.id, generation: WebSaveDisk.generation};
    },

    // Whether this tab may write over the storage whose holder is `holder`: no other tab has taken it since
    // this one did, or since this one found it. Cleared storage names none.
    mayWrite: function(holder) {
      if (!WebSaveDisk.isFenced() || !holder || holder.tab === WebTab.id) return true;
      var found = WebSaveDisk.foundGeneration;
      return !WebSaveDisk.isHolder && (found === null || holder.generation === found);
    },

    isOurs: function(path) {
      return typeof path === 'string' && path.indexOf(WebSaveDisk.folder + '/') === 0;
    },

    isOldLog: function(path) {
      return new RegExp(WebSaveDisk.oldLog).test(path);
    },

    // A file of the game's that the record holds: earlier builds kept the folders too, as records without
    // contents, and their logs.
    isKept: function(entry) {
      var path = entry[0];
      return WebSaveDisk.isOurs(path) && !!(entry[1] && entry[1].contents) && !WebSaveDisk.isOldLog(path);
    },

    // The old logs that `records` hold wait to be removed, with the next write.
    dropOldLogs: function(records) {
      records.forEach(function(entry) {
        if (WebSaveDisk.isOurs(entry[0]) && WebSaveDisk.isOldLog(entry[0])) WebSaveDisk.pending[entry[0]] = true;
      });
    },

    restore: function(records) {
      WebSaveDisk.dropOldLogs(records);
      records.filter(WebSaveDisk.isKept).forEach(function(entry) {
        var path = entry[0];
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(entry[1].contents));
        WebSaveDisk.files[path] = true;
      });
    },

    wait: function(ms) {
      return new Promise(function(resolve) { setTimeout(resolve, ms); });
    },

    // Resolves to the stored records, or to null without storage. A read that fails is tried again at once;
    // until one succeeds nothing is written, so what is stored stays as it was.
    readAtLaunch: function() {
      if (!WebSaveDisk.hasStorage()) {
        console.warn('This browser has no storage for the progress: it lasts until the page closes');
        return Promise.resolve(null);
      }
      function attempt(left) {
        return WebSaveDisk.takeAndRead(true).then(null, function(error) {
          if (left <= 1) throw error;
          return WebSaveDisk.wait(WebSaveDisk.launchRetryMs).then(function() { return attempt(left - 1); });
        });
      }
      return attempt(WebSaveDisk.launchReads);
    },

    // Once the storage reads again, the game's progress is kept from then on, unless a save was stored meanwhile
    // unread: the next launch plays that one.
    readLater: function() {
      WebSaveDisk.within(WebSaveDisk.readLimitMs, WebSaveDisk.takeAndRead(false)).then(function(records) {
        if (WebSaveDisk.condition !== 'unread') return;
        if (records.some(WebSaveDisk.isKept)) {
          console.warn('The stored progress can be read again; it is played at the next launch');
          return;
        }
        WebSaveDisk.setCondition('lasting');
        WebSaveDisk.dropOldLogs(records);
        WebSaveDisk.writeAll();
      }, function() {
        if (WebSaveDisk.condition !== 'unread') return;
        WebSaveDisk.drop(WebSaveDisk.opening);
        WebSaveDisk.retryLater(WebSaveDisk.readLater);
      });
    },

    retryLater: function(step) {
      clearTimeout(WebSaveDisk.retryTimer);
      if (WebTab.hasLeft) return;
      WebSaveDisk.retryTimer = setTimeout(function() {
        WebSaveDisk.retryTimer = 0;
        step();
      }, WebSaveDisk.retryMs);
    },

    isWriting: function() {
      var condition = WebSaveDisk.conditions[WebSaveDisk.condition];
      return !WebTab.hasLeft && !!condition && !!condition.writes;
    },

    keep: function(path) {
      if (!WebSaveDisk.isOurs(path) || WebTab.hasLeft) return;
      WebSaveDisk.files[path] = true;
      WebSaveDisk.pending[path] = true;
      WebSaveDisk.write();
    },

    writeAll: function() {
      for (var path in WebSaveDisk.files) WebSaveDisk.pending[path] = true;
      WebSaveDisk.write();
    },

    // The file as it is now, in the record's shape; null for one that is gone.
    record: function(path) {
      try {
        return {timestamp: new Date(), mode: FS.stat(path).mode, contents: FS.readFile(path)};
      } catch (error) {
        return null;
      }
    },

    // One write at a time; the next takes whatever is newest when it starts. Without Web Locks it lands only
    // while no other tab has taken the save, which the holder's record tells inside the same transaction.
    write: function() {
      var paths = Object.keys(WebSaveDisk.pending);
      if (WebSaveDisk.writing || !WebSaveDisk.isWriting() || !paths.length) return;
      clearTimeout(WebSaveDisk.retryTimer);
      WebSaveDisk.retryTimer = 0;
      WebSaveDisk.pending = {};
      var records = paths.map(function(path) { return [path, WebSaveDisk.record(path)]; });
      var token = {};
      var isRefused = false;
      WebSaveDisk.writing = token;
      WebSaveDisk.settling = WebSaveDisk.within(WebSaveDisk.writeLimitMs, WebSaveDisk.transaction('readwrite', function(store, transaction) {
        // Every request is made at once, as one that waited for the holder's answer would make the write longer;
        // the transaction ends only after that answer, so a refusal still undoes them all.
        var isFenced = WebSaveDisk.isFenced();
        if (isFenced) {
          var request = store.get(WebSaveDisk.holderKey);
          request.onsuccess = function() {
            if (WebSaveDisk.mayWrite(request.result)) return WebSaveDisk.commit(transaction);
            isRefused = true;
            transaction.abort();
          };
          store.put(WebSaveDisk.holder(), WebSaveDisk.holderKey);
        }
        records.forEach(function(entry) {
          if (entry[1]) store.put(entry[1], entry[0]); else store.delete(entry[0]);
        });
        if (!isFenced) WebSaveDisk.commit(transaction);
      })).then(function() {
        WebSaveDisk.written(token, null, paths);
      }, function(error) {
        if (isRefused && WebSaveDisk.writing === token) return WebTab.leave();
        WebSaveDisk.written(token, error || new Error('the write failed'), paths);
      }).catch(function() {});
    },

    // Tells the storage that the transaction asks for nothing more, so that it lands even when the page closes
    // before its requests have answered: left to end by itself, it would end only once the page had heard those
    // answers, and a page closed at once after a commit would lose it.
    commit: function(transaction) {
      if (transaction.commit) transaction.commit();
    },

    written: function(token, error, paths) {
      if (WebSaveDisk.writing !== token) return;
      WebSaveDisk.writing = null;
      if (!WebSaveDisk.isWriting()) return;
      if (!error) {
        WebSaveDisk.isHolder = WebSaveDisk.isHolder || WebSaveDisk.isFenced();
        WebSaveDisk.setCondition('lasting');
        WebSaveDisk.askToLast();
        WebSaveDisk.write();
        return;
      }
      // A new connection lets a lifted quota take effect, and replaces one that the browser has broken.
      WebSaveDisk.drop(WebSaveDisk.opening);
      var isFull = error.name === 'QuotaExceededError';
      if (WebSaveDisk.condition === 'lasting') console.warn('The progress cannot be kept in this browser\'s storage:', error);
      WebSaveDisk.setCondition(isFull ? 'full' : 'failing');
      for (var path in WebSaveDisk.files) WebSaveDisk.pending[path] = true;
      paths.forEach(function(path) { WebSaveDisk.pending[path] = true; });
      WebSaveDisk.retryLater(WebSaveDisk.write);
    },

    // Another tab has the save now: this one writes nothing more, and its lines go with the game. Resolves once
    // the write in flight has settled.
    stop: function() {
      WebSaveDisk.pending = {};
      clearTimeout(WebSaveDisk.retryTimer);
      WebSaveDisk.notice('save', null);
      WebSaveDisk.notice('save-aside', null);
      return WebSaveDisk.settling;
    },

    // Asked once the player has played, so that the browser does not clear the save to make room.
    askToLast: function() {
      var activation = navigator.userActivation;
      if (WebSaveDisk.hasAskedToLast || !activation || !activation.hasBeenActive) return;
      if (!navigator.storage || !navigator.storage.persist) return;
      WebSaveDisk.hasAskedToLast = true;
      navigator.storage.persist().catch(function() {});
    },

    setCondition: function(condition) {
      if (WebTab.hasLeft) return;
      WebSaveDisk.condition = condition;
      var line = WebSaveDisk.conditions[condition].line;
      WebSaveDisk.notice('save', line ? WebSaveDisk.texts[line] : null);
    },

    setAside: function(path) {
      WebSaveDisk.keep(path);
      WebSaveDisk.notice('save-aside', WebSaveDisk.texts.setAside);
      setTimeout(function() { WebSaveDisk.notice('save-aside', null); }, WebSaveDisk.setAsideShownMs);
    },

    // The page's notice line, which shows one short line at the top of the screen; `text` null hides it.
    notice: function(key, text) {
      var notice = Module['notice'];
      if (!notice) return;
      if (text) notice.show(key, text); else notice.hide(key);
    },

    durability: function() {
      var condition = WebSaveDisk.conditions[WebSaveDisk.condition];
      return condition && !WebTab.hasLeft ? condition.durability : 'not lasting';
    },
  },

  web_save_disk_folder__deps: ['$WebSaveDisk'],
  web_save_disk_folder: function(buffer, size) {
    stringToUTF8(WebSaveDisk.folder, buffer, size);
  },

  web_save_disk_keep__deps: ['$WebSaveDisk'],
  web_save_disk_keep: function(path) {
    WebSaveDisk.keep(UTF8ToString(path));
  },

  web_save_disk_set_aside__deps: ['$WebSaveDisk'],
  web_save_disk_set_aside: function(path) {
    WebSaveDisk.setAside(UTF8ToString(path));
  },

  web_save_disk_durability__deps: ['$WebSaveDisk'],
  web_save_disk_durability: function(buffer, size) {
    stringToUTF8(WebSaveDisk.durability(), buffer, size);
  },
});
