# Writes the site's two files that depend on the built program, from the templates in SOURCES to SITE: the page,
# which knows the sizes of the files that it downloads, and the service worker, which lists every file by name and
# names its cache after their contents, so that a new build replaces what a browser has kept. STATIC_FILES are the
# site's other files; PACKAGE_FILES, where each of the game's files lies in its package.
file(SIZE ${SITE}/dumbwaiter.wasm PROGRAM_BYTES)
file(SIZE ${SITE}/dumbwaiter.data DATA_BYTES)
file(READ ${PACKAGE_FILES} package)
string(JSON PACKAGE_FILES GET "${package}" files)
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
