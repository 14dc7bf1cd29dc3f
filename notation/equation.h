// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What an equation caption names, read from its text with exact numbers, so
// that the segment a target draws can be matched to the caption that
// describes it.
#pragma once

#include <optional>
#include <string_view>

#include "records/units.h"
#include "notation/rational.h"

namespace notation {

// A point of the plane, exactly.
struct ExactPoint {
    Rational x, y;
    friend bool operator==(const ExactPoint&, const ExactPoint&) = default;
};

// The exact point a plane point stands for, or nothing where a coordinate
// is no small fraction (see fromPlane).
std::optional<ExactPoint> exact(records::PlanePoint p);

// "[3;5] y=-0,5x+7,5", "x=0 при y[10;13]" or "(-2;6)". The fields a kind
// does not use stay zero, so that two equations compare with ==.
struct Equation {
    enum Kind { Line, Vertical, Point };
    Kind kind = Line;
    Rational from, to;          // the interval of x (Line) or of y (Vertical), from <= to
    Rational slope, intercept;  // Line: y = slope * x + intercept
    Rational x, y;              // Vertical: x; Point: x and y

    friend bool operator==(const Equation&, const Equation&) = default;

    // The segment lies on what the equation names: on its line or its
    // vertical, within its interval.
    bool holds(records::PlanePoint a, records::PlanePoint b) const;
    // The segment spans exactly the equation's interval, whatever its slope.
    bool spans(records::PlanePoint a, records::PlanePoint b) const;
    // The point is the equation's point, or an end of its segment.
    bool isPoint(records::PlanePoint p) const;
    bool endsAt(records::PlanePoint p) const;
    // How far the segment's other end lies from the other end of the
    // equation's segment, where one end of each coincides; nothing otherwise.
    std::optional<double> nearness(records::PlanePoint a, records::PlanePoint b) const;
};

// The captions are written by hand: Cyrillic х stands for x, blanks and
// "при" come and go, a colon may stand for the semicolon, a minus may be
// doubled, the interval may run downwards, numbers carry a decimal comma or
// are fractions. Nothing where the caption names none of the three forms
// or a number is out of range.
std::optional<Equation> parseEquation(std::string_view caption);

// The equation of the segment from a to b: a Point where they coincide, a
// Vertical where x stays, a Line otherwise. Nothing where a coordinate is
// no small fraction or the arithmetic leaves the range of int64.
std::optional<Equation> equationOf(ExactPoint a, ExactPoint b);
std::optional<Equation> equationOf(records::PlanePoint a, records::PlanePoint b);

}  // namespace notation
