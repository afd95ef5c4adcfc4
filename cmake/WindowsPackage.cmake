# The Windows release: kestravo-VERSION-win64.zip (unpack and run) and the
# installer kestravo-VERSION-win64.exe (NSIS: Program Files, a Start menu
# entry, an uninstaller). The Start menu entry runs kestravo-launcher.exe,
# which starts the game in the player's %LOCALAPPDATA%\KESTRAVO, so that the
# high score never lands in Program Files.
#
#   cd build-win && cpack -G "ZIP;NSIS"
add_executable(kestravo-launcher WIN32 packaging/windows/launcher.cpp packaging/windows/launcher.rc)
target_compile_options(kestravo-launcher PRIVATE -municode)
target_link_options(kestravo-launcher PRIVATE -municode)
target_link_libraries(kestravo-launcher PRIVATE shell32 ole32 user32)
set_source_files_properties(packaging/windows/launcher.rc PROPERTIES
  OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/tools/main.ico)
target_include_directories(kestravo-launcher PRIVATE ${PROJECT_BINARY_DIR}/tools)
add_dependencies(kestravo-launcher kestravo_assets)

install(TARGETS kestravo kestravo-launcher RUNTIME DESTINATION .)
foreach(assets Bmp Wav Midi)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/${assets} DESTINATION .)
endforeach()
install(FILES README.md DESTINATION . RENAME README.txt)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME kestravo)
set(CPACK_PACKAGE_VENDOR "KESTRAVO")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fairground shooting gallery arcade game")
set(CPACK_PACKAGE_FILE_NAME kestravo-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY KESTRAVO)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY KESTRAVO)
set(CPACK_GENERATOR "ZIP;NSIS")
# The zip unpacks into a folder of its own; the installer has its own folder.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageGenerators.cmake)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_NSIS_PACKAGE_NAME KESTRAVO)
set(CPACK_NSIS_DISPLAY_NAME KESTRAVO)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for the 64-bit game (and one that a 64-bit-only Wine runs).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/tools/main.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/tools/main.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME kestravo.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer shows the licence before it installs.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The Start menu entry, named like the game, with the game's icon.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
  "CreateShortCut \\\"$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\KESTRAVO.lnk\\\" \\\"$INSTDIR\\\\kestravo-launcher.exe\\\" \\\"\\\" \\\"$INSTDIR\\\\kestravo.exe\\\" 0")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete \\\"$SMPROGRAMS\\\\$MUI_TEMP\\\\KESTRAVO.lnk\\\"")
include(CPack)
