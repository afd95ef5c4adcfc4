# Each folder's sources are picked up by pattern, so adding a file to a
# subsystem needs no change here. A file named NAME_windows.cpp is only for
# Windows and NAME_posix.cpp only for the other systems. A folder is named
# from the project's top, or by its full path.
function(kestravo_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_ABSOLUTE ${dir})
      set(dir ${PROJECT_SOURCE_DIR}/${dir})
    endif()
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(WIN32)
    list(FILTER files EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER files EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# kestravo_platform_piece(NAME DIR [EXCLUDE FILE...])
#
# The object library NAME of a piece of the platform layer: the sources of
# DIR but the files named after EXCLUDE (e.g. main.cpp, which goes into the
# program itself).
function(kestravo_platform_piece name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  kestravo_glob(sources ${dir})
  foreach(file IN LISTS arg_EXCLUDE)
    string(REPLACE "." "\\." file ${file})
    list(FILTER sources EXCLUDE REGEX "/${file}$")
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
