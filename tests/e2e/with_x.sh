#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb of the harness (a free display by
# -displayfd, ended afterwards), with a private HOME and XDG_RUNTIME_DIR and
# the rest of the caller's environment; exits with the command's status,
# 77 without Xvfb. For tests in other languages that need an X server.
#   with_x.sh COMMAND [ARG...]
set -u
. "$(dirname "$0")/lib.sh"
[[ $# -ge 1 ]] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
need_tools xvfb Xvfb
make_work with-x
start_x 1280x1024 || exit 1
"$@"
