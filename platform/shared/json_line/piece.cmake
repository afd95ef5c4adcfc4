# The trace's JSON lines, written alike by the headless runner and the real
# game's own trace.
kestravo_platform_piece(kestravo_platform_json_line ${CMAKE_CURRENT_LIST_DIR})
