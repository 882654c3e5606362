# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model, which std::thread and std::mutex need): the standard-C++ parts, and
# the program too when QUADRILLO_QT_WINDOWS names a Qt for Windows (the folder
# scripts/qt-windows.sh prints).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# As Qt's own qt.toolchain.cmake does: its prefix is a root to search, and
# moc, rcc and uic come from the host's Qt of the same version.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUADRILLO_QT_WINDOWS)
if(QUADRILLO_QT_WINDOWS)
  list(PREPEND CMAKE_PREFIX_PATH ${QUADRILLO_QT_WINDOWS})
  list(PREPEND CMAKE_FIND_ROOT_PATH ${QUADRILLO_QT_WINDOWS})
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt, whose tools build for the Windows Qt")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake packages")
endif()

# No MinGW runtime DLL beside the programs: everything is linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# The cross-built programs run here under wine.
find_program(QUADRILLO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUADRILLO_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUADRILLO_WINE64})
endif()
