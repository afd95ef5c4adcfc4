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

# Hardened as Windows programs are: address-space layout randomisation
# (64-bit), no execution of data, and stack protection.
option(KESTRAVO_HARDEN "Harden the release build" ON)
if(KESTRAVO_HARDEN)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
endif()

# Windows 10 interfaces where they exist; the program still starts on older
# systems, looking up the newer calls at run time.
# Every file that includes <windows.h> gets the lean set of its headers and no
# min/max macros.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

kestravo_glob(GAME_SOURCES base app graphics sound sound/music input game)
add_library(kestravo_game OBJECT ${GAME_SOURCES})
target_include_directories(kestravo_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(kestravo_game PUBLIC Threads::Threads)

# The platform pieces, as for Linux (see CMakeLists.txt):
#   kestravo_platform_windows              files and text on Windows (wide paths)
#   kestravo_platform_resource_table       built-in resources from the generated table
#   kestravo_platform_no_gm_synth          no General MIDI synthesizer of ours
#   kestravo_platform_no_system_sequencer  the headless runner's music is the game's own
#   kestravo_platform_no_event_log         the game records nothing of itself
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
kestravo_platform_piece(kestravo_platform_no_event_log platform/no_event_log)

add_subdirectory(tools)

# The game: its devices as a library of their own, which the tests link too.
kestravo_glob(WIN32_SOURCES platform/win32)
list(FILTER WIN32_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(kestravo_platform_win32 OBJECT ${WIN32_SOURCES})
target_include_directories(kestravo_platform_win32 PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(kestravo_platform_win32 PUBLIC winmm dwmapi gdi32 user32 imm32)
set_source_files_properties(${KESTRAVO_RESOURCE_SCRIPT} PROPERTIES GENERATED TRUE)
add_executable(kestravo WIN32 platform/win32/main.cpp platform/win32/kestravo.rc ${KESTRAVO_RESOURCE_SCRIPT})
target_link_libraries(kestravo PRIVATE kestravo_game kestravo_platform_win32 kestravo_platform_windows
  kestravo_platform_no_gm_synth kestravo_platform_no_event_log)
# The manifest carries the version too; windres finds it among the include
# directories, beside kestravo_version.h.
configure_file(platform/win32/kestravo.manifest.in ${CMAKE_BINARY_DIR}/generated/kestravo.manifest @ONLY)
set_source_files_properties(platform/win32/kestravo.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_BINARY_DIR}/generated/kestravo.manifest;${CMAKE_BINARY_DIR}/generated/kestravo_version.h")
target_link_libraries(kestravo PRIVATE kestravo_version)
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

# The Windows pieces' own tests (tests/windows/unit/), on GoogleTest built
# from Debian's sources; the native build runs them under Wine.
set(gtest_sources /usr/src/googletest)
if(KESTRAVO_TESTS AND EXISTS ${gtest_sources}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${gtest_sources} googletest EXCLUDE_FROM_ALL)
  file(GLOB win32_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/windows/unit/*.cpp)
  add_executable(kestravo-win32-tests ${win32_test_sources} ${KESTRAVO_RESOURCE_SCRIPT})
  target_link_libraries(kestravo-win32-tests PRIVATE kestravo_game kestravo_platform_win32
    kestravo_platform_windows kestravo_platform_no_gm_synth kestravo_platform_no_event_log gtest gtest_main)
  add_dependencies(kestravo-win32-tests kestravo_assets)
endif()

include(cmake/WindowsPackage.cmake OPTIONAL)
