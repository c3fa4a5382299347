# Builds assets/ into a folder beside the executables: pictures and sounds are rendered, the rest is copied.
set(asset_sources ${CMAKE_SOURCE_DIR}/assets)
set(built_assets ${CMAKE_BINARY_DIR}/assets)
set(render_sound ${CMAKE_SOURCE_DIR}/tools/render_sound.sh)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# A file of the machine that builds, also when building for another.
find_file(GAME_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis /usr/share/fonts/OTF REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)

set(outputs ${built_assets}/fonts/dosis.otf)
configure_file(${GAME_FONT} ${outputs} COPYONLY)

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/*)
foreach(name ${names})
    set(source ${asset_sources}/${name})
    set(output ${built_assets}/${name})
    set(tools)
    if(name MATCHES "\\.svg$")
        cmake_path(REPLACE_EXTENSION output png)
        set(command ${RSVG_CONVERT} -o ${output} ${source})
    elseif(name MATCHES "\\.(abc|sox)$")
        cmake_path(REPLACE_EXTENSION output ogg)
        set(command ${render_sound} ${source} ${output})
        set(tools ${render_sound})
    else()
        set(command ${CMAKE_COMMAND} -E copy ${source} ${output})
    endif()
    add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source} ${tools} COMMENT "Asset ${name}" VERBATIM)
    list(APPEND outputs ${output})
endforeach()

# The game loads whatever it finds, so an asset whose source is gone must go too.
file(GLOB_RECURSE stale ${built_assets}/*)
list(REMOVE_ITEM stale ${outputs})
if(stale)
    file(REMOVE ${stale})
endif()

add_custom_target(assets ALL DEPENDS ${outputs})
