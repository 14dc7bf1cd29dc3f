// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the notation: a segment as the caption the sheets would give it,
// and a point in the book form of the points lists.
#pragma once

#include <optional>
#include <string>

#include "records/units.h"
#include "notation/equation.h"

namespace notation {

// A number as the sheets write it: a decimal comma where the value is a
// finite decimal of at most two places ("-0,5", "0,25", "13"), a fraction in
// lowest terms otherwise ("-13/3", "4/3"). `minus` is the sign written for
// a negative value. Zero is "0", never "-0".
std::string number(Rational r, std::string_view minus = "-");

// The caption of an equation in the form most of the sheets' captions take:
// one blank after the interval, none elsewhere but around "при"; the Latin
// x; the interval from its smaller end; a slope of 1 or -1 as "x" or "-x"; no
// "+0" after the slope; a constant line as "y=c".
//   [3;5] y=-0,5x+7,5   [0;2] y=13   [-7;-4] y=-5/3x-23/3   [-2;-1] y=x
//   x=0 при y[10;13]    (2;6)
// A few of the sheets' own captions differ from this form (a Cyrillic х,
// blanks around signs, "y[-1;-3]" downwards, "1/8x-5/4" where this gives
// "1/8x-1,25"); parseEquation reads both to the same equation.
std::string caption(const Equation& e);

// The caption of the segment from a to b, or of the point where they
// coincide; nothing where a coordinate is no small fraction.
std::optional<std::string> caption(records::PlanePoint a, records::PlanePoint b);

// A point in the book form: "(−3; 6)", "(0,5; −1/3)", with the minus sign
// U+2212, a blank after the semicolon and a decimal comma.
std::string bookPoint(ExactPoint p);
std::optional<std::string> bookPoint(records::PlanePoint p);

}  // namespace notation
