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

kestravo_glob(GAME_SOURCES app graphics sound input game)
add_library(kestravo_game OBJECT ${GAME_SOURCES})
target_include_directories(kestravo_game PUBLIC ${CMAKE_SOURCE_DIR})

kestravo_glob(COMMON_SOURCES platform/common)
list(FILTER COMMON_SOURCES EXCLUDE REGEX "/(fluid_synth_port|soundfont_search|resources)\\.cpp$")
add_library(kestravo_platform_common OBJECT ${COMMON_SOURCES})
target_include_directories(kestravo_platform_common PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(kestravo_platform_common PUBLIC Threads::Threads)

add_subdirectory(tools)

# The game.
kestravo_glob(WIN32_SOURCES platform/win32)
set_source_files_properties(${KESTRAVO_RESOURCE_SCRIPT} PROPERTIES GENERATED TRUE)
add_executable(kestravo WIN32 ${WIN32_SOURCES} platform/win32/kestravo.rc ${KESTRAVO_RESOURCE_SCRIPT})
target_link_libraries(kestravo PRIVATE kestravo_game kestravo_platform_common
  winmm dwmapi gdi32 user32 imm32 ole32)
add_dependencies(kestravo kestravo_assets)

# The headless runner: its own built-in resource table, as on Linux.
kestravo_glob(HEADLESS_SOURCES platform/headless)
list(FILTER HEADLESS_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(kestravo_platform_headless OBJECT ${HEADLESS_SOURCES} platform/common/resources.cpp)
target_include_directories(kestravo_platform_headless PUBLIC ${CMAKE_SOURCE_DIR})
add_library(kestravo_png_stored OBJECT platform/headless/png/stored_writer.cpp)
target_include_directories(kestravo_png_stored PUBLIC ${CMAKE_SOURCE_DIR})
add_executable(kestravo-headless platform/headless/main.cpp)
target_link_libraries(kestravo-headless PRIVATE
  kestravo_game kestravo_platform_common kestravo_platform_headless kestravo_png_stored kestravo_resources)
kestravo_with_assets(kestravo-headless)

include(cmake/WindowsPackage.cmake OPTIONAL)
