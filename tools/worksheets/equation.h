// The geometry that an equation caption names, read back from its text, so
// that the drawing of a target can be matched to the step that reveals it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/units.h"

namespace worksheets {

// "[3;5] y=-0,5x+7,5", "x=0 при y[10;13]" or "(-2;6)". The captions are
// written by hand: Cyrillic х stands for x, blanks and "при" come and go,
// a colon may stand for the semicolon and a minus may be doubled.
struct Equation {
    enum Kind { Line, Vertical, Point };
    Kind kind = Line;
    double from = 0, to = 0;          // the interval of x (Line) or of y (Vertical), from <= to
    double slope = 0, intercept = 0;  // Line: y = slope * x + intercept
    double x = 0, y = 0;              // Vertical: x; Point: x and y

    // The segment lies on what the equation names: on its line or its
    // vertical, within its interval.
    bool holds(ex::PlanePoint a, ex::PlanePoint b) const;
    // The segment spans exactly the equation's interval, whatever its slope.
    bool spans(ex::PlanePoint a, ex::PlanePoint b) const;
    // The point is the equation's point, or an end of its segment.
    bool isPoint(ex::PlanePoint p) const;
    bool endsAt(ex::PlanePoint p) const;
    // How far the segment's other end lies from the other end of the
    // equation's segment, where one end of each coincides; nothing otherwise.
    std::optional<double> nearness(ex::PlanePoint a, ex::PlanePoint b) const;
};

// Nothing where the caption names none of the three forms.
std::optional<Equation> parseEquation(std::string_view caption);

}  // namespace worksheets
