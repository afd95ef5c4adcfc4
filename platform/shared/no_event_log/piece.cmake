# A program that records nothing of itself: what the game reports goes
# nowhere (the real game on Linux and on Windows).
kestravo_platform_piece(kestravo_platform_no_event_log ${CMAKE_CURRENT_LIST_DIR})
