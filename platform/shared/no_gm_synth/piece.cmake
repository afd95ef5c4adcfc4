# A machine without a General MIDI synthesizer: the music takes the game's
# own sequencer and synthesizer.
kestravo_platform_piece(kestravo_platform_no_gm_synth ${CMAKE_CURRENT_LIST_DIR})
