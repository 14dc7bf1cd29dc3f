// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a pupil who cannot hold a mouse steady, or who sees poorly, plays:
// group [access] of tochkograf.conf, key keyboard (true: a cursor on the
// plane that the keys move and press with) and key contrast (high: wider
// segments and dots). Both off by default. Read from the same files as the
// display's scale, the user's first.
#pragma once

#include "settings/cascade.h"

namespace settings {

struct Access {
    bool keyboard = false;
    bool highContrast = false;
    friend bool operator==(const Access&, const Access&) = default;
};

// [access] keyboard and contrast from the files, each from the first file that
// sets it; a value that is none of true/false (high/normal) is reported
// through warn (default: a line on stderr) and read as off.
Access readAccess(const Warn& warn = {});

// Writes both keys into userFile(), keeping its other settings; false where
// the file cannot be written.
bool writeAccess(Access access);

}  // namespace settings
