# Writes the service worker from TEMPLATE to OUTPUT: it lists FILES by name, and names its cache after their
# contents, so that a new build replaces what a browser has kept.
set(contents "")
set(names "")
foreach(file ${FILES})
    file(SHA256 ${file} hash)
    string(APPEND contents ${hash})
    cmake_path(GET file FILENAME name)
    list(APPEND names "'${name}'")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(JOIN names ", " SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
