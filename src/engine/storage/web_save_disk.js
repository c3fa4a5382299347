// Keeps the save folder in the browser's IndexedDB. It is loaded before the program starts; after that the
// program works on a copy in memory, and each change is written through as one IndexedDB transaction, so that
// a page closed at any moment leaves the save as it was before or after the change. Opening the database takes a
// while, so it starts as the script runs, which the page does while the game's files download.
mergeInto(LibraryManager.library, {
  $WebSaveDisk__deps: ['$FS', '$IDBFS'],
  $WebSaveDisk__postset: 'WebSaveDisk.open(); addOnPreRun(WebSaveDisk.load);',
  $WebSaveDisk: {
    // Where the program looks for its save; see web_folders.cpp.
    folder: '/save',
    isKept: false,
    isWriting: false,
    isWanted: false,
    hasFailed: false,
    lastStamp: 0,

    // The file system keeps the database that it opens for the folder, and reads and writes through it.
    open: function() {
      if (typeof indexedDB !== 'undefined') IDBFS.getDB(WebSaveDisk.folder, function() {});
    },

    load: function() {
      FS.mkdir(WebSaveDisk.folder);
      if (typeof indexedDB === 'undefined') {
        console.warn('This browser has no storage for the progress: it lasts until the page closes');
        return;
      }
      FS.mount(IDBFS, {}, WebSaveDisk.folder);
      WebSaveDisk.isKept = true;
      addRunDependency('save');
      FS.syncfs(true, function(error) {
        if (error) console.warn('The saved progress cannot be read from this browser\'s storage:', error);
        removeRunDependency('save');
      });
    },

    // One write at a time, and at most one waiting: the waiting one takes whatever is newest when it starts.
    write: function() {
      WebSaveDisk.isWriting = true;
      WebSaveDisk.isWanted = false;
      FS.syncfs(false, function(error) {
        WebSaveDisk.isWriting = false;
        // Reported once, not at every change.
        if (error && !WebSaveDisk.hasFailed) console.warn('The progress cannot be kept in this browser\'s storage:', error);
        WebSaveDisk.hasFailed = !!error;
        if (WebSaveDisk.isWanted) WebSaveDisk.write();
      });
    },
  },

  web_save_disk_keep__deps: ['$WebSaveDisk'],
  web_save_disk_keep: function(path) {
    if (!WebSaveDisk.isKept) return;
    // A file is written again only when its time has changed, and two changes may fall in one millisecond.
    var stamp = Math.max(Date.now(), WebSaveDisk.lastStamp + 1);
    WebSaveDisk.lastStamp = stamp;
    FS.utime(UTF8ToString(path), stamp, stamp);
    if (WebSaveDisk.isWriting) WebSaveDisk.isWanted = true; else WebSaveDisk.write();
  },
});
