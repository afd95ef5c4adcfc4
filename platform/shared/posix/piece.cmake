# Files on a POSIX system, and the running program's own file (from
# /proc/self/exe). Emscripten has no /proc: its runner for Node.js says
# where it runs from itself (platform/headless/node/).
if(WIN32)
  return()
endif()
if(EMSCRIPTEN)
  kestravo_platform_piece(kestravo_platform_posix ${CMAKE_CURRENT_LIST_DIR} EXCLUDE program_file.cpp)
else()
  kestravo_platform_piece(kestravo_platform_posix ${CMAKE_CURRENT_LIST_DIR})
endif()
