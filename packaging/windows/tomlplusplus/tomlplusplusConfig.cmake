# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# toml++ for a cross build: header-only, from the host's
# libtomlplusplus-dev, whose own package config names its Linux library.
# The headers are copied into the build tree, so that the target's compiler
# never sees the host's /usr/include.
if(NOT TARGET tomlplusplus::tomlplusplus)
  set(_toml_headers /usr/include/toml++)
  if(NOT EXISTS ${_toml_headers}/toml.h)
    message(FATAL_ERROR "toml++'s headers are missing: apt-get install libtomlplusplus-dev")
  endif()
  file(COPY ${_toml_headers} DESTINATION ${CMAKE_BINARY_DIR}/toml-headers)
  add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
  set_target_properties(tomlplusplus::tomlplusplus PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/toml-headers
    INTERFACE_COMPILE_DEFINITIONS TOML_HEADER_ONLY=1)
endif()
set(tomlplusplus_FOUND TRUE)
