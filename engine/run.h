// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry that runs an exercise.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>

#include "engine/application_scale.h"
#include "engine/window.h"
#include "records/exercise.h"

namespace engine {

// Builds the window from the sheet, played as `access` says, shows it and
// answers its events until it is closed. Returns the exit code of the
// program. Without an application object it makes one at the scale given
// (fit measures the whole window, the strip of the keyboard's cursor
// included); a caller that made one already hands it over in `running`,
// which fit then measures the screen with and replaces.
// `attach`, where given, meets the window once the application is the
// final one, before the window is shown: to add followers, or to ask
// something first (returning false ends the program with exit code 0 and
// shows no window).
using Attach = std::function<bool(ExerciseWindow&)>;
int runExercise(const records::Sheet& sheet, int argc, char** argv, DisplayScale scale = {}, Access access = {},
                std::unique_ptr<QApplication> running = {}, const Attach& attach = {});

}  // namespace engine
