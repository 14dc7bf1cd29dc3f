// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What reading pictures from sheet files costs: the parse against the
// program's whole start-up, and a program started from a sheet file on disk
// against the same program from its embedded sheet; and what checking each
// sheet costs.
#pragma once

#include <vector>

#include "records/exercise.h"

namespace bench {

bool sheetFiles(const std::vector<const records::Sheet*>& list, int runs);

}  // namespace bench
