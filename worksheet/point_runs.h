// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The points list of a picture: its points in drawing order, one line for
// each run of segments the pen draws without lifting, in the book form
// "(−3; 6), (3; 6), (3; −2)".
#pragma once

#include <QString>
#include <vector>

#include "engine/answer_key.h"

namespace worksheet {

using PointLine = std::vector<records::PlanePoint>;

// A segment that starts or ends where the line before it ends or begins
// joins that line (the pen may run either way); any other starts a new one. A dot on a segment's end is that point
// already; a dot elsewhere stands on a line of its own.
std::vector<PointLine> pointLines(const std::vector<engine::Stroke>& strokes);

// "(−3; 6), (3; 6)"; a point that is no small fraction keeps three decimals.
QString bookLine(const PointLine& line);
QString bookPoint(records::PlanePoint p);

}  // namespace worksheet
