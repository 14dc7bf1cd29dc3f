// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display's scale, from tochkograf.conf (Qt's INI format, group
// [display], key scale): a factor from 1 to 3, or fit. The user's file,
// $XDG_CONFIG_HOME/tochkograf/tochkograf.conf, comes before the system's
// in $XDG_CONFIG_DIRS (/etc/xdg/tochkograf/tochkograf.conf). Read before the
// application object exists: Qt takes its scale factor once, at start.
#pragma once

#include <QString>
#include <optional>

#include "settings/cascade.h"

namespace settings {

struct Scale {
    double factor = 1;  // where not fit
    bool fit = false;   // the largest factor at which the window fits its screen
    friend bool operator==(const Scale&, const Scale&) = default;
};

inline constexpr double kMinScale = 1;
inline constexpr double kMaxScale = 3;

// One value as the file writes it; none for a value that is no factor from
// 1 to 3 and not fit.
std::optional<Scale> parseScale(const QString& text);
QString scaleText(Scale scale);

// [display] scale from the first file that sets it; a bad value is reported
// through warn (default: a line on stderr) and read as 1, never an error.
Scale readScale(const Warn& warn = {});

// Writes [display] scale into userFile(), keeping its other settings;
// false where the file cannot be written.
bool writeScale(Scale scale);

// Whether the environment sets Qt's scale factor itself (QT_SCALE_FACTOR),
// which then wins over the file.
bool environmentScales();

}  // namespace settings
