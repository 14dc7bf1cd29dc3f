# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# ex_add_translations(TARGET TS_FILE [FOLDERS folder...] [LUPDATE_OPTIONS option...])
# A room's translation, in place of qt_add_translations: TS_FILE (in the
# room's folder, e.g. worksheet_ru.ts) is built into TARGET as
# :/i18n/<room>_<language>.qm, where suite::loadTranslations and
# worksheet::PrintedRussian find it; and it is listed with the folders whose
# sources it translates (the room's own folder unless FOLDERS says, relative
# to the top of the tree) for the test that every text has its translation.
function(ex_add_translations target ts)
  cmake_parse_arguments(arg "" "" "FOLDERS;LUPDATE_OPTIONS" ${ARGN})
  if(NOT arg_LUPDATE_OPTIONS)
    set(arg_LUPDATE_OPTIONS -no-obsolete)
  endif()
  qt_add_translations(${target} TS_FILES ${ts} RESOURCE_PREFIX /i18n LUPDATE_OPTIONS ${arg_LUPDATE_OPTIONS})
  file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${room})
  endif()
  list(JOIN arg_FOLDERS " " folders)
  set_property(GLOBAL APPEND PROPERTY EX_TRANSLATIONS "${room}/${ts} ${folders}")
endfunction()
