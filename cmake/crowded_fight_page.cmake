# A page of the crowded fight, made of the tests' support and the benchmark's fight, with the game's assets
# preloaded: TARGET built from SOURCE into FOLDER as NAME.js, beside a copy of PAGE as NAME.html.
function(add_crowded_fight_page target source name folder page)
    set(support_sources bot.cpp fight_app.cpp food_worth.cpp game_app.cpp test_app.cpp test_app_pointer.cpp)
    list(TRANSFORM support_sources PREPEND ${CMAKE_SOURCE_DIR}/tests/support/)
    add_executable(${target} EXCLUDE_FROM_ALL ${source} ${CMAKE_SOURCE_DIR}/bench/speed/crowded_fight.cpp
                                              ${support_sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
    target_compile_definitions(${target} PRIVATE BUILT_ASSETS="/assets")
    target_link_libraries(${target} PRIVATE app_layer third_party)
    add_dependencies(${target} assets)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${folder})
    target_link_options(${target} PRIVATE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
                        "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets")
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy ${page} ${folder}/${name}.html)
endfunction()
