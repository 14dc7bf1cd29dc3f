// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry that runs an exercise.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>

#include "engine/application_scale.h"
#include "records/exercise.h"

namespace engine {

// Builds the window from the sheet, shows it and answers its events until it
// is closed. Returns the exit code of the program. Without an application
// object it makes one at the scale given; a caller that made one already
// hands it over in `running`, which fit then measures the screen with and
// replaces.
// `attach`, where given, meets the window once the application is the
// final one, before the window is shown: to add followers, or to ask
// something first (returning false ends the program with exit code 0 and
// shows no window).
class ExerciseWindow;
using Attach = std::function<bool(ExerciseWindow&)>;
int runExercise(const records::Sheet& sheet, int argc, char** argv, DisplayScale scale = {},
                std::unique_ptr<QApplication> running = {}, const Attach& attach = {});

}  // namespace engine
