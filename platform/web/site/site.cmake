# The web site of the browser game (included by program.cmake): site/ in the
# build folder holds only what a host serves (the page, the module and its
# script stored gzipped, the icons, the manifest, the service worker, the
# licence), and
# kestravo-web.zip the same files with index.html at its root.
# platform/web/site/publish.js makes both from the linked game.

find_program(KESTRAVO_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(KESTRAVO_BUILD_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(KESTRAVO_ZIP zip REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# The program's icon, taken from the same resource table the game carries by
# a small tool built for this machine.
set(site_icon ${PROJECT_BINARY_DIR}/site-icon.bmp)
set(icon_dump ${PROJECT_BINARY_DIR}/host-tools/kestravo-icon-dump)
add_custom_command(
  OUTPUT ${site_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/host-tools
  COMMAND ${KESTRAVO_HOST_CXX} -std=c++20 -O0 -I${PROJECT_SOURCE_DIR} ${web_dir}/site/icon_dump.cpp
          ${PROJECT_SOURCE_DIR}/platform/shared/resource_table/resources.cpp ${PROJECT_BINARY_DIR}/tools/builtin_resources.cpp
          -o ${icon_dump}
  COMMAND ${icon_dump} ${site_icon}
  DEPENDS ${web_dir}/site/icon_dump.cpp ${PROJECT_SOURCE_DIR}/platform/shared/resource_table/resources.cpp
          ${PROJECT_BINARY_DIR}/tools/builtin_resources.cpp
  COMMENT "Taking the program's icon for the web site"
  VERBATIM)

set(site_dir ${PROJECT_BINARY_DIR}/site)
set(site_zip ${PROJECT_BINARY_DIR}/kestravo-web.zip)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/site.stamp
  COMMAND ${KESTRAVO_BUILD_NODE} ${web_dir}/site/publish.js ${PROJECT_BINARY_DIR} ${web_dir} ${site_dir} ${site_zip}
          ${site_icon} ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR}/LICENSE
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/site.stamp
  DEPENDS kestravo ${site_icon} ${web_dir}/index.html ${web_dir}/site/publish.js ${web_dir}/site/sw.js
          ${web_dir}/site/manifest.webmanifest ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making the web site (site/ and kestravo-web.zip)"
  VERBATIM)
add_custom_target(kestravo-site ALL DEPENDS ${PROJECT_BINARY_DIR}/site.stamp)
