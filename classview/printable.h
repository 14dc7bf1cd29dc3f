// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A name from the share as a message may show it. Anyone can name a record
// file: a control character in it would reach the teacher's terminal as a
// command (a title set, the screen cleared), a line break would start a line
// of its own that reads like ours. Such characters are written as escapes,
// the rest as it is.
#pragma once

#include <QString>

namespace classview {

// Line breaks and tabs as \n, \r, \t; other control characters (C0, DEL,
// C1) as \xHH; invisible format characters that reorder or hide text (the
// bidirectional controls, zero-width ones), line and paragraph separators
// and unpaired surrogates as \u{HHHH}.
QString printable(const QString& name);

}  // namespace classview
