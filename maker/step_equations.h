// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The equations the pupils get, in the order they get them: each segment of
// each line in drawing order, a dot as its point, written as the sheets
// write them; grouped under the headings and into steps.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "maker/picture.h"

namespace maker {

struct Equation {
    int line = 0;
    int segment = 0;      // from point `segment` to the next; -1 for a dot
    std::string caption;  // "[3;5] y=-0,5x+7,5", "(2;6)"
};

// The equations of one line; a line of one point gives its point.
std::vector<Equation> equationsOf(const Picture& picture, int line);
// Only the last of them, the one a point added at the end touches.
Equation lastEquationOf(const Picture& picture, int line);
std::vector<Equation> equations(const Picture& picture);

// Where each point is first reached: its index among the picture's distinct
// points, line by line in drawing order.
std::map<Point, int> firstReached(const Picture& picture);
// The end of a segment whose press draws it: the one reached later, so that
// the press finds the other end drawn.
Point drawingEnd(const std::map<Point, int>& reached, Point a, Point b);

// One press of a step's button, the first being the Start button.
struct Step {
    std::string heading;  // shown above the step's first equation, or empty
    std::vector<Equation> reveals;
};

// perStep equations a step, and a new step wherever a heading begins. A
// segment whose press comes earlier than its place, as the side closing an
// outline, is revealed with the first step whose equations touch the point
// that draws it: nothing appears before its equation.
std::vector<Step> steps(const Picture& picture);

}  // namespace maker
