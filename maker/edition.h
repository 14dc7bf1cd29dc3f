// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The corrected edition of a built-in sheet whose own equations carry
// mistakes: the same drawing, its headings and colours, with the equations
// written afresh from what its targets draw, laid out as the maker lays out
// a sheet, so that every target is reachable and the check finds nothing.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "records/exercise.h"

namespace maker {

// Nothing, with the reason in `error`, where the maker cannot make a sheet
// of the drawing. A QGuiApplication must exist (text is measured).
std::optional<records::Sheet> correctedEdition(const records::Sheet& original, QString* error);

// The edition as a sheet file, with its licence header and a comment
// saying where it comes from.
std::optional<std::string> correctedEditionFile(const records::Sheet& original, QString* error);

}  // namespace maker
