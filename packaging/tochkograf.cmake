# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tochkograf command's menu entry, which the file manager offers for
# sheet files, and the MIME type of those files.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tochkograf.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/${EX_SUITE_ID}.tochkograf.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${EX_SUITE_ID}.tochkograf.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tochkograf-sheet.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${EX_SUITE_PACKAGE}.xml)
ex_man_page(${CMAKE_CURRENT_LIST_DIR}/man/tochkograf.1.scd)
# The teacher's class view, in the menu as «Класс».
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${EX_SUITE_ID}.class.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
