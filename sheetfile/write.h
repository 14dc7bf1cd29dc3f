// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a sheet's records as a sheet file: one row a control, step and
// target, fields at their defaults left out. What is written reads back:
// records beyond the limits of limits.h are refused, never written.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "records/exercise.h"
#include "sheetfile/error.h"

namespace sheetfile {

// The file's text; empty, with the field and the limit in `error` as a
// reader would name them (no file, no line), for records beyond the limits.
std::string write(const records::Sheet& sheet, Error* error = nullptr);

// Saves through a temporary file renamed over `path`, so that a crash or a
// full disk never leaves a half-written sheet. False, with the reason in
// `error`, when it could not, or when the records are beyond the limits
// ("Cannot save PATH: targets[2].draw: has more than 50 entries"): then
// nothing is written and a file at `path` stays as it was.
bool save(const records::Sheet& sheet, const QString& path, QString* error);

// The same for any text, such as a points list; `error` gets the system's
// reason alone ("No space left on device").
bool saveText(std::string_view text, const QString& path, QString* error);

}  // namespace sheetfile
