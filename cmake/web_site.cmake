# Writes the site to SITE from the built parts in PARTS (the program's script, the program and the package) and the
# templates in SOURCES. Each part is copied under a name taken from its contents, so that no cache can pair a page
# with another build's files. The page holds the loader with those names and the sizes of the files that it
# downloads; the service worker lists every file and names its cache after their contents, so that a new build
# replaces what a browser has kept. STATIC_FILES are the site's other files; PACKAGE_FILES, where each of the
# game's files lies in its package. NAMES, outside the site, gets the parts' names for the tests and benchmarks.

# Sets `variable` to the part's name in the site.
function(copy_named_by_contents part variable)
    file(SHA256 ${PARTS}/${part} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    string(REGEX REPLACE "^dumbwaiter\\." "dumbwaiter.${hash}." name ${part})
    file(COPY_FILE ${PARTS}/${part} ${SITE}/${name} ONLY_IF_DIFFERENT)
    set(${variable} ${name} PARENT_SCOPE)
endfunction()

copy_named_by_contents(dumbwaiter.js SCRIPT_FILE)
copy_named_by_contents(dumbwaiter.wasm PROGRAM_FILE)
copy_named_by_contents(dumbwaiter.data PACKAGE_FILE)
# Earlier builds' parts.
file(GLOB earlier ${SITE}/dumbwaiter.*)
list(REMOVE_ITEM earlier ${SITE}/${SCRIPT_FILE} ${SITE}/${PROGRAM_FILE} ${SITE}/${PACKAGE_FILE})
if(earlier)
    file(REMOVE ${earlier})
endif()

file(SIZE ${SITE}/${PROGRAM_FILE} PROGRAM_BYTES)
file(SIZE ${SITE}/${PACKAGE_FILE} PACKAGE_BYTES)
file(READ ${PACKAGE_FILES} package)
string(JSON PACKAGE_FILES GET "${package}" files)
# The program's sentence for drawing that cannot go on, which the loader says of a loss before the program runs.
set(host_header ${SOURCES}/../src/engine/host/host.h)
file(STRINGS ${host_header} line REGEX "kDrawingStopped = \"")
string(REGEX MATCH "\"(.+)\"" found "${line}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${host_header} holds no kDrawingStopped")
endif()
set(DRAWING_STOPPED "${CMAKE_MATCH_1}")
file(READ ${SOURCES}/loader.js LOADER)
string(CONFIGURE "${LOADER}" LOADER @ONLY)
configure_file(${SOURCES}/index.html.in ${SITE}/index.html @ONLY)

set(contents "")
set(names "")
foreach(file ${SITE}/index.html ${SITE}/${SCRIPT_FILE} ${SITE}/${PROGRAM_FILE} ${SITE}/${PACKAGE_FILE} ${STATIC_FILES})
    file(SHA256 ${file} hash)
    string(APPEND contents ${hash})
    cmake_path(GET file FILENAME name)
    list(APPEND names "'${name}'")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(JOIN names ", " SITE_FILES)
configure_file(${SOURCES}/sw.js.in ${SITE}/sw.js @ONLY)

file(WRITE ${NAMES} "{\"script\": \"${SCRIPT_FILE}\", \"program\": \"${PROGRAM_FILE}\", \"package\": \"${PACKAGE_FILE}\",\n"
                    " \"packageFiles\": ${PACKAGE_FILES}}\n")
