// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ruzivazu: the engine bound to its sheet.
#include "engine/exercise.h"
#include "sheets/sheets.h"

int main(int argc, char** argv) { return ex::runExercise(sheets::ruzivazu, argc, argv); }
