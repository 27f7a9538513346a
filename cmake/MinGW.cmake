# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compiler (the posix-thread flavour, for
# std::thread and std::mutex). Programs built with it run under wine64 for the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(quiz_mingw x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${quiz_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quiz_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quiz_mingw}-windres)

# Libraries and headers come only from the MinGW tree and from what the build adds to the root
# path itself (cross-built libraries); programs that run during the build come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${quiz_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime goes into each program, so a program runs from any folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

find_program(quiz_wine NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(quiz_wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${quiz_wine})
endif()
