# Scripted runs of kestravo-headless: every tests/scripts/NAME.script with a
# golden NAME.trace beside it is a test. The trace must match byte for byte;
# where NAME.frames/ exists, so must each frame's decoded pixels (see
# run_script.sh). tools/update-golden.sh rewrites the goldens (review the diff,
# look at every changed frame!).

# The PNG reader and writer of the tools that compare pictures.
add_library(kestravo-test-png STATIC ${CMAKE_CURRENT_LIST_DIR}/scripts/tools/rgb_png.cpp)
target_include_directories(kestravo-test-png PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestravo-test-png PUBLIC PNG::PNG)

add_executable(kestravo-frame-compare ${CMAKE_CURRENT_LIST_DIR}/scripts/tools/frame_compare.cpp)
target_link_libraries(kestravo-frame-compare PRIVATE kestravo-test-png)

# The native runner at a chosen level of the row kernels, or "not run".
# Every graphics/pixel_rows*.cpp: the kernels of each level.
file(GLOB row_kernel_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/graphics/pixel_rows*.cpp)
add_executable(kestravo-with-row-level ${CMAKE_CURRENT_LIST_DIR}/scripts/tools/with_row_level.cpp
               ${row_kernel_sources})
target_include_directories(kestravo-with-row-level PRIVATE ${PROJECT_SOURCE_DIR})

# kestravo_script_tests(PREFIX NAME RUNNER COMMAND... [FRAMES_ONLY] [ROW_LEVEL LEVEL] [NO_GM_SYNTH])
#
# Registers every script as the test NAME.SCRIPT, and every recorded game of
# tests/replays as NAME.replay.GAME (not with FRAMES_ONLY), run by COMMAND: the path of a
# kestravo-headless build, after the emulator or loader it needs, e.g.
#   kestravo_script_tests(PREFIX script.aarch64
#                         RUNNER qemu-aarch64 -L /usr/aarch64-linux-gnu ${path})
# The same scripts, goldens and comparison serve every runner. FRAMES_ONLY
# takes only the scripts with golden frames; ROW_LEVEL runs a native runner
# with the row kernels of that level (skipped where the processor lacks it).
# NO_GM_SYNTH says the runner has no General MIDI synthesizer: the test
# NAME.no-gm-synth checks that it refuses a script naming a soundfont.
# Callable from any directory once tests/ is added; the runs go to
# <build>/tests/script-runs/NAME/SCRIPT.
function(kestravo_script_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "FRAMES_ONLY;NO_GM_SYNTH" "PREFIX;ROW_LEVEL" "RUNNER")
  if(NOT arg_PREFIX OR NOT arg_RUNNER)
    message(FATAL_ERROR "kestravo_script_tests needs PREFIX and RUNNER")
  endif()
  set(tests_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(launcher)
  if(arg_ROW_LEVEL)
    set(launcher $<TARGET_FILE:kestravo-with-row-level> ${arg_ROW_LEVEL})
  endif()
  file(GLOB_RECURSE script_files CONFIGURE_DEPENDS ${tests_dir}/scripts/*.script)
  foreach(script IN LISTS script_files)
    get_filename_component(name ${script} NAME_WE)
    get_filename_component(dir ${script} DIRECTORY)
    if(NOT EXISTS ${dir}/${name}.trace)
      message(WARNING "no golden trace for ${script}")
      continue()
    endif()
    if(arg_FRAMES_ONLY AND NOT IS_DIRECTORY ${dir}/${name}.frames)
      continue()
    endif()
    add_test(NAME ${arg_PREFIX}.${name}
      COMMAND ${launcher} ${tests_dir}/run_script.sh ${script}
              ${PROJECT_BINARY_DIR}/tests/script-runs/${arg_PREFIX}/${name}
              $<TARGET_FILE:kestravo-frame-compare> -- ${arg_RUNNER})
    set_tests_properties(${arg_PREFIX}.${name} PROPERTIES LABELS script SKIP_RETURN_CODE 77)
  endforeach()
  if(arg_NO_GM_SYNTH)
    add_test(NAME ${arg_PREFIX}.no-gm-synth
      COMMAND ${tests_dir}/soundfont_refused.sh ${CMAKE_BINARY_DIR}/tests/script-runs/${arg_PREFIX}/no-gm-synth
              -- ${arg_RUNNER})
    set_tests_properties(${arg_PREFIX}.no-gm-synth PROPERTIES LABELS script)
  endif()
  # The recorded games of tests/replays, each with the trace the real game
  # wrote of itself: the same on every runner.
  if(NOT arg_FRAMES_ONLY)
    file(GLOB replay_files CONFIGURE_DEPENDS ${tests_dir}/replays/*.kreplay)
    foreach(replay IN LISTS replay_files)
      get_filename_component(name ${replay} NAME_WE)
      add_test(NAME ${arg_PREFIX}.replay.${name}
        COMMAND ${tests_dir}/run_replay.sh ${replay} ${CMAKE_BINARY_DIR}/tests/script-runs/${arg_PREFIX}/replay-${name}
                -- ${arg_RUNNER})
      set_tests_properties(${arg_PREFIX}.replay.${name} PROPERTIES LABELS script)
    endforeach()
  endif()
endfunction()

kestravo_script_tests(PREFIX script RUNNER $<TARGET_FILE:kestravo-headless>)

# The golden frames at every level of the row kernels: each must give the
# same pixels (the plain run above takes the best level the processor has).
foreach(level plain sse2 avx2 avx512)
  kestravo_script_tests(PREFIX script.rows-${level} RUNNER $<TARGET_FILE:kestravo-headless>
                        FRAMES_ONLY ROW_LEVEL ${level})
endforeach()

# The same runner with the built-in PNG writer, where the build chose libpng:
# its frames must show the same pixels as the goldens.
if(KESTRAVO_PNG_WRITER STREQUAL kestravo_png_libpng)
  add_executable(kestravo-headless-stored-png ${PROJECT_SOURCE_DIR}/platform/headless/main.cpp)
  target_link_libraries(kestravo-headless-stored-png PRIVATE
    kestravo_game ${KESTRAVO_SHARED_PIECES} kestravo_platform_headless kestravo_platform_json_line kestravo_png_stored
    kestravo_resources)
  # In the build's top directory, beside the assets that the runner finds
  # beside itself.
  set_target_properties(kestravo-headless-stored-png PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  kestravo_with_assets(kestravo-headless-stored-png)
  kestravo_script_tests(PREFIX script.stored-png RUNNER $<TARGET_FILE:kestravo-headless-stored-png>)
endif()

# What the runner does with outputs it cannot write.
add_test(NAME script.outputs
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/headless/outputs_test.sh $<TARGET_FILE:kestravo-headless>
          ${CMAKE_CURRENT_BINARY_DIR}/script-runs/outputs)

# Replay files that are foreign, damaged, of a later format or cut short.
add_test(NAME script.replay-errors
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/headless/replay_errors_test.sh $<TARGET_FILE:kestravo-headless>
          ${CMAKE_CURRENT_BINARY_DIR}/script-runs/replay-errors ${CMAKE_CURRENT_SOURCE_DIR}/replays/linux_game.kreplay)
