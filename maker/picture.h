// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture a teacher draws, as a plain value: lines of grid points, dots
// (lines of one point), headings, a title and the plane it lies on. The
// sheet, the equations and the points list are all made from this value.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "maker/sheet_captions.h"
#include "records/exercise.h"

namespace maker {

// A grid point in half units, so that halves compare exactly: (3; 6,5) is
// {6, 13}.
struct Point {
    int x2 = 0;
    int y2 = 0;
    static constexpr Point whole(int x, int y) { return {2 * x, 2 * y}; }
    records::PlanePoint plane() const { return {x2 / 2.0, y2 / 2.0}; }
    bool isWhole() const { return x2 % 2 == 0 && y2 % 2 == 0; }
    friend constexpr auto operator<=>(const Point&, const Point&) = default;
};

// How one line is drawn: its segments, and the dots on its points.
struct Style {
    records::Rgb segment = records::palette(13);
    records::Rgb dot = records::palette(13);
    int radius = 60;  // twips
    friend bool operator==(const Style&, const Style&) = default;
};

struct Line {
    std::vector<Point> points;  // one point: a dot on its own
    Style style;
    std::string heading;  // starts a group of equations when not empty
    friend bool operator==(const Line&, const Line&) = default;
};

struct Picture {
    std::string title;                      // empty: untitled, named for its file
    std::optional<records::Layout> layout;  // nothing: the first of C, A, B that holds it
    bool halfUnits = false;                 // points may lie on half units
    std::vector<Line> lines;
    int perStep = 1;                 // equations one step reveals
    std::string closing = kClosing;  // empty: no closing message
    // The ring of a dot where it differs from its inside, as some of the
    // nine draw theirs; elsewhere a dot is one colour.
    std::map<Point, records::Rgb> rings;
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The whole-unit grid each layout draws; C lies inside A, A inside B.
struct Grid {
    int left, right, bottom, top;
};
Grid gridOf(records::Layout layout);
bool holds(records::Layout layout, Point p);

// The layout the picture is set to, or else the first of C, A and B whose
// grid holds every point; nothing where no layout holds them all.
std::optional<records::Layout> layoutFor(const Picture& picture);

// The point of the grid nearest to a plane position, on whole or half units.
Point snap(records::PlanePoint p, bool halfUnits);

const char* layoutName(records::Layout layout);

}  // namespace maker
