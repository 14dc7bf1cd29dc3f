// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry that runs an exercise.
#pragma once

#include <QApplication>
#include <memory>

#include "engine/scale.h"
#include "records/exercise.h"

namespace ex {

// Builds the window from the sheet, shows it and answers its events until it
// is closed. Returns the exit code of the program. Without an application
// object it makes one at the scale given; a caller that made one already
// hands it over in `running`, which fit then measures the screen with and
// replaces.
int runExercise(const Sheet& sheet, int argc, char** argv, DisplayScale scale = {},
                std::unique_ptr<QApplication> running = {});

}  // namespace ex
