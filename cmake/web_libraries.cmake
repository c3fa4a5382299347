# The libraries of the web build: the desktop's targets, over the builds that tools/web_deps.sh keeps in the
# user's cache. Give -DWEB_DEPS_PREFIX=folder to use another build of them.
if(NOT WEB_DEPS_PREFIX)
    execute_process(
        COMMAND ${CMAKE_SOURCE_DIR}/tools/web_deps.sh --prefix
        OUTPUT_VARIABLE WEB_DEPS_PREFIX
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${WEB_DEPS_PREFIX}/versions.txt)
    message(FATAL_ERROR "The web libraries are not built for these package versions: run tools/web_deps.sh")
endif()
# New package versions or a new recipe mean another folder.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_deps.sh)
message(STATUS "Web libraries: ${WEB_DEPS_PREFIX}")

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${WEB_DEPS_PREFIX}/glm)

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${WEB_DEPS_PREFIX}/fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog SYSTEM INTERFACE ${WEB_DEPS_PREFIX}/spdlog)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_FMT_EXTERNAL=1)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)

# Everything that only the engine may use. OpenGL ES and OpenAL come with the compiler.
add_library(third_party INTERFACE)
set(include ${WEB_DEPS_PREFIX}/include)
target_include_directories(third_party SYSTEM INTERFACE ${include} ${include}/freetype2 ${include}/stb ${include}/imgui)
# The archives in the order they use each other.
foreach(name imgui freetype yaml-cpp box2d DetourCrowd Detour Recast sqlite3 stb)
    target_link_libraries(third_party INTERFACE ${WEB_DEPS_PREFIX}/lib/lib${name}.a)
endforeach()
target_link_libraries(third_party INTERFACE spdlog::spdlog -lopenal)
