# Writes the site to SITE from the built parts in PARTS (the program's script, the program and the two packages of
# the game's files, each with the list of where its files lie) and the templates in SOURCES. Each part is copied
# under a name taken from its contents, so that no cache can pair a page with another build's files. The page holds
# the loader with those names, the sizes of the files that it downloads, and where each of the game's files lies;
# the service worker lists every file and names its cache after their contents, so that a new build replaces what
# a browser has kept. STATIC_FILES are the site's other files; ASSETS, the built game's files. NAMES, outside the
# site, gets the parts' names for the tests and benchmarks.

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
copy_named_by_contents(dumbwaiter.first.data FIRST_PACKAGE_FILE)
copy_named_by_contents(dumbwaiter.later.data LATER_PACKAGE_FILE)
set(package_names ${FIRST_PACKAGE_FILE} ${LATER_PACKAGE_FILE})
# Earlier builds' parts.
file(GLOB earlier ${SITE}/dumbwaiter.*)
list(REMOVE_ITEM earlier ${SITE}/${SCRIPT_FILE} ${SITE}/${PROGRAM_FILE})
foreach(name ${package_names})
    list(REMOVE_ITEM earlier ${SITE}/${name})
endforeach()
if(earlier)
    file(REMOVE ${earlier})
endif()

# The bytes of a picture's signature and header, which the launch reads of each picture for its size: a file of
# the later package has them in the list too, so that the launch need not wait for the package.
set(head_bytes 33)
file(SIZE ${SITE}/${PROGRAM_FILE} PROGRAM_BYTES)
set(PACKAGES "")
set(PACKAGE_FILES "")
set(index 0)
foreach(part first later)
    list(GET package_names ${index} name)
    file(SIZE ${SITE}/${name} bytes)
    string(APPEND PACKAGES "${separator}{\"name\": \"${name}\", \"bytes\": ${bytes}}")
    set(separator ", ")
    file(READ ${PARTS}/dumbwaiter.${part}.data.js.metadata metadata)
    string(JSON count LENGTH "${metadata}" files)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON file GET "${metadata}" files ${i})
        string(JSON path GET "${file}" filename)
        string(JSON start GET "${file}" start)
        string(JSON end GET "${file}" end)
        set(head "")
        if(index GREATER 0 AND path MATCHES "\\.png$")
            string(REGEX REPLACE "^/assets/" "" relative "${path}")
            file(READ ${ASSETS}/${relative} head LIMIT ${head_bytes} HEX)
            set(head ", \"head\": \"${head}\"")
        endif()
        if(PACKAGE_FILES)
            string(APPEND PACKAGE_FILES ",\n")
        endif()
        string(APPEND PACKAGE_FILES
               "{\"filename\": \"${path}\", \"package\": ${index}, \"start\": ${start}, \"end\": ${end}${head}}")
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()
set(PACKAGES "[${PACKAGES}]")
set(PACKAGE_FILES "[${PACKAGE_FILES}]")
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
foreach(file ${SITE}/index.html ${SITE}/${SCRIPT_FILE} ${SITE}/${PROGRAM_FILE} ${SITE}/${FIRST_PACKAGE_FILE}
             ${SITE}/${LATER_PACKAGE_FILE} ${STATIC_FILES})
    file(SHA256 ${file} hash)
    string(APPEND contents ${hash})
    cmake_path(GET file FILENAME name)
    list(APPEND names "'${name}'")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(JOIN names ", " SITE_FILES)
configure_file(${SOURCES}/sw.js.in ${SITE}/sw.js @ONLY)

file(WRITE ${NAMES} "{\"script\": \"${SCRIPT_FILE}\", \"program\": \"${PROGRAM_FILE}\",\n"
                    " \"packages\": [\"${FIRST_PACKAGE_FILE}\", \"${LATER_PACKAGE_FILE}\"],\n"
                    " \"packageFiles\": ${PACKAGE_FILES}}\n")
