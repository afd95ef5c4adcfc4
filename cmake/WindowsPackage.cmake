# The Windows release: kestravo-VERSION-win64.zip (unpack and run; the high
# score stays in the folder it is started in) and the installer
# kestravo-VERSION-win64.exe (NSIS, from packaging/windows/NSIS.template.in:
# Program Files, a Start menu entry, an uninstaller; the installed game keeps
# its high score in the player's %LOCALAPPDATA%\KESTRAVO however it is
# started).
#
#   cd build-win && cpack -G "ZIP;NSIS"
install(TARGETS kestravo RUNTIME DESTINATION .)
foreach(assets Bmp Wav Midi)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/${assets} DESTINATION .)
endforeach()
# For Windows players, with Windows line ends.
install(FILES packaging/windows/README.txt DESTINATION .)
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
# The installer shows the licence before it installs.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The installer's own script, and what it shows in its version resource.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_KESTRAVO_COPYRIGHT "${KESTRAVO_COPYRIGHT}")
include(CPack)
