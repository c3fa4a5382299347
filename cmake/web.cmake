# The web page: the program's link options, the assets it preloads, and the site's other files. The site goes to
# build/web, apart from the build tree, so that the folder holds nothing but what is served; the program and the
# package are built in the build tree, and go to the site under names taken from their contents. The tests and
# benchmarks find those names in build/web-files.json.
set(web_site ${CMAKE_SOURCE_DIR}/build/web)
set(web_names ${CMAKE_SOURCE_DIR}/build/web-files.json)
set(web_sources ${CMAKE_SOURCE_DIR}/web)

set_target_properties(dumbwaiter PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(dumbwaiter PRIVATE
    # Served by any static host: one thread and no shared memory.
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2
    # About what the game reaches by its home screen, where it stays through a fight; it grows from there.
    -sINITIAL_MEMORY=24MB
    -sALLOW_MEMORY_GROWTH=1
    # The save is a file in memory, kept in the browser's storage by web_save_disk.js.
    -sFORCE_FILESYSTEM=1)

# The game's files in two packages, apart from the program, so that the page runs the program's script while they
# download. The first holds what a new player's first lesson draws and plays until its fight ends: the data, the
# font, the fight's interface, the pantry's shaft, its foods, its pests, the first hero and the fight's sounds. The
# page downloads the later one, all the rest, once the program and the first are in, while the lesson plays: the
# end of the fight, the home screen, the other levels and heroes, the bosses. Two packages rather than one for each
# screen or level, as the later one is in long before a player can leave the first fight, and every package more
# costs the launch a request and the site a name. Whatever is drawn or played before its package is in holds the
# game with the loading bar until it is (engine/assets/late_files.h). Each package comes with the list of where
# each file lies in it, which the page is given; the program reads them from the packages themselves
# (engine/assets/web_asset_files.cpp), and the packager's own script, which would copy each into the file
# system, is not served.
# The launch reads every data file, so only pictures and sounds come later.
set(later_files
    "^art/levels/.*\\.png$"
    "^art/bosses/.*\\.png$"
    # The end of a fight, and the home screen.
    "^sound/(boss_theme|win_game|lose_game)\\.ogg$"
    "^art/ui/(icon_defeat|icon_victory|rays|ribbon_defeat)\\.png$"
    "^art/ui/(arrow_up|card_dark|check|check_empty|dot|footer|heart|level_frame|level_shade|lock)\\.png$"
    "^art/ui/(question|sword|tab|tab_collection|tab_heroes|tab_home|vignette|wallpaper)\\.png$"
    "^art/foods/(baguette|banana|cheese|coffee|fish|popcorn|sausage|sundae)_.*\\.png$"
    "^art/heroes/(pepper|miso|brulee|sorbet|volta)_.*\\.png$"
    "^art/enemies/(fishbone|onion_ghost|rat|roach|teapot|tin_can)\\.png$")
# Of those, what the first lesson shows too.
set(first_lesson_files "^art/levels/pantry_shaft\\.png$")
set(first_package)
set(later_package)
foreach(output ${outputs})
    cmake_path(RELATIVE_PATH output BASE_DIRECTORY ${built_assets} OUTPUT_VARIABLE name)
    set(list first_package)
    foreach(pattern ${later_files})
        if(name MATCHES "${pattern}")
            set(list later_package)
        endif()
    endforeach()
    foreach(pattern ${first_lesson_files})
        if(name MATCHES "${pattern}")
            set(list first_package)
        endif()
    endforeach()
    list(APPEND ${list} --preload ${output}@/assets/${name})
endforeach()
set(package)
foreach(part first later)
    set(data ${CMAKE_BINARY_DIR}/dumbwaiter.${part}.data)
    add_custom_command(OUTPUT ${data} ${data}.js.metadata
        COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${data} ${${part}_package} --js-output=${data}.js
                --separate-metadata --no-node
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DEPENDS ${outputs} COMMENT "The game's files: the ${part} package" VERBATIM)
    list(APPEND package ${data} ${data}.js.metadata)
endforeach()

# The home-screen icon: the game's service bell on its wallpaper.
set(icon_art ${asset_sources}/art/ui/logo_badge.svg)
file(READ ${icon_art} ART)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_art})
configure_file(${web_sources}/icon.svg.in ${CMAKE_BINARY_DIR}/icon.svg @ONLY)
set(static_files ${web_site}/manifest.webmanifest ${web_site}/dosis.otf)
foreach(size 192 512)
    set(icon ${web_site}/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${CMAKE_BINARY_DIR}/icon.svg
        DEPENDS ${CMAKE_BINARY_DIR}/icon.svg COMMENT "Icon ${size}" VERBATIM)
    list(APPEND static_files ${icon})
endforeach()
add_custom_command(OUTPUT ${web_site}/manifest.webmanifest
    COMMAND ${CMAKE_COMMAND} -E copy ${web_sources}/manifest.webmanifest ${web_site}
    DEPENDS ${web_sources}/manifest.webmanifest VERBATIM)
add_custom_command(OUTPUT ${web_site}/dosis.otf COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${web_site}/dosis.otf VERBATIM)

# The parts named by their contents, the page and the service worker follow the program.
set(site_script ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake)
# The page's loader is written with a sentence of the host's.
set(host_header ${CMAKE_SOURCE_DIR}/src/engine/host/host.h)
add_custom_command(OUTPUT ${web_site}/index.html ${web_site}/sw.js ${web_names}
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${web_sources} -DPARTS=${CMAKE_BINARY_DIR} -DSITE=${web_site}
            -DASSETS=${built_assets} "-DSTATIC_FILES=${static_files}" -DNAMES=${web_names} -P ${site_script}
    DEPENDS dumbwaiter ${package} ${static_files} ${web_sources}/index.html.in ${web_sources}/loader.js ${host_header}
            ${web_sources}/sw.js.in ${site_script}
    COMMENT "Page and service worker" VERBATIM)
add_custom_target(web_site ALL DEPENDS ${web_site}/index.html ${web_site}/sw.js ${web_names})
