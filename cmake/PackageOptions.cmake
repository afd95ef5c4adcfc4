# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE), once for each
# package: the binary package's prefix, and the time stamp of every file.
#
# The Debian package installs under /usr; the source release holds the
# source as it is, at the top of its folder.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

# The time stamps: SOURCE_DATE_EPOCH, where it is set, wins;
# otherwise the time of the last commit where the source is a git checkout,
# or else the date of the newest release in NEWS.md (as in the source
# release's tarball, which has no git). So the same source gives the same
# package, byte for byte, whenever and wherever it is built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(package_time "")
  if(EXISTS "${CPACK_KESTRAVO_SOURCE_DIR}/.git")
    find_program(package_git git)
    if(package_git)
      execute_process(COMMAND ${package_git} -C "${CPACK_KESTRAVO_SOURCE_DIR}" log -1 --format=%ct
                      OUTPUT_VARIABLE package_time OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE package_git_status ERROR_QUIET)
      if(NOT package_git_status EQUAL 0)
        set(package_time "")
      endif()
    endif()
  endif()
  if(NOT package_time MATCHES "^[0-9]+$")
    set(package_time ${CPACK_KESTRAVO_RELEASE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${package_time})
endif()
