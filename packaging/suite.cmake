# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The suite as the desktop and the packages know it.
# Included from the top CMakeLists.txt before any target is made.

# One name for the nine programs, and the reverse-DNS id under which each
# program's menu entry, icon and software-centre entry are filed
# (ru.tochkograf.krab and so on).
set(EX_SUITE_NAME Tochkograf)
set(EX_SUITE_PACKAGE tochkograf)
set(EX_SUITE_ID ru.tochkograf)
include(GNUInstallDirs)

