// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether records keep within every limit a reader of sheet files sets, so
// that the file they make reads back: the writer asks before it writes.
#pragma once

#include "records/exercise.h"
#include "sheetfile/error.h"

namespace sheetfile {

// False where they do not, with the first field at fault in `error`, named
// and told as the reader names and tells it ("targets[2].draw", "has more
// than 50 entries"), with no file and no line.
bool withinLimits(const records::Sheet& sheet, Error* error);

}  // namespace sheetfile
