# The General MIDI synthesizer on FluidSynth and a soundfont, where the
# system's FluidSynth was found (cmake/Linux.cmake).
if(NOT TARGET PkgConfig::FLUIDSYNTH)
  return()
endif()
kestravo_platform_piece(kestravo_platform_fluidsynth ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestravo_platform_fluidsynth PUBLIC PkgConfig::FLUIDSYNTH Threads::Threads)
