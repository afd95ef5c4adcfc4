# kestravo.exe, the game on Win32, GDI, winmm and XInput, carrying its
# pictures, waves and icon as real resources: its own resources, sound,
# sequencer and devices, Windows files from platform/shared/windows/.
if(NOT WIN32)
  return()
endif()

# Its devices as a library of their own, which the tests link too. The
# winmm joystick driver's reads are a piece apart, so that a test build of the
# game can put a stand-in pad in their place (tests/windows/winmm_pad/).
kestravo_platform_piece(kestravo_platform_win32 ${CMAKE_CURRENT_LIST_DIR} EXCLUDE main.cpp winmm_joysticks.cpp)
target_link_libraries(kestravo_platform_win32 PUBLIC winmm dwmapi gdi32 user32 imm32 shell32 ole32 advapi32 kestravo_version)
add_library(kestravo_platform_winmm_joysticks OBJECT ${CMAKE_CURRENT_LIST_DIR}/winmm_joysticks.cpp)
target_include_directories(kestravo_platform_winmm_joysticks PUBLIC ${PROJECT_SOURCE_DIR})
set(KESTRAVO_WIN32_LIBS_BUT_JOYSTICKS kestravo_game kestravo_platform_win32 kestravo_platform_windows
  kestravo_platform_launch_options kestravo_platform_no_gm_synth kestravo_platform_game_trace kestravo_platform_json_line)
set(KESTRAVO_WIN32_LIBS ${KESTRAVO_WIN32_LIBS_BUT_JOYSTICKS} kestravo_platform_winmm_joysticks)

set_source_files_properties(${KESTRAVO_RESOURCE_SCRIPT} PROPERTIES GENERATED TRUE)
add_executable(kestravo WIN32
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/kestravo.rc ${KESTRAVO_RESOURCE_SCRIPT})
target_link_libraries(kestravo PRIVATE ${KESTRAVO_WIN32_LIBS})
# The manifest carries the version too; windres finds it among the include
# directories, beside kestravo_version.h.
configure_file(${CMAKE_CURRENT_LIST_DIR}/kestravo.manifest.in ${PROJECT_BINARY_DIR}/generated/kestravo.manifest @ONLY)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/kestravo.rc PROPERTIES
  OBJECT_DEPENDS "${PROJECT_BINARY_DIR}/generated/kestravo.manifest;${PROJECT_BINARY_DIR}/generated/kestravo_version.h")
target_link_libraries(kestravo PRIVATE kestravo_version)
add_dependencies(kestravo kestravo_assets)
