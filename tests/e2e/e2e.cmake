# End-to-end tests of the real game under a private X server (Xvfb), with
# real key events (xdotool) and SDL's disk audio driver. Each test starts and
# ends its own X server; a failing one keeps its screenshots and logs in
# tests/e2e-runs/NAME of the build tree.
if(NOT TARGET kestravo)
  return()
endif()

set(e2e_dir ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set(e2e_runs ${CMAKE_CURRENT_BINARY_DIR}/e2e-runs)

add_executable(kestravo-e2e-check ${e2e_dir}/tools/e2e_check.cpp)
target_link_libraries(kestravo-e2e-check PRIVATE kestravo-test-png)

find_package(X11)
if(X11_FOUND)
  add_executable(kestravo-e2e-wm-delete ${e2e_dir}/tools/wm_delete.cpp)
  target_link_libraries(kestravo-e2e-wm-delete PRIVATE X11::X11)
  add_executable(kestravo-e2e-cover ${e2e_dir}/tools/cover_screen.cpp)
  target_link_libraries(kestravo-e2e-cover PRIVATE X11::X11)
endif()

set(e2e_common $<TARGET_FILE:kestravo-headless> $<TARGET_FILE:kestravo-e2e-check>)

# The game window's error box, in a process of its own.
add_executable(kestravo-e2e-box ${e2e_dir}/tools/box_check.cpp)
target_link_libraries(kestravo-e2e-box PRIVATE ${KESTRAVO_SDL_LIBS} SDL2::SDL2)
foreach(how sigterm windowclose sigkill)
  add_test(NAME e2e.box.${how}
    COMMAND ${e2e_dir}/box_test.sh $<TARGET_FILE:kestravo-e2e-box> ${e2e_common} ${e2e_runs}/box-${how} ${how})
endforeach()

add_test(NAME e2e.play
  COMMAND ${e2e_dir}/play_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/play
          $<$<BOOL:${X11_FOUND}>:$<TARGET_FILE:kestravo-e2e-cover>>)
foreach(how windowclose wm-delete sigterm sighup)
  if(how STREQUAL wm-delete AND NOT X11_FOUND)
    continue()
  endif()
  add_test(NAME e2e.close.${how}
    COMMAND ${e2e_dir}/close_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/close-${how} ${how}
            $<$<STREQUAL:${how},wm-delete>:$<TARGET_FILE:kestravo-e2e-wm-delete>>)
endforeach()
# A game controller, plugged in while the game runs: SDL's virtual joystick,
# worked by a library preloaded into the game for the test only.
add_library(kestravo-e2e-virtual-pad MODULE ${e2e_dir}/tools/virtual_pad.cpp)
target_link_libraries(kestravo-e2e-virtual-pad PRIVATE SDL2::SDL2 ${CMAKE_DL_LIBS})
add_test(NAME e2e.controller
  COMMAND ${e2e_dir}/controller_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/controller
          $<TARGET_FILE:kestravo-e2e-virtual-pad>)

# The prompts on a German and a French keyboard.
foreach(layout de:Y fr:W)
  string(REPLACE ":" ";" layout ${layout})
  list(GET layout 0 name)
  list(GET layout 1 letter)
  add_test(NAME e2e.layout.${name}
    COMMAND ${e2e_dir}/layout_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/layout-${name} ${name} ${letter})
endforeach()

add_test(NAME e2e.volume
  COMMAND ${e2e_dir}/volume_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/volume)

# A whole game recorded with keys and the controller, replayed by the
# headless runner and watched with --play.
add_test(NAME e2e.record
  COMMAND ${e2e_dir}/record_test.sh $<TARGET_FILE:kestravo> ${e2e_common} ${e2e_runs}/record
          $<TARGET_FILE:kestravo-e2e-virtual-pad>)

foreach(how install deb)
  add_test(NAME e2e.${how}
    COMMAND ${e2e_dir}/install_test.sh ${PROJECT_BINARY_DIR} ${e2e_common} ${e2e_runs}/${how} ${how})
endforeach()

include(${e2e_dir}/desktop.cmake)

get_property(e2e_tests DIRECTORY PROPERTY TESTS)
list(FILTER e2e_tests INCLUDE REGEX "^e2e\\.")
# Each wait of a test ends when the screen shows its state, or after a
# generous limit (E2E_WAIT in lib.sh); the time-out here only bounds a test
# that hangs. The play test must fire within the 3.5 s of the shooting phase
# once it has seen it: it runs alone, so that the other tests do not starve
# the game and the test of the processor meanwhile.
set_tests_properties(${e2e_tests} PROPERTIES TIMEOUT 900 LABELS e2e)
set_tests_properties(e2e.play PROPERTIES RUN_SERIAL TRUE)
