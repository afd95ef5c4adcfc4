# The General MIDI synthesizer on FluidSynth and a soundfont, where the
# system's FluidSynth was found (cmake/Linux.cmake).
if(NOT TARGET PkgConfig::FLUIDSYNTH)
  return()
endif()
kestravo_platform_piece(kestravo_platform_fluidsynth ${CMAKE_CURRENT_LIST_DIR})

# FluidSynth is opened at run time (fluid_library.cpp) by the name the
# dynamic loader knows it by (libfluidsynth.so.3), read from the library the
# build found: only its headers are used here, and the package names it as a
# dependency.
set(kestravo_fluidsynth_library "")
find_library(kestravo_fluidsynth_file NAMES fluidsynth HINTS ${FLUIDSYNTH_LIBRARY_DIRS})
if(kestravo_fluidsynth_file AND CMAKE_OBJDUMP)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${kestravo_fluidsynth_file} OUTPUT_VARIABLE kestravo_dump ERROR_QUIET)
  if(kestravo_dump MATCHES "SONAME +([^ \n]+)")
    set(kestravo_fluidsynth_library ${CMAKE_MATCH_1})
  endif()
endif()
if(NOT kestravo_fluidsynth_library)
  set(kestravo_fluidsynth_library libfluidsynth.so.3)
endif()
target_include_directories(kestravo_platform_fluidsynth PRIVATE ${FLUIDSYNTH_INCLUDE_DIRS})
target_compile_options(kestravo_platform_fluidsynth PRIVATE ${FLUIDSYNTH_CFLAGS_OTHER})
target_compile_definitions(kestravo_platform_fluidsynth PRIVATE
  KESTRAVO_FLUIDSYNTH_LIBRARY="${kestravo_fluidsynth_library}")
target_link_libraries(kestravo_platform_fluidsynth PUBLIC ${CMAKE_DL_LIBS} Threads::Threads)
