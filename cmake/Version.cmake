# The version is set once, by project() in CMakeLists.txt. Everything that
# shows it takes it from there: the programs (kestravo_version.h, through the
# kestravo_version library), the Debian package, the manual page, the
# AppStream metainfo, the Windows resources and file names, the page.
#
# NEWS.md, the players' list of what each release brought, must have an
# entry for this version: the Debian changelog and the AppStream releases
# are made from it (cmake/News.cmake).
set(KESTRAVO_COPYRIGHT_HOLDER "The KESTRAVO developers")
set(KESTRAVO_COPYRIGHT "Copyright (c) 2026 ${KESTRAVO_COPYRIGHT_HOLDER}")
set(KESTRAVO_LICENCE "MIT licence (Expat)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/kestravo_version.h.in
               ${PROJECT_BINARY_DIR}/generated/kestravo_version.h @ONLY)
add_library(kestravo_version INTERFACE)
target_include_directories(kestravo_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

include(${CMAKE_CURRENT_LIST_DIR}/News.cmake)

# Where the game is published: the software centres' link, and the folder
# under it where the README's screenshots are (screenshots/title.png, ...).
set(KESTRAVO_HOMEPAGE "https://c-seed-3cfc0788.example/kestravo" CACHE STRING
    "The game's web page; its screenshots/ folder holds the pictures of docs/screenshots/")
# The AppStream component: the reverse of the publisher's domain and the name.
set(KESTRAVO_APPSTREAM_ID "example.c_seed_3cfc0788.kestravo")
