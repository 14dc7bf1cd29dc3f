// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The limits of a sheet file (sheetfile/limits.h) as a picture meets them:
// what a teacher can draw or type past them, each said in the picture's own
// words with what to change, before a sheet is made and refused.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "maker/picture.h"

namespace maker {

// Nothing where the picture makes a sheet within the limits as far as the
// picture decides it (the window's size is makeSheet's to check); else what
// is too much and what to change.
std::optional<QString> beyondLimits(const Picture& picture);

// A title, heading or closing message that is too long, for an input to say
// as it refuses a keystroke.
QString textTooLong();

}  // namespace maker
