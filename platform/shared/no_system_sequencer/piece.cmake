# A machine without a command-string sequencer of its own: the built-in one
# plays.
kestravo_platform_piece(kestravo_platform_no_system_sequencer ${CMAKE_CURRENT_LIST_DIR})
