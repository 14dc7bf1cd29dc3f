// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a sheet file into the engine's records. A sheet file may come from
// anyone: whatever it holds, reading it ends, within the limits of limits.h,
// either in a sheet or in one message that names the file, the line and the
// field.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

#include "sheetfile/error.h"
#include "sheetfile/sheetfile.h"

namespace sheetfile {

// Reads `bytes` as the sheet file `name` (the name messages give).
std::optional<SheetFile> parse(std::string_view bytes, const QString& name, Error* error);

// The bytes of the file at `path`: only a regular file, and no more than
// one byte past `most` of it, so that the caller sees it is too large.
std::optional<QByteArray> readFile(const QString& path, std::size_t most, Error* error);

// Reads the file at `path`, only a regular file and no more than
// kMaxFileBytes of it; messages name it as `path`.
std::optional<SheetFile> load(const QString& path, Error* error);

}  // namespace sheetfile
