# The browser game: the game on platform/web/, linked into kestravo.js and
# kestravo.wasm, and the web site made of them (site/site.cmake): static
# files any web server can host.
if(NOT EMSCRIPTEN)
  return()
endif()
set(web_dir ${CMAKE_CURRENT_LIST_DIR})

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
  "SHELL:--embed-file ${PROJECT_BINARY_DIR}/Midi/001.mid@/Midi/001.mid")

# Its own files, window and devices; from the shared pieces the built-in
# resources, no General MIDI synthesizer (the music takes the game's own
# sequencer and synthesizer), no system sequencer.
kestravo_glob(web_sources ${web_dir})
add_executable(kestravo ${web_sources})
target_link_libraries(kestravo PRIVATE kestravo_game
  kestravo_platform_resource_table kestravo_platform_no_gm_synth kestravo_platform_no_system_sequencer
  kestravo_resources kestravo_version)
target_link_options(kestravo PRIVATE ${web_link_options})
set_target_properties(kestravo PROPERTIES SUFFIX ".js")
kestravo_with_assets(kestravo)

set_property(TARGET kestravo APPEND PROPERTY LINK_DEPENDS ${web_dir}/instance.js)

# The page and what a site serves with it.
include(${web_dir}/site/site.cmake)
