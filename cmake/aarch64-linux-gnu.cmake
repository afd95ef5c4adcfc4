# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu gcc
# (package g++-aarch64-linux-gnu). Programs the build itself runs (the asset
# generator) and the tests run under qemu-user, with the ARM C library of
# /usr/aarch64-linux-gnu.
#
#   cmake -S . -B build-aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(KESTRAVO_AARCH64_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${KESTRAVO_AARCH64_SYSROOT})

# Libraries and headers only of the target (Debian's multiarch arm64
# packages land in /usr/lib/aarch64-linux-gnu); programs of the build machine.
set(CMAKE_FIND_ROOT_PATH ${KESTRAVO_AARCH64_SYSROOT} /usr)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
