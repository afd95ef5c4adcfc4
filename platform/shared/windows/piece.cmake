# Files on Windows with wide paths, and UTF-8 to UTF-16 text.
if(NOT WIN32)
  return()
endif()
kestravo_platform_piece(kestravo_platform_windows ${CMAKE_CURRENT_LIST_DIR})
