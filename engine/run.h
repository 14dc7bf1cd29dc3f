// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry that runs an exercise.
#pragma once

#include "records/exercise.h"

namespace ex {

// Builds the window from the sheet, shows it and answers its events until it
// is closed. Returns the exit code of the program.
int runExercise(const Sheet& sheet, int argc, char** argv);

}  // namespace ex
