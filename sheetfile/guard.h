// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A look at the bytes before the TOML parser sees them. The parser of
// Debian 12's toml++ (3.3) asks whether a character is blank with a table
// that has holes for most letters beyond ASCII (Cyrillic among them) and
// reaches undefined behaviour for them; it asks only outside quoted text,
// right after a backslash, and where a multi-line text skips blanks. Such a
// letter there is no valid TOML anyway, so it is refused here first.
#pragma once

#include <string_view>

namespace sheetfile {

// The line (from 1) of the first letter beyond ASCII where the parser would
// ask whether it is blank, or 0 when there is none.
int unsafeLetterLine(std::string_view bytes);

}  // namespace sheetfile
