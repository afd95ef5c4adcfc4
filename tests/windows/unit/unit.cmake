# The Windows pieces' own tests, on GoogleTest built from Debian's sources;
# the native build runs them under Wine (tests/windows/windows.cmake).
set(gtest_sources /usr/src/googletest)
if(NOT EXISTS ${gtest_sources}/CMakeLists.txt)
  return()
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${gtest_sources} googletest EXCLUDE_FROM_ALL)
file(GLOB win32_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(kestravo-win32-tests ${win32_test_sources} ${KESTRAVO_RESOURCE_SCRIPT})
target_link_libraries(kestravo-win32-tests PRIVATE ${KESTRAVO_WIN32_LIBS} gtest gtest_main)
add_dependencies(kestravo-win32-tests kestravo_assets)
