// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A sheet read from a sheet file: the engine's records and the line of each
// row, for messages that name where a thing is.
#pragma once

#include <map>
#include <string>

#include "records/exercise.h"

namespace sheetfile {

// The current format version, written at the top of every sheet file.
inline constexpr int kFormat = 1;

struct SheetFile {
    records::Sheet sheet{};
    // The file's name as messages give it, such as "krab.toml".
    std::string name;
    // The line of each control's row, by control name; the window's own
    // fields under "window", the closing message under "closing".
    std::map<std::string, int> lines;

    int lineOf(const std::string& control) const {
        const auto it = lines.find(control);
        if (it != lines.end()) return it->second;
        const auto window = lines.find("window");
        return window != lines.end() ? window->second : 1;
    }
};

}  // namespace sheetfile
