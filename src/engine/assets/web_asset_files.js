// The game's files, which the page downloads in packages and keeps in Module.assets: each package's bytes, null
// until it has arrived, and a list of where each file lies, in which package, and for a file of a later package
// the first bytes of a picture. The program takes the list once, and copies out each file as it reads it.
mergeInto(LibraryManager.library, {
  web_asset_files_index__deps: ['malloc'],
  web_asset_files_index: function() {
    var assets = Module['assets'];
    if (!assets) return 0;
    var lines = assets.files.map(function(file) {
      return file.package + ' ' + file.start + ' ' + file.end + ' ' + (file.head || '-') + ' ' + file.filename;
    }).join('\n');
    var length = lengthBytesUTF8(lines) + 1;
    var index = _malloc(length);
    stringToUTF8(lines, index, length);
    return index;
  },

  web_asset_files_has: function(part) {
    return !!Module['assets'].packages[part];
  },

  web_asset_files_copy: function(part, start, count, destination) {
    HEAPU8.set(new Uint8Array(Module['assets'].packages[part], start, count), destination);
  },

  web_asset_files_wait: function(isWaiting) {
    if (Module['waitForFiles']) Module['waitForFiles'](!!isWaiting);
  },
});
