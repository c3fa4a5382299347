# Writes the site's two files that depend on the built program, from the templates in SOURCES to SITE: the page,
# which holds the loader with the names and sizes of the files that it downloads, and the service worker, which
# lists every file by name and names its cache after their contents, so that a new build replaces what a browser
# has kept. STATIC_FILES are the site's other files; PACKAGE_FILES, where each of the game's files lies in its
# package.
set(SCRIPT_FILE dumbwaiter.js)
set(PROGRAM_FILE dumbwaiter.wasm)
set(PACKAGE_FILE dumbwaiter.data)
file(SIZE ${SITE}/${PROGRAM_FILE} PROGRAM_BYTES)
file(SIZE ${SITE}/${PACKAGE_FILE} PACKAGE_BYTES)
file(READ ${PACKAGE_FILES} package)
string(JSON PACKAGE_FILES GET "${package}" files)
file(READ ${SOURCES}/loader.js LOADER)
string(CONFIGURE "${LOADER}" LOADER @ONLY)
configure_file(${SOURCES}/index.html.in ${SITE}/index.html @ONLY)

set(contents "")
set(names "")
foreach(file ${SITE}/index.html ${SITE}/dumbwaiter.js ${SITE}/dumbwaiter.wasm ${SITE}/dumbwaiter.data
        ${STATIC_FILES})
    file(SHA256 ${file} hash)
    string(APPEND contents ${hash})
    cmake_path(GET file FILENAME name)
    list(APPEND names "'${name}'")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(JOIN names ", " SITE_FILES)
configure_file(${SOURCES}/sw.js.in ${SITE}/sw.js @ONLY)
