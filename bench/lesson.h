// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A long lesson in one process: many target presses on one window, then
// Clear and a full repaint on it against a fresh window, and its memory.
#pragma once

#include "records/exercise.h"

namespace bench {

struct LessonOptions {
    int presses = 100000;
    int window = 1000;  // presses timed at the start and at the end
    int rounds = 101;   // Clear and repaint samples on each window
};

// Runs the lesson and prints its figures; returns false if a goal was missed
// or a press did not reach its target.
bool runLesson(const records::Sheet& sheet, const LessonOptions& options);

}  // namespace bench
