// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a sheet's records as a sheet file: one row a control, step and
// target, fields at their defaults left out.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "records/exercise.h"

namespace sheetfile {

std::string write(const ex::Sheet& sheet);

// Saves through a temporary file renamed over `path`, so that a crash or a
// full disk never leaves a half-written sheet. False, with the reason in
// `error`, when it could not.
bool save(const ex::Sheet& sheet, const QString& path, QString* error);

// The same for any text, such as a points list; `error` gets the system's
// reason alone ("No space left on device").
bool saveText(std::string_view text, const QString& path, QString* error);

}  // namespace sheetfile
