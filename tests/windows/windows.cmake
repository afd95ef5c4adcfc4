# The Windows programs under Wine: `tools/dev.sh windows` cross-builds them
# into build-win/, and a build configured with -DKESTRAVO_WINDOWS_BUILD=that
# directory tests them here (tools/dev.sh test does both):
#   script.wine.NAME   every scripted test, run by kestravo-headless.exe:
#                      the same traces and frames as the Linux runner's
#   windows.unit       the Windows pieces' own GoogleTest program
#   windows.wide-names a script, trace and frames named in Japanese
#   windows.play       kestravo.exe from the zip in a private X server:
#                      screen, logo, title, Z, Escape, Set.giw; then
#                      kestravo-winmm-pad.exe played with its stand-in pad
#   windows.close.HOW  closed from outside, it saves too
#   windows.window     the options, a window, Alt+Enter, the choice kept
#   windows.version    the version resource and the release's file names
#   windows.install    the installer, silent, over an earlier install; its registry
#                      entry; the installed game; the uninstaller while it plays
# Each test of the real game has a Wine prefix of its own (made on first use,
# about 15 s); the scripted tests share one.
set(KESTRAVO_WINDOWS_BUILD "" CACHE PATH "The cross-built Windows programs to test under Wine (build-win/)")
if(NOT KESTRAVO_WINDOWS_BUILD)
  return()
endif()
find_program(KESTRAVO_WINE wine)
if(NOT KESTRAVO_WINE OR NOT EXISTS ${KESTRAVO_WINDOWS_BUILD}/kestravo-headless.exe)
  message(WARNING "No Wine or no Windows build in ${KESTRAVO_WINDOWS_BUILD}: the Windows tests are left out")
  return()
endif()

set(windows_dir ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(wine_run ${windows_dir}/wine_run.sh)
add_test(NAME windows.version COMMAND ${windows_dir}/version_test.sh ${KESTRAVO_WINDOWS_BUILD})
set_tests_properties(windows.version PROPERTIES LABELS windows)
set(wine_prefixes ${PROJECT_BINARY_DIR}/wine)
set(windows_runs ${CMAKE_CURRENT_BINARY_DIR}/windows-runs)

add_test(NAME windows.prefix COMMAND ${wine_run} ${wine_prefixes}/scripts cmd /c exit 0)
add_test(NAME windows.prefix-done COMMAND env WINEPREFIX=${wine_prefixes}/scripts wineserver -w)
set_tests_properties(windows.prefix PROPERTIES FIXTURES_SETUP wine_scripts TIMEOUT 120)
set_tests_properties(windows.prefix-done PROPERTIES FIXTURES_CLEANUP wine_scripts TIMEOUT 60)

kestravo_script_tests(PREFIX script.wine
  RUNNER ${wine_run} ${wine_prefixes}/scripts ${KESTRAVO_WINDOWS_BUILD}/kestravo-headless.exe
  NO_GM_SYNTH)
if(EXISTS ${KESTRAVO_WINDOWS_BUILD}/kestravo-win32-tests.exe)
  add_test(NAME windows.unit COMMAND ${wine_run} ${wine_prefixes}/scripts
           ${KESTRAVO_WINDOWS_BUILD}/kestravo-win32-tests.exe --gtest_brief=1)
endif()
add_test(NAME windows.wide-names
  COMMAND ${windows_dir}/wide_names_test.sh ${wine_run} ${wine_prefixes}/scripts
          ${KESTRAVO_WINDOWS_BUILD}/kestravo-headless.exe ${CMAKE_CURRENT_SOURCE_DIR}/scripts/logo_undisturbed.script
          ${windows_runs}/wide-names $<TARGET_FILE:kestravo-frame-compare>)
get_property(wine_scripts DIRECTORY PROPERTY TESTS)
list(FILTER wine_scripts INCLUDE REGEX "^(script\\.wine\\.|windows\\.(unit|wide-names)$)")
set_tests_properties(${wine_scripts} PROPERTIES FIXTURES_REQUIRED wine_scripts)

if(TARGET kestravo-e2e-check)
  set(game ${KESTRAVO_WINDOWS_BUILD}/kestravo.exe)
  set(tools $<TARGET_FILE:kestravo-headless> $<TARGET_FILE:kestravo-e2e-check>)
  add_test(NAME windows.play
    COMMAND ${windows_dir}/play_test.sh ${KESTRAVO_WINDOWS_BUILD} ${wine_run} ${wine_prefixes}/play ${tools} ${windows_runs}/play)
  foreach(how wm-delete taskkill)
    if(how STREQUAL wm-delete AND NOT TARGET kestravo-e2e-wm-delete)
      continue()
    endif()
    add_test(NAME windows.close.${how}
      COMMAND ${windows_dir}/close_test.sh ${game} ${wine_run} ${wine_prefixes}/close-${how} ${tools}
              ${windows_runs}/close-${how} ${how}
              $<$<STREQUAL:${how},wm-delete>:$<TARGET_FILE:kestravo-e2e-wm-delete>>)
  endforeach()
  add_test(NAME windows.window
    COMMAND ${windows_dir}/window_test.sh ${game} ${wine_run} ${wine_prefixes}/window ${tools} ${windows_runs}/window)
  add_test(NAME windows.install
    COMMAND ${windows_dir}/install_test.sh ${KESTRAVO_WINDOWS_BUILD} ${wine_run} ${wine_prefixes}/install ${tools}
            ${windows_runs}/install)
  get_property(windows_tests DIRECTORY PROPERTY TESTS)
  list(FILTER windows_tests INCLUDE REGEX "^windows\\.(play|close|install|window)")
  set_tests_properties(${windows_tests} PROPERTIES TIMEOUT 900 LABELS "e2e;windows")
endif()

# Every test here carries the label windows (tools/dev.sh runs them in a stage
# of their own, after the Windows build).
get_property(all_windows_tests DIRECTORY PROPERTY TESTS)
list(FILTER all_windows_tests INCLUDE REGEX "^(windows\\.|script\\.wine\\.)")
set_property(TEST ${all_windows_tests} APPEND PROPERTY LABELS windows)
