# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix
# compilers: Qt needs std::thread and friends, which the -win32 ones lack.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(EX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${EX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${EX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${EX_MINGW}-windres)
# The target's root, and the prefixes given (Qt for Windows) as roots too.
set(CMAKE_FIND_ROOT_PATH /usr/${EX_MINGW} ${CMAKE_PREFIX_PATH})
# Programs (moc, rcc, the suite's own build-time tools) come from the host;
# libraries and headers only from the target's root and the prefixes given.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
