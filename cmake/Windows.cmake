# The Windows programs, cross-built with mingw-w64 (cmake/mingw-w64-x86_64.cmake):
#
#   kestravo.exe           the game on Win32, GDI, winmm and XInput, carrying its
#                          pictures, waves and icon as real resources
#   kestravo-headless.exe  the scripted runner, the same as on Linux
#
# with Bmp/, Wav/ and Midi/ beside them, and `cpack` packs the zip and the
# installer (cmake/WindowsPackage.cmake).
include(cmake/Sources.cmake)
find_package(Threads REQUIRED)

# Windows 10 interfaces where they exist; the program still starts on older
# systems, looking up the newer calls at run time.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)

kestravo_glob(GAME_SOURCES base app graphics sound sound/music input game)
add_library(kestravo_game OBJECT ${GAME_SOURCES})
target_include_directories(kestravo_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(kestravo_game PUBLIC Threads::Threads)

# The platform pieces, as for Linux (see CMakeLists.txt):
#   kestravo_platform_windows              files and text on Windows (wide paths)
#   kestravo_platform_resource_table       built-in resources from the generated table
#   kestravo_platform_no_gm_synth          no General MIDI synthesizer of ours
#   kestravo_platform_no_system_sequencer  the headless runner's music is the game's own
# kestravo.exe has its own resources, sound, sequencer and devices in platform/win32/.
function(kestravo_platform_piece name dir)
  kestravo_glob(sources ${dir})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
kestravo_platform_piece(kestravo_platform_windows platform/windows)
kestravo_platform_piece(kestravo_platform_resource_table platform/resource_table)
kestravo_platform_piece(kestravo_platform_no_gm_synth platform/no_gm_synth)
kestravo_platform_piece(kestravo_platform_no_system_sequencer platform/no_system_sequencer)

add_subdirectory(tools)

# The game.
kestravo_glob(WIN32_SOURCES platform/win32)
set_source_files_properties(${KESTRAVO_RESOURCE_SCRIPT} PROPERTIES GENERATED TRUE)
add_executable(kestravo WIN32 ${WIN32_SOURCES} platform/win32/kestravo.rc ${KESTRAVO_RESOURCE_SCRIPT})
target_link_libraries(kestravo PRIVATE kestravo_game kestravo_platform_windows kestravo_platform_no_gm_synth
  winmm dwmapi gdi32 user32 imm32)
add_dependencies(kestravo kestravo_assets)

# The headless runner: the same pieces as on Linux but the files, and the
# PNG writer that needs no library.
kestravo_glob(HEADLESS_SOURCES platform/headless)
list(FILTER HEADLESS_SOURCES EXCLUDE REGEX "/(main|soundfont)\\.cpp$")
add_library(kestravo_platform_headless OBJECT ${HEADLESS_SOURCES})
target_include_directories(kestravo_platform_headless PUBLIC ${CMAKE_SOURCE_DIR})
add_library(kestravo_png_stored OBJECT platform/headless/png/stored_writer.cpp)
target_include_directories(kestravo_png_stored PUBLIC ${CMAKE_SOURCE_DIR})
add_executable(kestravo-headless platform/headless/main.cpp)
target_link_libraries(kestravo-headless PRIVATE
  kestravo_game kestravo_platform_windows kestravo_platform_resource_table kestravo_platform_no_gm_synth
  kestravo_platform_no_system_sequencer kestravo_platform_headless kestravo_png_stored kestravo_resources)
kestravo_with_assets(kestravo-headless)

include(cmake/WindowsPackage.cmake OPTIONAL)
