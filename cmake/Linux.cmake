# The Linux programs: the SDL game and the headless runner, with the
# libraries found on this machine.

# The release build is hardened as Debian builds its packages: position-
# independent executables, checked buffer functions, stack protection, and
# relocations made read-only at start-up. The debug build stays plain for
# developers; the sanitizers bring their own checks. A packager who sets
# _FORTIFY_SOURCE in the flags (dpkg-buildflags does) keeps that level.
if(KESTRAVO_HARDEN AND NOT KESTRAVO_SANITIZE)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-Wl,-z,relro,-z,now)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(given_flags "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}} $ENV{CPPFLAGS}")
  if(NOT given_flags MATCHES "_FORTIFY_SOURCE")
    set(kestravo_fortify "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endif()

find_package(PkgConfig REQUIRED)
# libpng is optional for the headless runner (platform/headless/program.cmake),
# needed by the SDL game's packaging and the test tools.
find_package(PNG)
find_package(Threads REQUIRED)
if(KESTRAVO_FLUIDSYNTH)
  pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
endif()
if(KESTRAVO_SDL)
  find_package(SDL2 REQUIRED)
  find_package(PNG REQUIRED)
endif()
