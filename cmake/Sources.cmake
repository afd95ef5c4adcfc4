# Each folder's sources are picked up by pattern, so adding a file to a
# subsystem needs no change here. A file named NAME_windows.cpp is only for
# Windows and NAME_posix.cpp only for the other systems.
function(kestravo_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(WIN32)
    list(FILTER files EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER files EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
