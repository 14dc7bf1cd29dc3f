# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The suite's folder in the desktop's menu, under Education: a directory
# entry that names it and a menu file merged into the desktop's own, which
# takes every menu entry of the category EX_MENU_CATEGORY. A program joins
# the folder by carrying that category (program.desktop.in does).
# Included from packaging/CMakeLists.txt before CPack.
set(EX_MENU_CATEGORY X-Tochkograf)
set(ex_directory ${CMAKE_CURRENT_BINARY_DIR}/${EX_SUITE_ID}.directory)
set(ex_menu ${CMAKE_CURRENT_BINARY_DIR}/${EX_SUITE_ID}.menu)
configure_file(suite.directory.in ${ex_directory} @ONLY)
configure_file(suite.menu.in ${ex_menu} @ONLY)
install(FILES ${ex_directory} DESTINATION ${CMAKE_INSTALL_DATADIR}/desktop-directories)

# Desktops read merged menus from /etc/xdg only; an install elsewhere (a
# staging prefix, /usr/local) keeps it under its own etc. The prefix is the
# one of the install itself, so that `cpack` (which installs into /usr)
# places it in /etc as well.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(ex_menu_dir /etc/xdg/menus/applications-merged)
  else()
    set(ex_menu_dir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_SYSCONFDIR}/xdg/menus/applications-merged\")
  endif()
  file(INSTALL DESTINATION \"\${ex_menu_dir}\" TYPE FILE FILES \"${ex_menu}\")
")

# A file under /etc is the administrator's to change: the Debian package
# makes it a conffile by itself (dh_installdeb), the RPM marks it so here.
list(APPEND CPACK_RPM_USER_FILELIST
     "%config(noreplace) /etc/xdg/menus/applications-merged/${EX_SUITE_ID}.menu")
