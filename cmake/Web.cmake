# The game for the browser, built with Emscripten (tools/dev.sh web): the
# same game code on platform/web, linked into kestravo.js and kestravo.wasm,
# with the page (index.html) beside them. Everything is static: any web
# server can host the folder.
#
# The pictures and sounds are the built-in resources; the generator that
# makes them runs on this machine (KESTRAVO_HOST_ASSETGEN).

if(NOT KESTRAVO_HOST_ASSETGEN)
  message(FATAL_ERROR "The browser build needs KESTRAVO_HOST_ASSETGEN, the asset generator built for this machine "
                      "(tools/dev.sh web builds it).")
endif()

set(web_dir ${CMAKE_SOURCE_DIR}/platform/web)
add_compile_options(-O2)

include(cmake/Sources.cmake)

kestravo_glob(GAME_SOURCES base app graphics sound sound/music input game)
add_library(kestravo_game OBJECT ${GAME_SOURCES})
target_include_directories(kestravo_game PUBLIC ${CMAKE_SOURCE_DIR})

# The pieces of the platform layer a browser shares with other machines: the
# built-in resources, no General MIDI synthesizer (the music takes the
# game's own sequencer and synthesizer), no system sequencer.
function(kestravo_platform_piece name dir)
  kestravo_glob(sources ${dir})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
kestravo_platform_piece(kestravo_platform_resource_table platform/resource_table)
kestravo_platform_piece(kestravo_platform_no_gm_synth platform/no_gm_synth)
kestravo_platform_piece(kestravo_platform_no_system_sequencer platform/no_system_sequencer)
set(web_platform_pieces
  kestravo_platform_resource_table kestravo_platform_no_gm_synth kestravo_platform_no_system_sequencer)

add_subdirectory(tools)

# The link: ASYNCIFY lets the game's own loop wait for the browser (the next
# animation frame, a timeout, a dialog) inside its calls; MODULARIZE makes
# each game a fresh instance, so "play again" starts from clean static data.
set(web_link_options
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=createKestravo -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,FS
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sFILESYSTEM=1
  "SHELL:--pre-js ${web_dir}/instance.js"
  "SHELL:--embed-file ${CMAKE_BINARY_DIR}/Midi/001.mid@/Midi/001.mid")

kestravo_glob(WEB_SOURCES platform/web)
add_executable(kestravo ${WEB_SOURCES})
target_link_libraries(kestravo PRIVATE kestravo_game ${web_platform_pieces} kestravo_resources)
target_link_options(kestravo PRIVATE ${web_link_options})
set_target_properties(kestravo PROPERTIES SUFFIX ".js")
kestravo_with_assets(kestravo)

# The page itself.
add_custom_command(TARGET kestravo POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_dir}/index.html ${CMAKE_BINARY_DIR}/index.html
  VERBATIM)
set_property(TARGET kestravo APPEND PROPERTY LINK_DEPENDS ${web_dir}/index.html ${web_dir}/instance.js)

# The headless runner built for Node.js, with the host's files (NODERAWFS):
# the same scripts in the browser's engine must give the same traces and
# frames as the native runner. Its frames go through the PNG writer that
# needs no library; it has no General MIDI synthesizer, as the browser game;
# its files are the host's, through POSIX calls.
kestravo_glob(HEADLESS_SOURCES platform/headless)
# The soundfont list belongs to the FluidSynth port, which this build lacks.
list(FILTER HEADLESS_SOURCES EXCLUDE REGEX "/(main|soundfont)\\.cpp$")
add_executable(kestravo-headless
  platform/headless/main.cpp ${HEADLESS_SOURCES}
  platform/headless/node/program_file.cpp platform/headless/png/stored_writer.cpp platform/posix/files.cpp
  platform/posix/file_lock.cpp)
target_include_directories(kestravo-headless PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(kestravo-headless PRIVATE kestravo_game ${web_platform_pieces} kestravo_resources)
target_link_options(kestravo-headless PRIVATE
  -sENVIRONMENT=node -sNODERAWFS -sEXIT_RUNTIME -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -sTOTAL_STACK=1048576
  # Node's own fetch cannot load a file path; instantiate from the file.
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(kestravo-headless PROPERTIES SUFFIX ".js")
kestravo_with_assets(kestravo-headless)
