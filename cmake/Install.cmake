# Installing the game, where Debian puts games (the share/ paths are
# GNUInstallDirs' and follow a packager's CMAKE_INSTALL_DATADIR, MANDIR and
# DOCDIR; the first two are the cache entries KESTRAVO_INSTALL_DIR and
# KESTRAVO_COMMAND_DIR):
#
#   lib/games/kestravo/kestravo           the program, with Bmp/, Wav/ and Midi/ beside it
#   lib/games/kestravo/kestravo-desktop   the desktop entry's launcher
#   games/kestravo                        -> ../lib/games/kestravo/kestravo
#   share/applications/kestravo.desktop
#   share/icons/hicolor/NxN/apps/kestravo.png   16 to 256 pixels
#   share/metainfo/ID.metainfo.xml        what software centres show
#   share/man/man6/kestravo.6.gz
#   share/doc/kestravo/                   README, controls, copyright, changelog
#
# The game finds its assets beside the real file of the running program
# (it resolves /proc/self/exe), so the command in games/ is a plain symlink.
# `cpack -G DEB` packs the same tree under /usr; `cmake --install --strip`
# and the package strip the program (the build tree keeps its debug
# information).
if(NOT TARGET kestravo)
  return()
endif()

set(KESTRAVO_INSTALL_DIR lib/games/kestravo CACHE STRING "Where the program and its assets go, under the prefix")
set(KESTRAVO_COMMAND_DIR games CACHE STRING "Where the command goes, under the prefix")
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out}/bin)

install(TARGETS kestravo RUNTIME DESTINATION ${KESTRAVO_INSTALL_DIR})
# A stripped install also drops the compilers' notes of themselves, as
# Debian's own packages do (they say nothing to a player, and differ
# between compiler versions).
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KESTRAVO_INSTALL_DIR}/kestravo\"
                      RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR \"objcopy could not drop the compilers' notes from the program\")
      endif()
    endif()
  ")
endif()
foreach(assets Bmp Wav Midi)
  install(DIRECTORY $<TARGET_FILE_DIR:kestravo>/${assets} DESTINATION ${KESTRAVO_INSTALL_DIR} OPTIONAL)
endforeach()
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/kestravo-desktop.sh
        DESTINATION ${KESTRAVO_INSTALL_DIR} RENAME kestravo-desktop)

file(RELATIVE_PATH command_target /prefix/${KESTRAVO_COMMAND_DIR} /prefix/${KESTRAVO_INSTALL_DIR}/kestravo)
file(CREATE_LINK ${command_target} ${packaging_out}/bin/kestravo SYMBOLIC)
install(FILES ${packaging_out}/bin/kestravo DESTINATION ${KESTRAVO_COMMAND_DIR})

# The desktop entry names its launcher by absolute path, so it is written at
# install time, for the prefix installed to (the package's /usr included).
# Each prefix gets its own copy, so that installs running side by side do not
# write over each other's.
install(CODE "
  set(launcher \"\${CMAKE_INSTALL_PREFIX}/${KESTRAVO_INSTALL_DIR}/kestravo-desktop\")
  string(MD5 prefix_id \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(desktop \"${packaging_out}/desktop-\${prefix_id}/kestravo.desktop\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/kestravo.desktop.in\" \"\${desktop}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE FILES \"\${desktop}\")
")

# The icon theme's PNGs, from the icon's pictures that tools/assetgen draws
# for each small size (16 to 64 pixels; 128 and 256 repeat the 64's pixels).
add_executable(kestravo-icon-export packaging/icon_export.cpp)
target_link_libraries(kestravo-icon-export PRIVATE SDL2::SDL2 PNG::PNG)
set(icon_pictures)
foreach(size 16 22 24 32 48 64)
  list(APPEND icon_pictures ${PROJECT_BINARY_DIR}/Icon/kestravo-${size}.bmp)
endforeach()
add_custom_command(
  OUTPUT ${packaging_out}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${packaging_out}/icons
  COMMAND kestravo-icon-export ${packaging_out}/icons ${icon_pictures}
  COMMAND ${CMAKE_COMMAND} -E touch ${packaging_out}/icons.stamp
  DEPENDS kestravo-icon-export ${icon_pictures}
  COMMENT "Exporting the desktop icon")
add_custom_target(kestravo-icons ALL DEPENDS ${packaging_out}/icons.stamp)
install(DIRECTORY ${packaging_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# What software centres list (AppStream), named after its component.
set(KESTRAVO_METAINFO ${packaging_out}/${KESTRAVO_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/kestravo.metainfo.xml.in ${KESTRAVO_METAINFO} @ONLY)
install(FILES ${KESTRAVO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the package's changelog, compressed as Debian wants
# them (-n: no name or time stamp, so the same sources give the same bytes).
find_program(KESTRAVO_GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/kestravo.6 ${packaging_out}/kestravo.6 @ONLY)
# The changelog follows NEWS.md (cmake/News.cmake).
file(CONFIGURE OUTPUT ${packaging_out}/changelog.Debian CONTENT "${KESTRAVO_DEBIAN_CHANGELOG}")
add_custom_command(
  OUTPUT ${packaging_out}/kestravo.6.gz ${packaging_out}/changelog.Debian.gz
  COMMAND ${KESTRAVO_GZIP} -9nf -k ${packaging_out}/kestravo.6 ${packaging_out}/changelog.Debian
  DEPENDS ${packaging_out}/kestravo.6 ${packaging_out}/changelog.Debian
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(kestravo-docs ALL DEPENDS ${packaging_out}/kestravo.6.gz ${packaging_out}/changelog.Debian.gz)
install(FILES ${packaging_out}/kestravo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The player's documents: how to play, the controls, the pictures the README
# shows, the copyright and the changelog; the developers' notes stay out.
set(doc_dir ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
        ${packaging_out}/changelog.Debian.gz DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/docs/CONTROLS.md DESTINATION ${doc_dir}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots/ DESTINATION ${doc_dir}/docs/screenshots
        FILES_MATCHING PATTERN "*.png")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestravo)
set(CPACK_PACKAGE_VENDOR "KESTRAVO")
set(CPACK_PACKAGE_CONTACT "KESTRAVO maintainers <maintainers@users.noreply.c-seed-3cfc0788.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fairground shooting gallery arcade game")
# The synopsis is the summary above; this is the long description, which
# CPack indents for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "KESTRAVO is a small arcade shooting gallery. In each of five rounds a row of
targets slides in and turns; slide the cross-hair along the row and make six
shots count against the clock. Each target scores up to ten points by how
close the nearest hole lies to its centre, and the best total is kept as the
high score. Keyboard or game controller; music through FluidSynth.")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KESTRAVO_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES TRUE)
# The libraries come from dpkg-shlibdeps with the versions the build needs;
# the names are the fallback where it is missing. The music wants a General
# MIDI soundfont (the game still plays it on its own synthesizer without).
find_program(KESTRAVO_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(kestravo_soundfont "fluid-soundfont-gm | sf2-soundfont-gm")
# FluidSynth is opened at run time, so dpkg-shlibdeps cannot see it: it is
# named here (2.2 or later for the instruments kept in memory).
set(kestravo_fluidsynth "libfluidsynth3 (>= 2.2.0)")
if(KESTRAVO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kestravo_fluidsynth}, ${kestravo_soundfont}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, ${kestravo_fluidsynth}, libpng16-16, ${kestravo_soundfont}")
endif()
# The error boxes are drawn by the X server with its core fonts: the game's
# Japanese texts need a Japanese font there (an English line below each text
# is readable with any).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base, xfonts-intl-japanese")
# The source release: `cmake --build build --target package_source` makes
# kestravo-VERSION.tar.xz of the checkout as git holds it (tracked files and
# new ones not ignored), leaving out git's own files, build trees and what
# .gitignore names. It builds and tests with no git and no network.
# A path as a regular expression of CPACK_SOURCE_IGNORE_FILES, which CPack
# writes into its configuration file as a quoted string: each special
# character behind two backslashes, one for the file and one for the
# expression.
function(kestravo_regex_path out path)
  foreach(special . + * ? ^ $ | "(" ")")
    string(REPLACE "${special}" "\\\\${special}" path "${path}")
  endforeach()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
kestravo_regex_path(source_pattern ${CMAKE_SOURCE_DIR})
kestravo_regex_path(binary_pattern ${CMAKE_BINARY_DIR})
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME kestravo-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES
  "^${source_pattern}/\\\\.git(/|$)"
  "^${source_pattern}/build[^/]*/"
  "^${source_pattern}/out/"
  "^${source_pattern}/Set\\\\.giw$"
  "^${binary_pattern}/"
  "/node_modules/"
  "\\\\.swp$")

# The prefix, and time stamps from the source, not from the clock
# (cmake/PackageOptions.cmake).
set(CPACK_KESTRAVO_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_KESTRAVO_RELEASE_EPOCH ${KESTRAVO_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageOptions.cmake)
include(CPack)
