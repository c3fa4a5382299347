# The web page: the program's link options, the assets it preloads, and the site's other files. The site goes to
# build/web, apart from the build tree, so that the folder holds nothing but what is served.
set(web_site ${CMAKE_SOURCE_DIR}/build/web)
set(web_sources ${CMAKE_SOURCE_DIR}/web)
set(web_libraries ${CMAKE_SOURCE_DIR}/src/engine/host/web_host.js ${CMAKE_SOURCE_DIR}/src/engine/storage/web_save_disk.js)

set_target_properties(dumbwaiter PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${web_site})
list(TRANSFORM web_libraries PREPEND "SHELL:--js-library " OUTPUT_VARIABLE library_options)
target_link_options(dumbwaiter PRIVATE
    # Served by any static host: one thread and no shared memory.
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2
    -sINITIAL_MEMORY=64MB
    -sALLOW_MEMORY_GROWTH=1
    -lidbfs.js
    ${library_options}
    "SHELL:--preload-file ${built_assets}@/assets")
# The assets are packed as the program links.
set_property(TARGET dumbwaiter APPEND PROPERTY LINK_DEPENDS ${web_libraries} ${outputs})

# The home-screen icon: the game's service bell on its wallpaper.
set(icon_art ${asset_sources}/art/ui/logo_badge.svg)
file(READ ${icon_art} ART)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_art})
configure_file(${web_sources}/icon.svg.in ${CMAKE_BINARY_DIR}/icon.svg @ONLY)
set(site_files ${web_site}/index.html ${web_site}/manifest.webmanifest ${web_site}/dosis.otf)
foreach(size 192 512)
    set(icon ${web_site}/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${CMAKE_BINARY_DIR}/icon.svg
        DEPENDS ${CMAKE_BINARY_DIR}/icon.svg COMMENT "Icon ${size}" VERBATIM)
    list(APPEND site_files ${icon})
endforeach()
foreach(name index.html manifest.webmanifest)
    add_custom_command(OUTPUT ${web_site}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${web_sources}/${name} ${web_site}/${name}
        DEPENDS ${web_sources}/${name} VERBATIM)
endforeach()
add_custom_command(OUTPUT ${web_site}/dosis.otf COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${web_site}/dosis.otf VERBATIM)

# The service worker names every file, and changes whenever one of them does.
set(program_files ${web_site}/dumbwaiter.js ${web_site}/dumbwaiter.wasm ${web_site}/dumbwaiter.data)
add_custom_command(OUTPUT ${web_site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${web_sources}/sw.js.in -DOUTPUT=${web_site}/sw.js
            "-DFILES=${site_files};${program_files}" -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
    DEPENDS dumbwaiter ${site_files} ${web_sources}/sw.js.in ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
    COMMENT "Service worker" VERBATIM)
add_custom_target(web_site ALL DEPENDS ${web_site}/sw.js)
