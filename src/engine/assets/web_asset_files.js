// The game's files, which the page downloads as one package, handed to the program once as it first reads
// one: the page keeps them in Module.assets, the package's bytes and a list of its files.
mergeInto(LibraryManager.library, {
  web_asset_files_take__deps: ['malloc'],
  web_asset_files_take: function(bytesOut, indexOut) {
    var assets = Module['assets'];
    if (!assets) return 0;
    Module['assets'] = null;
    var data = new Uint8Array(assets.buffer);
    var bytes = _malloc(Math.max(data.length, 1));
    HEAPU8.set(data, bytes);
    var lines = assets.files.map(function(file) {
      return file.start + ' ' + file.end + ' ' + file.filename;
    }).join('\n');
    var length = lengthBytesUTF8(lines) + 1;
    var index = _malloc(length);
    stringToUTF8(lines, index, length);
    HEAPU32[bytesOut >> 2] = bytes;
    HEAPU32[indexOut >> 2] = index;
    return 1;
  },
});
