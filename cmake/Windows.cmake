# The Windows programs, cross-built with mingw-w64 (cmake/mingw-w64-x86_64.cmake):
#
#   kestravo.exe           the game on Win32, GDI, winmm and XInput, carrying its
#                          pictures, waves and icon as real resources
#                          (platform/win32/)
#   kestravo-headless.exe  the scripted runner, the same as on Linux
#
# with Bmp/, Wav/ and Midi/ beside them, and `cpack` packs the zip and the
# installer (cmake/WindowsPackage.cmake).
find_package(Threads REQUIRED)

# Hardened as Windows programs are: address-space layout randomisation
# (64-bit), no execution of data, and stack protection.
if(KESTRAVO_HARDEN)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
endif()

# Windows 10 interfaces where they exist; the program still starts on older
# systems, looking up the newer calls at run time.
# Every file that includes <windows.h> gets the lean set of its headers and no
# min/max macros.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
