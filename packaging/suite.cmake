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
# Where the suite is at home, for the software centres and the packages.
set(EX_SUITE_HOMEPAGE https://tochkograf.ru/)
include(GNUInstallDirs)

# The sizes every icon is drawn at for the hicolor theme (with an SVG
# beside them), and the suite's own icons beyond the programs'. The picture
# maker's icon is drawn already: it joins with its name in this list.
set(EX_ICON_SIZES 16 22 24 32 48 128 256)
set(EX_SUITE_ICONS tochkograf maker)

# The hardening that Debian builds its own packages with (dpkg-buildflags
# with hardening=+all, and -fcf-protection): fortified, stack-protected,
# control-flow-protected position-independent code, linked with full RELRO.
# The package build turns it on.
option(EX_HARDEN "Build with Debian's hardening flags, as for the package" OFF)
if(EX_HARDEN)
  if(EX_SANITIZE)
    message(FATAL_ERROR "EX_HARDEN and EX_SANITIZE exclude each other: the fortified "
                        "functions hide faults from AddressSanitizer.")
  endif()
  add_compile_options(-g -O2 -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -fstack-protector-strong -fcf-protection
                      -Wformat -Werror=format-security
                      -Wdate-time -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

# Where the teachers' guide is installed (relative to the prefix): the PDF
# that `tochkograf guide` opens, with its HTML and images beside it.
set(EX_GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/${EX_SUITE_PACKAGE}/guide)
set(EX_GUIDE_PDF ${EX_GUIDE_DIR}/guide.pdf)
# Where the installed programs find the guide and the worksheets, from their
# own folder: PREFIX/bin and PREFIX/share/<package> here; the Windows folder
# (packaging/windows/) holds both beside the programs.
set(EX_DATA_FROM_BIN "../${CMAKE_INSTALL_DATADIR}/${EX_SUITE_PACKAGE}" CACHE STRING
    "The installed data's folder relative to the programs' folder")
