if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/web_libraries.cmake)
    return()
endif()

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 openal sqlite3 yaml-cpp stb imgui)

# Everything that only the engine may use.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::PACKAGES spdlog::spdlog Threads::Threads)
foreach(name box2d Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(third_party INTERFACE ${${name}_LIBRARY})
endforeach()
