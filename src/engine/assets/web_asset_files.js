// The game's files, which the page downloads as one package and keeps in Module.assets: the package's bytes and
// a list of where each file lies in it. The program takes the list once, and copies out each file as it reads it.
mergeInto(LibraryManager.library, {
  web_asset_files_index__deps: ['malloc'],
  web_asset_files_index: function() {
    var assets = Module['assets'];
    if (!assets) return 0;
    var lines = assets.files.map(function(file) {
      return file.start + ' ' + file.end + ' ' + file.filename;
    }).join('\n');
    var length = lengthBytesUTF8(lines) + 1;
    var index = _malloc(length);
    stringToUTF8(lines, index, length);
    return index;
  },

  web_asset_files_copy: function(start, count, destination) {
    HEAPU8.set(new Uint8Array(Module['assets'].buffer, start, count), destination);
  },
});
