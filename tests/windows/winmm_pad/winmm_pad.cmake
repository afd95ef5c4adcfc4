# kestravo-winmm-pad.exe: the game with a stand-in DualShock 4 on the winmm
# joystick driver (winmm_pad.cpp), which windows.play drives under Wine,
# where no real joystick is. A test program only: it is not in the release.
add_executable(kestravo-winmm-pad WIN32
  ${PROJECT_SOURCE_DIR}/platform/win32/main.cpp ${PROJECT_SOURCE_DIR}/platform/win32/kestravo.rc
  ${KESTRAVO_RESOURCE_SCRIPT} ${CMAKE_CURRENT_LIST_DIR}/winmm_pad.cpp)
target_link_libraries(kestravo-winmm-pad PRIVATE ${KESTRAVO_WIN32_LIBS_BUT_JOYSTICKS} kestravo_version)
add_dependencies(kestravo-winmm-pad kestravo_assets)
