# kestravo-headless, the scripted runner (virtual clock, scripted input,
# trace, PNG frames, WAV audio), on every system: natively, as
# kestravo-headless.exe, and for Node.js in the browser build (the same
# scripts in the browser's engine must give the same traces and frames).

# Where the soundfonts come from matters only to the FluidSynth port.
set(headless_excluded main.cpp)
if(NOT TARGET kestravo_platform_fluidsynth)
  list(APPEND headless_excluded soundfont.cpp)
endif()
kestravo_platform_piece(kestravo_platform_headless ${CMAKE_CURRENT_LIST_DIR} EXCLUDE ${headless_excluded})
target_link_libraries(kestravo_platform_headless PUBLIC kestravo_version)
if(EMSCRIPTEN)
  # Node's runner finds its own file through Node (there is no /proc).
  target_sources(kestravo_platform_headless PRIVATE ${CMAKE_CURRENT_LIST_DIR}/node/program_file.cpp)
endif()
if(WIN32)
  # The runner reads its UTF-16 command line (CommandLineToArgvW).
  target_link_libraries(kestravo_platform_headless PUBLIC shell32)
endif()

# The frames' PNG writer, chosen here: libpng where it is found, else the
# built-in writer that needs no library (uncompressed image data). Both give
# the same pixels. KESTRAVO_PNG_WRITER names the one linked in.
add_library(kestravo_png_stored OBJECT ${CMAKE_CURRENT_LIST_DIR}/png/stored_writer.cpp)
target_include_directories(kestravo_png_stored PUBLIC ${PROJECT_SOURCE_DIR})
if(PNG_FOUND)
  add_library(kestravo_png_libpng OBJECT ${CMAKE_CURRENT_LIST_DIR}/png/libpng_writer.cpp)
  target_include_directories(kestravo_png_libpng PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(kestravo_png_libpng PUBLIC PNG::PNG)
endif()
if(PNG_FOUND AND NOT KESTRAVO_PNG_STORED)
  set(KESTRAVO_PNG_WRITER kestravo_png_libpng)
else()
  set(KESTRAVO_PNG_WRITER kestravo_png_stored)
endif()
message(STATUS "Headless frames written by ${KESTRAVO_PNG_WRITER}")

# The game on the headless platform, as the runner, the tests, the benchmarks
# and the fuzz targets link it.
set(KESTRAVO_HEADLESS_LIBS
  kestravo_game ${KESTRAVO_SHARED_PIECES} kestravo_platform_headless kestravo_platform_json_line ${KESTRAVO_PNG_WRITER}
  kestravo_resources)

add_executable(kestravo-headless ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(kestravo-headless PRIVATE ${KESTRAVO_HEADLESS_LIBS})
if(WIN32)
  # Its version resource, as every Windows program of the game has.
  target_sources(kestravo-headless PRIVATE ${CMAKE_CURRENT_LIST_DIR}/kestravo-headless.rc)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/kestravo-headless.rc PROPERTIES
    OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/generated/kestravo_version.h)
  target_link_libraries(kestravo-headless PRIVATE kestravo_version)
endif()
kestravo_with_assets(kestravo-headless)
if(EMSCRIPTEN)
  # With the host's files (NODERAWFS).
  target_link_options(kestravo-headless PRIVATE
    -sENVIRONMENT=node -sNODERAWFS -sEXIT_RUNTIME -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
    -sTOTAL_STACK=1048576
    # Node's own fetch cannot load a file path; instantiate from the file.
    -sWASM_ASYNC_COMPILATION=0)
  set_target_properties(kestravo-headless PROPERTIES SUFFIX ".js")
endif()
