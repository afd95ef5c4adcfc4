# The desktop game's command line, the same on Linux and Windows.
if(EMSCRIPTEN)
  return()
endif()
kestravo_platform_piece(kestravo_platform_launch_options ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kestravo_platform_launch_options PUBLIC kestravo_version)
