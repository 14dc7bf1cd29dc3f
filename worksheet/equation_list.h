// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's list of equations: one line for each label that a step
// reveals, numbered by step, with the heading labels over the equations
// that they head in the window.
#pragma once

#include <string>
#include <vector>

#include "records/exercise.h"

namespace worksheet {

struct SheetLine {
    enum Kind { Step, More, Heading };
    Kind kind;
    int step;          // the step whose labels the line belongs to
    std::string text;  // "Шаг 2: [3;5] y=-0,5x+7,5", a further label, a heading
    records::Font font;
};

// "Шаг N: " before the first label of step N, the Start button's step being
// step 1; a step's further labels follow on lines of their own, in the order
// in which it reveals them.
std::vector<SheetLine> pupilLines(const records::Sheet& sheet);

// The heading labels that stand on the plane itself and so are drawn with
// it rather than in the list.
bool onPlane(const records::Sheet& sheet, const records::StaticLabel& label);

}  // namespace worksheet
