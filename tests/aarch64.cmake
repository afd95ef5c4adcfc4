# The scripted runs again with kestravo-headless cross-built for 64-bit ARM
# (cmake/aarch64-linux-gnu.cmake, its own build directory) and run under
# qemu-user: the same scripts, golden traces and golden frames, compared by
# this build's harness. tools/dev.sh test builds that runner and sets
# KESTRAVO_AARCH64_HEADLESS to it; the tests carry the label aarch64.
set(KESTRAVO_AARCH64_HEADLESS "" CACHE FILEPATH
    "kestravo-headless built for aarch64, whose scripted runs this build registers (label aarch64)")
set(KESTRAVO_AARCH64_SYSROOT /usr/aarch64-linux-gnu CACHE PATH
    "The aarch64 C library that qemu-aarch64 runs the runner with")
if(NOT KESTRAVO_AARCH64_HEADLESS)
  return()
endif()

find_program(KESTRAVO_QEMU_AARCH64 qemu-aarch64 REQUIRED)
kestravo_script_tests(PREFIX script.aarch64
  RUNNER ${KESTRAVO_QEMU_AARCH64} -L ${KESTRAVO_AARCH64_SYSROOT} ${KESTRAVO_AARCH64_HEADLESS}
  NO_GM_SYNTH)
get_property(aarch64_tests DIRECTORY PROPERTY TESTS)
list(FILTER aarch64_tests INCLUDE REGEX "^script\\.aarch64\\.")
set_tests_properties(${aarch64_tests} PROPERTIES LABELS "script;aarch64")
