// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text the TOML parser is given. The parser of Debian 12's toml++ (3.3)
// asks whether a character is blank with a table that has holes for most
// characters beyond ASCII (Cyrillic among them) and reaches undefined
// behaviour for them, wherever it asks: outside quotes, in a bad word, after
// a backslash. So the parser never sees such a character: each is written as
// the escape \uXXXX inside quoted text, which reads back to the same text,
// and as '?' elsewhere (comments, and bare words, where it is never valid).
// Lines stay where they are, so that messages name the file's own lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sheetfile {

// The text in ASCII, or nothing and the line (from 1) where the bytes are no
// UTF-8 or a backslash escapes a character beyond ASCII.
std::optional<std::string> asciiText(std::string_view bytes, int* badLine);

// The line (from 1) where the bytes stop being UTF-8, or 0 where they are
// UTF-8 throughout.
int notUtf8Line(std::string_view bytes);

// UTF-8 text as a message shows it: control characters, a NUL among them,
// as the escape \uXXXX, so that the message neither ends nor breaks there.
std::string shown(std::string_view text);

// Whether the bytes are UTF-8 as asciiText takes it: no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool isUtf8(std::string_view bytes);

}  // namespace sheetfile
