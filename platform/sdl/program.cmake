# kestravo, the game on Linux: SDL2 for the window, the renderer, the audio
# device and the controllers.
if(WIN32 OR EMSCRIPTEN OR NOT KESTRAVO_SDL)
  return()
endif()

# The SDL platform as a library of its own, so that tests can drive its
# devices without the program's entry point.
set(sdl_excluded main.cpp)
if(NOT TARGET kestravo_platform_fluidsynth)
  # Where the soundfonts come from matters only to the FluidSynth port.
  list(APPEND sdl_excluded soundfont.cpp)
endif()
kestravo_platform_piece(kestravo_platform_sdl ${CMAKE_CURRENT_LIST_DIR} EXCLUDE ${sdl_excluded})
target_link_libraries(kestravo_platform_sdl PUBLIC SDL2::SDL2 kestravo_version)

# The game on the SDL platform, as the real program and its tests link it.
set(KESTRAVO_SDL_LIBS kestravo_game ${KESTRAVO_SHARED_PIECES} kestravo_platform_sdl kestravo_platform_launch_options
  kestravo_platform_game_trace kestravo_platform_json_line kestravo_resources)
add_executable(kestravo ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(kestravo PRIVATE ${KESTRAVO_SDL_LIBS} SDL2::SDL2)
kestravo_with_assets(kestravo)
