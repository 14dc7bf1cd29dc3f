// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sheet file is called on disk. The double extension keeps the files
// TOML for every editor while the desktop can tell a sheet from any other
// TOML file by its name alone.
#pragma once

namespace sheetfile {

inline constexpr const char* kExtension = ".tochkograf.toml";
inline constexpr const char* kMimeType = "application/x-tochkograf-sheet";

}  // namespace sheetfile
