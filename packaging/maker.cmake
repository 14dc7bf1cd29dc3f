# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The picture maker's menu entry.
configure_file(${CMAKE_CURRENT_LIST_DIR}/maker.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/${EX_SUITE_ID}.maker.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${EX_SUITE_ID}.maker.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
ex_man_page(${CMAKE_CURRENT_LIST_DIR}/man/maker.1.scd)
