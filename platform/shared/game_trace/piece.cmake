# The real game's own trace (--trace with --record): the headless runner's
# JSON lines, written by a desktop game.
if(EMSCRIPTEN)
  return()
endif()
kestravo_platform_piece(kestravo_platform_game_trace ${CMAKE_CURRENT_LIST_DIR})
